/*
 * Sets the walking parameter to 1 every frame once the override is lifted.
 */
#include "player/EnterExitDoor.h"

#include "engine/animation/Animator.h"

namespace hg {

void EnterExitDoor::update() {
    if (overrideMovement) return;
    if (auto* animator = Anim.get()) animator->set_float("Translate", 1.0f);
}

}  // namespace hg
