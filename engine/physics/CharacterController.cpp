/*
 * Moves an upright capsule through the physics world by sweeping it up, across and then down, and
 * writes the result to the transform once at the end. The sweep up makes room for steps, the one
 * across turns along what it meets, and the one down looks for ground. Whether the last move ended
 * on walkable ground shapes the next: a grounded character may climb steps and reaches down by its
 * step offset to stay on the ground.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace hg::engine {

namespace {

// The capsule keeps this far from what it touches, so the next sweep does not start inside.
constexpr float contact_gap = 0.01f;
// Shorter moves count as none, which also keeps sweep from dividing by a length near zero.
constexpr float smallest_move = 1e-5f;
// Bounds the turning in a tight corner; motion left after the last round is dropped.
constexpr int slide_iterations = 4;

CollisionFlags& operator|=(CollisionFlags& flags, CollisionFlags more) {
    flags = static_cast<CollisionFlags>(flags | more);
    return flags;
}

glm::vec3 world_scale(const Transform& transform) {
    glm::mat4 m = transform.world_matrix();
    return {glm::length(glm::vec3{m[0]}), glm::length(glm::vec3{m[1]}), glm::length(glm::vec3{m[2]})};
}

}  // namespace

CharacterController::Sweep CharacterController::sweep(const glm::vec3& from, const glm::vec3& motion) const {
    float length = glm::length(motion);
    if (length < smallest_move) return {};
    glm::vec3 scale = world_scale(transform());
    float scaled_radius = radius * std::max(scale.x, scale.z);
    float scaled_height = height * scale.y;
    // Cast with no rotation, so the capsule stays upright however the object is turned, and a
    // little beyond the move, so that a surface just past its end still gets its gap.
    auto hit = engine().physics().capsule_cast(from, glm::quat{1, 0, 0, 0}, scaled_radius, scaled_height,
                                               motion, length + contact_gap, this);
    if (!hit) return {motion, {}, false};
    // A move of 0.5 with a wall at 0.305 travels 0.295. A wall nearer than the gap gives 0, not a
    // step back.
    float travel = std::clamp(hit->distance - contact_gap, 0.0f, length);
    return {motion * (travel / length), hit->normal, true};
}

bool CharacterController::walkable(const glm::vec3& normal) const {
    // The normal's y is the cosine of the slope, so a limit of 45 degrees asks for about 0.707.
    // The small allowance keeps a slope exactly at the limit walkable despite rounding.
    return normal.y >= std::cos(glm::radians(slope_limit)) - 1e-4f;
}

float CharacterController::climb(glm::vec3& position, float rise, CollisionFlags& flags,
                                 float requested_rise) const {
    Sweep up = sweep(position, {0.0f, rise, 0.0f});
    position += up.moved;
    if (up.hit && requested_rise > 0.0f && up.moved.y < requested_rise) flags |= CollisionAbove;
    // How far the capsule got above the rise asked for, which descend has to take back. Under a
    // low ceiling that can be less than the whole step, and cutting the step alone does not report
    // CollisionAbove.
    return std::max(0.0f, up.moved.y - requested_rise);
}

void CharacterController::slide(glm::vec3& position, glm::vec3 motion, CollisionFlags& flags) const {
    for (int i = 0; i < slide_iterations && glm::length(motion) > smallest_move; ++i) {
        Sweep ahead = sweep(position, motion);
        position += ahead.moved;
        if (!ahead.hit) return;
        motion -= ahead.moved;
        glm::vec3 normal = ahead.normal;
        if (!walkable(normal)) {
            flags |= CollisionSides;
            // A wall turns the move along itself and never lifts the character.
            normal.y = 0.0f;
            // A surface facing straight down leaves no sideways direction to slide along.
            if (glm::length(normal) < 1e-4f) return;
            normal = glm::normalize(normal);
        }
        // Takes out the part going into the surface. On walkable ground the normal keeps its y, so
        // the move climbs: 1 m along x into a 30 degree slope becomes (0.75, 0.43, 0).
        motion -= glm::dot(motion, normal) * normal;
    }
}

void CharacterController::descend(glm::vec3& position, float drop, float snap, CollisionFlags& flags) const {
    // Looks at least two gaps below the drop, because a standing capsule hovers one gap above its
    // ground and would miss it otherwise.
    Sweep down = sweep(position, {0.0f, -(drop + std::max(snap, 2.0f * contact_gap)), 0.0f});
    if (down.hit) {
        position += down.moved;
        if (walkable(down.normal)) flags |= CollisionBelow;
        return;
    }
    // Nothing within reach: just the drop itself is made, and the extra distance served to look
    // for ground.
    position.y -= drop;
}

CollisionFlags CharacterController::travel(glm::vec3& position, const glm::vec3& displacement,
                                           float step) const {
    CollisionFlags flags = CollisionNone;
    const float rise = std::max(displacement.y, 0.0f);
    const float climbed_step = climb(position, rise + step, flags, rise);
    slide(position, {displacement.x, 0.0f, displacement.z}, flags);
    // The height gained for the step is added to the drop, so a step that met nothing ends at the
    // level it started from.
    descend(position, std::max(-displacement.y, 0.0f) + climbed_step, grounded_ ? step_offset : 0.0f, flags);
    return flags;
}

CollisionFlags CharacterController::move(const glm::vec3& displacement) {
    if (!is_active_and_enabled()) return CollisionNone;
    const glm::vec3 start = transform().transform_point(center);
    glm::vec3 position = start;
    // Steps are climbed by going up first, across, and back down onto whatever is there; when
    // that lands nowhere walkable (an edge too high), the move is made again on the level.
    const bool across = glm::length(glm::vec2{displacement.x, displacement.z}) > smallest_move;
    const float step = grounded_ && across ? step_offset : 0.0f;
    CollisionFlags flags = travel(position, displacement, step);
    if (step > 0.0f && !(flags & CollisionBelow)) {
        position = start;
        // The flags of the failed try are replaced, not merged, so its contacts are not reported.
        flags = travel(position, displacement, 0.0f);
    }
    transform().translate(position - start);
    engine().physics().move_character(*this);
    // Set after both tries, since travel reads the value from the previous move.
    grounded_ = (flags & CollisionBelow) != 0;
    flags_ = flags;
    return flags;
}

void CharacterController::apply_root_motion(const glm::vec3& world_delta, const glm::quat& rotation_delta) {
    // The motion is in world space, so the turn after it does not bend it. An inactive controller
    // stays in place but still turns.
    move(world_delta);
    transform().set_rotation(rotation_delta * transform().rotation());
}

}  // namespace hg::engine
