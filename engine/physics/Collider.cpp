/*
 * Ties a collider's lifetime to the physics world: enabling adds it, disabling or destruction
 * takes it out, and on_destroy alone clears its ignored pairs.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace hg::engine {

namespace {
// Only grows, so an id is not handed out again to a later collider.
std::uint64_t next_collider_id = 1;
}

SceneObject& Collision::object() const { return collider->object(); }

Collider::Collider() : id_(next_collider_id++) {}

Collider::~Collider() {
    if (world_) world_->remove(*this);
}

Rigidbody* Collider::attached_rigidbody() const {
    Rigidbody* body = object().get_component<Rigidbody>();
    return body && body->is_active_and_enabled() ? body : nullptr;
}

void Collider::on_enable() { engine().physics().add(*this); }

void Collider::on_disable() {
    if (world_) world_->remove(*this);
}

void Collider::on_destroy() { engine().physics().forget(*this); }

}  // namespace hg::engine
