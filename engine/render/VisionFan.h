#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace hg::engine {

class SceneObject;
class VisionCone;

// A look from `from` along `direction`, at most `length` long: the first solid it meets that is
// not part of `seer`. Trigger volumes never block a look. A guard's sight rays and the cone the
// player sees both look this way, so the cone shows what the guard can see.
std::optional<RaycastHit> sight_ray(PhysicsWorld& physics, const glm::vec3& from, const glm::vec3& direction,
                                    float length, const SceneObject& seer);

// A cone as its seer sees it: rays spread evenly over the cone's angle from its left edge to its
// right, level with the eye, each as long as the look along it gets within the cone's range.
// The rays look as sight rays do, except that they pass people (bodies an animator moves): the
// cone shows the walls, doors and furniture that hide the inmate, and a character standing in it
// does not blot it out.
struct VisionFan {
    static constexpr std::size_t rays = 25;

    // The eye's point on the ground the fan is drawn on.
    glm::vec3 apex{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float half_angle = 0.0f;  // radians
    std::vector<float> reach;

    glm::vec3 direction(std::size_t ray) const;
    glm::vec3 end(std::size_t ray) const { return apex + direction(ray) * reach[ray]; }
};

// Where the cone's fan lies now, without its rays: no reach yet.
VisionFan aim_vision_fan(const VisionCone& cone);
// The fan with every ray cast; no rays for a cone that looks straight up or down or has no range.
VisionFan cast_vision_fan(PhysicsWorld& physics, const VisionCone& cone);

}  // namespace hg::engine
