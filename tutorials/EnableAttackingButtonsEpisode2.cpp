#include "tutorials/EnableAttackingButtonsEpisode2.h"

#include "core/PreferenceManager.h"
#include "tutorials/LessonSteps.h"

namespace hg {

// Punch and kick show on every riot level, weapon in hand ("WeaponEquipped") or not: a player who
// starts with the riot levels has no other blow he can afford.
void EnableAttackingButtonsEpisode2::start() {
    lesson::show(PunchButton, true);
    lesson::show(KickButton, true);
    lesson::show(SuperMoveButton, super_move_allowed());
}

bool EnableAttackingButtonsEpisode2::super_move_allowed() {
    if (lesson::selected(Constants::GAME_MODE::RIOT, 1)) return false;
    return PreferenceManager::getSuperMoveTutorial() == 1;
}

}  // namespace hg
