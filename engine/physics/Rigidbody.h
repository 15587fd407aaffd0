#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace hg::engine {

class PhysicsWorld;

enum class ForceMode {
    Force,           // mass × distance / time², over the step
    Acceleration,    // distance / time², over the step, whatever the mass
    Impulse,         // mass × distance / time, at once
    VelocityChange,  // distance / time, at once, whatever the mass
};

// Makes the colliders of its object one moving body. Dynamic bodies are moved by the
// simulation and write their pose back to the transform after each step; kinematic bodies
// follow their transform and push dynamic ones aside. The fields are read at every step.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    // Fractions of velocity and spin lost per second.
    float drag = 0.0f;
    float angular_drag = 0.05f;
    bool use_gravity = true;
    bool is_kinematic = false;
    // World axes along which the body may not move or turn.
    glm::bvec3 freeze_position{false};
    glm::bvec3 freeze_rotation{false};
    // In the object's own frame; unset, the centre of its colliders.
    std::optional<glm::vec3> center_of_mass;

    glm::vec3 velocity() const;
    void set_velocity(const glm::vec3& velocity);
    glm::vec3 angular_velocity() const;  // radians per second, world axes
    void set_angular_velocity(const glm::vec3& velocity);
    glm::vec3 world_center_of_mass() const;

    // Forces and torques collect until the next physics step and act on it.
    void add_force(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void add_relative_force(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void add_torque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void add_relative_torque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    void on_enable() override;
    void on_disable() override;

private:
    friend class PhysicsWorld;

    void push(const glm::vec3& amount, ForceMode mode, glm::vec3& impulse, glm::vec3& velocity_change);

    PhysicsWorld* world_ = nullptr;
    // Collected until the next step. A steady force over one step is the impulse force × step;
    // the modes that ignore the mass change the velocity directly.
    glm::vec3 impulse_{0.0f};
    glm::vec3 velocity_change_{0.0f};
    glm::vec3 angular_impulse_{0.0f};
    glm::vec3 angular_velocity_change_{0.0f};
    // Velocities set while the body is not in the world yet.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angular_velocity_{0.0f};
};

// Pushes its object's Rigidbody at every physics step.
class ConstantForce : public Component {
public:
    glm::vec3 force{0.0f};
    glm::vec3 relative_force{0.0f};  // in the body's own frame
    glm::vec3 torque{0.0f};
    glm::vec3 relative_torque{0.0f};

    void fixed_update() override;
};

}  // namespace hg::engine
