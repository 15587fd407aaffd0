#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace hg {

// A guard's start pose, to put it back there on a revive.
class SavePosition : public engine::Component {
public:
    void start() override;
    void reSpawn();

private:
    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace hg
