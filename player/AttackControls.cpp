/*
 * Turns the lock flag into one of two message names, spelt exactly as the tutorial object expects.
 */
#include "player/AttackControls.h"

namespace hg {

void lock_attack_controls(const engine::Ref<engine::SceneObject>& tutorial, bool locked) {
    if (auto* holder = tutorial.get()) holder->send_message(locked ? "disabelButtons" : "enableButtons");
}

}  // namespace hg
