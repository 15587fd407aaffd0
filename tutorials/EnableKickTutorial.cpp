/*
 * On the first play of escape level 2, swaps the sneak hand for the punch button and its hand,
 * then deactivates its own object.
 */
#include "tutorials/EnableKickTutorial.h"

#include "tutorials/LessonSteps.h"

namespace hg {

void EnableKickTutorial::on_trigger_enter(engine::Collider&) {
    if (!lesson::first_play(Constants::GAME_MODE::ESCAPE, 2)) return;
    lesson::show(SneakHandAnim, false);
    lesson::show(PunchButton, true);
    lesson::point(PunchHandANim, HandPointer::Axis::X, punch_hand_x);
    object().set_active(false);
}

}  // namespace hg
