#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace hg::engine {

class PhysicsWorld;
class Rigidbody;

enum class Axis { X, Y, Z };

// Collision layers as bits. A collider is on one layer and meets the layers of its mask; two
// colliders touch, overlap and report each other only when each is on a layer the other meets.
// The game names its layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask default_layer = 1;
inline constexpr LayerMask every_layer = ~LayerMask{0};

struct ContactPoint {
    glm::vec3 point{0.0f};
    // Points out of the other collider, into this one.
    glm::vec3 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Collider* this_collider = nullptr;
    Collider* other_collider = nullptr;
};

// A contact as one of its two objects sees it.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other's body; null when it is static
    std::vector<ContactPoint> contacts;
    // The other's velocity relative to this one's, as they met.
    glm::vec3 relative_velocity{0.0f};

    SceneObject& object() const;
};

// A solid or trigger volume on a scene object, posed and scaled by the object's transform.
// Without a Rigidbody on its object it is static.
class Collider : public Component {
public:
    // What the physics world builds for a collider; sizes before the object's scale.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        glm::vec3 size{1.0f};  // box: edges; sphere: radius in x; capsule: radius in x, height in y
        Axis axis = Axis::Y;
        bool operator==(const Shape&) const = default;
    };

    bool is_trigger = false;
    glm::vec3 center{0.0f};
    LayerMask layer = default_layer;
    LayerMask mask = every_layer;

    Collider();
    ~Collider() override;

    Rigidbody* attached_rigidbody() const;
    bool meets(const Collider& other) const { return (layer & other.mask) && (other.layer & mask); }
    virtual Shape shape() const = 0;
    std::uint64_t physics_id() const { return id_; }

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class PhysicsWorld;

    std::uint64_t id_;
    PhysicsWorld* world_ = nullptr;
    // Changes each time the collider joins the world, so reports queued for an earlier stay
    // are not delivered after it left and came back.
    std::uint64_t generation_ = 0;
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};
    Shape shape() const override { return {Shape::Kind::Box, size, Axis::Y}; }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Shape shape() const override { return {Shape::Kind::Sphere, glm::vec3{radius, 0.0f, 0.0f}, Axis::Y}; }
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    Axis direction = Axis::Y;
    Shape shape() const override {
        return {Shape::Kind::Capsule, glm::vec3{radius, height, 0.0f}, direction};
    }
};

}  // namespace hg::engine
