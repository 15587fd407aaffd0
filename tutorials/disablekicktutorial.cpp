/*
 * On a first play, brings in the kick step and then retires its own volume.
 */
#include "tutorials/disablekicktutorial.h"

#include "core/PreferenceManager.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void disablekicktutorial::on_trigger_enter(engine::Collider&) {
    // On a replay the volume stays active and nothing is stored.
    if (!lesson::first_play(Constants::GAME_MODE::ESCAPE, 2)) return;
    lesson::show(KickButton, true);
    lesson::point(kickanim, HandPointer::Axis::Y, kick_hand_y);
    object().set_active(false);
    PreferenceManager::SetHitPunchTutorial();
}

}  // namespace hg
