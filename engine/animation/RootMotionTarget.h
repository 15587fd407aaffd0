#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hg::engine {

// A body that moves itself when an animator hands it root motion (a character controller, a
// navigation agent), instead of the animator moving the transform directly. Each frame it gets
// the travel in world space and the turn to apply before its world rotation.
class RootMotionTarget {
public:
    virtual ~RootMotionTarget() = default;
    virtual void apply_root_motion(const glm::vec3& world_delta, const glm::quat& rotation_delta) = 0;
};

}  // namespace hg::engine
