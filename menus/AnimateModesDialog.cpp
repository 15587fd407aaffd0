/*
 * Enables the announcement's transition once and schedules its object's hiding on every enabling.
 * The stored transition flag keeps the announcement from repeating.
 */
#include "menus/AnimateModesDialog.h"

#include "core/PreferenceManager.h"

namespace hg {

namespace {
constexpr int announced_after_riot_level = 6;
constexpr double shown_seconds = 2.0;
}  // namespace

void AnimateModesDialog::awake() {
    register_step("DisableSelf", [this] { DisableSelf(); });
}

void AnimateModesDialog::on_enable() {
    // The comparison is strict, so riot level 7 is the first to qualify.
    if (PreferenceManager::getRiotLevel() > announced_after_riot_level &&
        PreferenceManager::transition() == 0) {
        if (auto* transition = modeTransition.get()) transition->set_enabled(true);
        PreferenceManager::set_transition(1);
    }
    schedule("DisableSelf", shown_seconds);
}

void AnimateModesDialog::DisableSelf() { object().set_active(false); }

}  // namespace hg
