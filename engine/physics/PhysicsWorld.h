#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hg::engine {

class CharacterController;
class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    SceneObject& object() const;
};

// The engine's one simulation: every enabled collider and body of the active objects. It
// advances by whole fixed steps only, so the same inputs always give the same motion.
class PhysicsWorld {
public:
    // Queries longer than this are cut: a float ray a hundred million units long cannot place
    // its hits closer than metres apart.
    static constexpr float max_query_distance = 10000.0f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const;
    void set_gravity(const glm::vec3& gravity);

    // Colliders and bodies follow their objects' transforms; the engine does it at the start of
    // each physics step. Queries in between see the poses of then, except for colliders added or
    // rebuilt since, and characters, which follow their own moves.
    void sync_transforms();
    // One fixed step: the world advances, dynamic bodies write their poses back; then the trigger
    // and contact reports of the step go out.
    void simulate_step();
    void dispatch_reports();

    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float max_distance = max_query_distance, bool hit_triggers = true);
    // Sorted by distance.
    std::vector<RaycastHit> raycast_all(const glm::vec3& origin, const glm::vec3& direction,
                                        float max_distance = max_query_distance, bool hit_triggers = true);
    // Sweeps a capsule (its axis along the rotation's y) and returns the first solid it meets.
    std::optional<RaycastHit> capsule_cast(const glm::vec3& center, const glm::quat& rotation, float radius,
                                           float height, const glm::vec3& direction, float max_distance,
                                           const Collider* ignore = nullptr);

    // The characters in the world, in the order they joined.
    const std::vector<CharacterController*>& characters() const;

    // Ignored pairs neither touch nor report each other, until told otherwise.
    void ignore_collision(const Collider& a, const Collider& b, bool ignore = true);
    bool is_ignoring(const Collider& a, const Collider& b) const;

    // Component side.
    void add(Collider& collider);
    void remove(Collider& collider);
    void forget(const Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void move_character(Collider& character);
    bool body_is_live(const Rigidbody& body) const;
    glm::vec3 body_velocity(const Rigidbody& body) const;
    glm::vec3 body_angular_velocity(const Rigidbody& body) const;
    void set_body_velocity(Rigidbody& body, const glm::vec3& velocity);
    void set_body_angular_velocity(Rigidbody& body, const glm::vec3& velocity);
    glm::vec3 body_center_of_mass(const Rigidbody& body) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hg::engine
