#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/RootMotionTarget.h"
#include "engine/physics/Collider.h"

namespace hg::engine {

// Which sides of the character touched something during a move; a bit set.
enum CollisionFlags : unsigned {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4,
};

// An upright capsule that moves only when told to: it stops at walls and slides along them,
// climbs steps up to `step_offset` and keeps to the ground below it. Other bodies meet it as a
// kinematic collider; triggers report it like any collider.
class CharacterController : public Collider, public RootMotionTarget {
public:
    float radius = 0.5f;
    float height = 2.0f;
    // Degrees; steeper ground is a wall.
    float slope_limit = 45.0f;
    float step_offset = 0.3f;

    // Moves by a world displacement at once, as far as the world lets it.
    CollisionFlags move(const glm::vec3& displacement);
    bool is_grounded() const { return grounded_; }
    CollisionFlags collision_flags() const { return flags_; }

    void apply_root_motion(const glm::vec3& world_delta, const glm::quat& rotation_delta) override;
    Shape shape() const override { return {Shape::Kind::Capsule, glm::vec3{radius, height, 0.0f}, Axis::Y}; }

private:
    struct Sweep {
        glm::vec3 moved{0.0f};
        glm::vec3 normal{0.0f};
        bool hit = false;
    };

    Sweep sweep(const glm::vec3& from, const glm::vec3& motion) const;
    CollisionFlags travel(glm::vec3& position, const glm::vec3& displacement, float step) const;
    float climb(glm::vec3& position, float rise, CollisionFlags& flags, float requested_rise) const;
    void slide(glm::vec3& position, glm::vec3 motion, CollisionFlags& flags) const;
    void descend(glm::vec3& position, float drop, float snap, CollisionFlags& flags) const;
    bool walkable(const glm::vec3& normal) const;

    bool grounded_ = false;
    CollisionFlags flags_ = CollisionNone;
};

}  // namespace hg::engine
