#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace hg {

// The revive point: the pose the player is put back at after a revive.
class ReviveCollisionCheck : public engine::Component {
public:
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    void start() override;
};

}  // namespace hg
