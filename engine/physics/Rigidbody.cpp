/*
 * Gives a body one interface whether or not the simulation holds it, and collects pushes for the
 * next step. Velocity reads and writes reach the world while the body is live there, with the
 * stored fields standing in otherwise. Forces and torques end in push, which sums them; nothing
 * here applies or clears those sums. ConstantForce feeds the same path from fixed_update.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace hg::engine {

void Rigidbody::on_enable() { engine().physics().add(*this); }

void Rigidbody::on_disable() {
    if (world_) world_->remove(*this);
}

glm::vec3 Rigidbody::velocity() const {
    return world_ && world_->body_is_live(*this) ? world_->body_velocity(*this) : velocity_;
}

void Rigidbody::set_velocity(const glm::vec3& velocity) {
    // Stored whether or not the body is live, so a velocity set early is there for velocity() to
    // return.
    velocity_ = velocity;
    if (world_ && world_->body_is_live(*this)) world_->set_body_velocity(*this, velocity);
}

glm::vec3 Rigidbody::angular_velocity() const {
    return world_ && world_->body_is_live(*this) ? world_->body_angular_velocity(*this) : angular_velocity_;
}

void Rigidbody::set_angular_velocity(const glm::vec3& velocity) {
    angular_velocity_ = velocity;
    if (world_ && world_->body_is_live(*this)) world_->set_body_angular_velocity(*this, velocity);
}

glm::vec3 Rigidbody::world_center_of_mass() const {
    if (world_ && world_->body_is_live(*this)) return world_->body_center_of_mass(*this);
    // Without a live body the colliders are not consulted: an unset centre gives the object's
    // origin.
    return transform().transform_point(center_of_mass.value_or(glm::vec3{0.0f}));
}

// The caller passes the linear or the angular pair of sums. With a step of 0.02, a Force of 50
// adds 1 to the impulse, an Impulse of 50 adds 50.
void Rigidbody::push(const glm::vec3& amount, ForceMode mode, glm::vec3& impulse,
                     glm::vec3& velocity_change) {
    const auto step = static_cast<float>(Time::fixed_delta);
    switch (mode) {
        case ForceMode::Force:
            impulse += amount * step;
            break;
        case ForceMode::Acceleration:
            velocity_change += amount * step;
            break;
        case ForceMode::Impulse:
            impulse += amount;
            break;
        case ForceMode::VelocityChange:
            velocity_change += amount;
            break;
    }
}

void Rigidbody::add_force(const glm::vec3& force, ForceMode mode) {
    push(force, mode, impulse_, velocity_change_);
}

void Rigidbody::add_relative_force(const glm::vec3& force, ForceMode mode) {
    // Turned into world axes at the call, by rotation alone, so the object's scale does not change
    // the strength.
    add_force(transform().rotation() * force, mode);
}

void Rigidbody::add_torque(const glm::vec3& torque, ForceMode mode) {
    push(torque, mode, angular_impulse_, angular_velocity_change_);
}

void Rigidbody::add_relative_torque(const glm::vec3& torque, ForceMode mode) {
    add_torque(transform().rotation() * torque, mode);
}

void ConstantForce::fixed_update() {
    Rigidbody* body = object().get_component<Rigidbody>();
    // Looked up afresh at each step, and skipped while disabled because add_force collects without
    // checking.
    if (!body || !body->is_active_and_enabled()) return;
    body->add_force(force);
    body->add_relative_force(relative_force);
    body->add_torque(torque);
    body->add_relative_torque(relative_torque);
}

}  // namespace hg::engine
