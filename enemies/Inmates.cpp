/*
 * Draws a prisoner's idle animation and freezes the rigidbody of his cell door in place.
 */
#include "enemies/Inmates.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace hg {

void Inmates::start() {
    // Only a tutorial inmate sets State here, to 1 or 2, since the upper bound is exclusive.
    if (!TutorialInmate) return;
    if (auto* animator = anim.get()) animator->set_integer("State", engine().random().range(1, 3));
}

void Inmates::setAnimation() {
    // Redrawing on 3 leaves 1, 2, 4 and 5 as the possible results.
    do {
        state = engine().random().range(first_idle, last_idle + 1);
    } while (state == skipped_idle);
    if (auto* animator = anim.get()) animator->set_integer("State", state);
}

void Inmates::lockDoor() {
    auto* cell_door = door.get();
    auto* body = cell_door ? cell_door->get_component<engine::Rigidbody>() : nullptr;
    if (!body) {
        engine::log::warn("prisoner {} has no cell door body to lock", object().name());
        return;
    }
    body->freeze_position = glm::bvec3{true};
    body->freeze_rotation = glm::bvec3{true};
}

}  // namespace hg
