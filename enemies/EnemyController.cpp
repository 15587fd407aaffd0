/*
 * Binds message names to the matching methods, so that a dodge start turns the colliders off and
 * root motion on, and a dodge end reverses both.
 */
#include "enemies/EnemyController.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace hg {

void EnemyController::awake() {
    register_message("DodgingStart", [this] { DodgingStart(); });
    register_message("DodgingEnd", [this] { DodgingEnd(); });
    register_message("enableCollider", [this] { enableCollider(); });
    register_message("disableCollider", [this] { disableCollider(); });
}

void EnemyController::DodgingStart() {
    disableCollider();
    set_root_motion(true);
}

void EnemyController::DodgingEnd() {
    enableCollider();
    set_root_motion(false);
}

void EnemyController::enableCollider() { switch_colliders(true); }

void EnemyController::disableCollider() { switch_colliders(false); }

// No earlier state is kept: a dodge end turns on every collider found on this object, including
// one that was already off when the dodge began.
void EnemyController::switch_colliders(bool on) {
    for (auto* collider : object().get_components<engine::Collider>()) collider->set_enabled(on);
}

void EnemyController::set_root_motion(bool on) {
    if (auto* anim = object().get_component<engine::Animator>()) anim->apply_root_motion = on;
}

}  // namespace hg
