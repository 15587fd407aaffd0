#include "tutorials/WalkMovementTutorial.h"

#include "core/PreferenceManager.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void WalkMovementTutorial::start() {
    if (!lesson::first_play(Constants::GAME_MODE::ESCAPE, 1)) {
        lesson::show(WalkColliders, false);
        return;
    }
    lesson::show(WalkColliders, true);
    lesson::point(StraightHandanim, HandPointer::Axis::Y, straight_hand_y);
    set_attacks_pressable(false);
}

// The lesson must not keep the fists locked for the rest of the level.
void WalkMovementTutorial::update() {
    if (attacks_locked_ && PreferenceManager::getWalkMovementTutorial() == 1) set_attacks_pressable(true);
}

void WalkMovementTutorial::set_attacks_pressable(bool pressable) {
    lesson::set_pressable(KickButton, pressable);
    lesson::set_pressable(PunchButton, pressable);
    attacks_locked_ = !pressable;
}

}  // namespace hg
