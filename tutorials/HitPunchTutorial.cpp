#include "tutorials/HitPunchTutorial.h"

#include "tutorials/LessonSteps.h"

namespace hg {

void HitPunchTutorial::start() {
    if (!lesson::first_play(Constants::GAME_MODE::ESCAPE, 2)) {
        lesson::show(WalkColliders, false);
        return;
    }
    lesson::show(WalkColliders, true);
    lesson::stop_joystick(joystick);
    lesson::show(KickButton, false);
    lesson::show(PunchButton, false);
    lesson::point(HandAnimCrouch, HandPointer::Axis::X, crouch_hand_x);
    waiting_for_sneak_ = true;
}

// Nothing else gives the stick back on this level: without this the lesson strands him.
void HitPunchTutorial::update() {
    if (!waiting_for_sneak_ || Constants::isSneakMode != 1) return;
    waiting_for_sneak_ = false;
    lesson::give_joystick_back(joystick);
}

}  // namespace hg
