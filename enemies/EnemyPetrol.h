#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace hg {

// Walks a guard along its patrol route while it is not chasing.
class EnemyPetrol : public engine::Component {
public:
    std::vector<glm::vec3> points;
    bool CollideToPlayer = false;
};

}  // namespace hg
