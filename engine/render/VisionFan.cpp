/*
 * Casts the rays that decide what a cone's seer can see and how far the drawn fan reaches.
 * sight_ray and cast_vision_fan share first_blocking, differing in whether people stop the ray.
 * aim_vision_fan places the fan, and cast_vision_fan then fills in its reach.
 */
#include "engine/render/VisionFan.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/VisionCone.h"

namespace hg::engine {

namespace {

const SceneObject& eye_of(const VisionCone& cone) { return cone.eye ? *cone.eye : cone.object(); }

// The cone's forward on the ground; none when it looks straight up or down.
std::optional<glm::vec3> flat_forward(const VisionCone& cone) {
    glm::vec3 forward = cone.transform().forward();
    forward.y = 0.0f;
    // Too short a flat part has no dependable direction to normalise.
    if (glm::length(forward) < 1e-4f) return std::nullopt;
    return glm::normalize(forward);
}

// The hits come sorted by distance, so the first one not skipped is the nearest blocker.
std::optional<RaycastHit> first_blocking(PhysicsWorld& physics, const glm::vec3& from,
                                         const glm::vec3& direction, float length, const SceneObject& seer,
                                         bool past_people) {
    if (glm::length(direction) <= 0.0f) return std::nullopt;
    for (const RaycastHit& found : physics.raycast_all(from, glm::normalize(direction), length, false)) {
        if (found.object().is_within(seer)) continue;
        if (past_people && found.object().get_component<Animator>()) continue;
        return found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RaycastHit> sight_ray(PhysicsWorld& physics, const glm::vec3& from, const glm::vec3& direction,
                                    float length, const SceneObject& seer) {
    return first_blocking(physics, from, direction, length, seer, false);
}

glm::vec3 VisionFan::direction(std::size_t ray) const {
    // Dividing by rays - 1 puts a ray on both edges: with a half angle of 30 degrees, ray 0 turns
    // -30, ray 12 turns 0 and ray 24 turns +30.
    const float share = static_cast<float>(ray) / static_cast<float>(rays - 1);
    const float turn = -half_angle + 2.0f * half_angle * share;
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    return forward * std::cos(turn) + right * std::sin(turn);
}

VisionFan aim_vision_fan(const VisionCone& cone) {
    VisionFan fan;
    // A cone without a flat forward keeps the fan's default +z.
    if (const auto forward = flat_forward(cone)) fan.forward = *forward;
    fan.half_angle = glm::radians(cone.angle) * 0.5f;
    const glm::vec3 from = eye_of(cone).transform().position();
    // Below or above the eye, at the height of the cone's own object.
    fan.apex = {from.x, cone.transform().position().y, from.z};
    return fan;
}

VisionFan cast_vision_fan(PhysicsWorld& physics, const VisionCone& cone) {
    VisionFan fan = aim_vision_fan(cone);
    // Leaves reach empty, so end() must not be called on such a fan.
    if (!flat_forward(cone) || cone.range <= 0.0f) return fan;
    const SceneObject& seer = cone.seer ? *cone.seer : cone.object();
    const glm::vec3 from = eye_of(cone).transform().position();
    fan.reach.reserve(VisionFan::rays);
    for (std::size_t ray = 0; ray < VisionFan::rays; ++ray) {
        const auto hit = first_blocking(physics, from, fan.direction(ray), cone.range, seer, true);
        // Pushed in ray order, so reach[ray] matches direction(ray). The rays are level, so a
        // distance measured at eye height also holds from the apex.
        fan.reach.push_back(hit ? hit->distance : cone.range);
    }
    return fan;
}

}  // namespace hg::engine
