/*
 * Chooses at the start between setting up the first riot level's lesson and hiding its parts.
 * Apart from that, enableLevelCompleteEnemy() shows an object and has the step registered in
 * awake() hide it three seconds later.
 */
#include "tutorials/ExpertModeTutorialModeLevel1.h"

#include "tutorials/LessonSteps.h"

namespace hg {

void ExpertModeTutorialModeLevel1::awake() {
    register_step("DisableEnemy", [this] { lesson::show(LvlCompleteEnemy, false); });
}

void ExpertModeTutorialModeLevel1::start() {
    if (lesson::first_play(Constants::GAME_MODE::RIOT, 1))
        start_lesson();
    else
        leave_lesson_out();
}

void ExpertModeTutorialModeLevel1::start_lesson() {
    // Checked before anything is shown or hidden, so a missing control leaves the scene as it was,
    // not half set up.
    if (!SneakButton || !PunchButton || !KickButton || !FireJoystick || !superMoveButton) return;
    lesson::show(Colliders, true);
    lesson::show(enemy, true);
    // The HUD shows this hand when the mission starts.
    lesson::stroke(JoystickHandAnim, HandPointer::Axis::Y, joystick_hand_y);
    lesson::show(superMoveButton, false);
    lesson::show(SneakButton, false);
    lesson::show(FireJoystick, false);
}

void ExpertModeTutorialModeLevel1::leave_lesson_out() {
    for (const auto* part : {&enemy, &Colliders, &JoystickHandAnim, &enemyColliders})
        lesson::show(*part, false);
    // Must come after the loop, which has just hidden `enemy` as well.
    if (lesson::selected(Constants::GAME_MODE::RIOT, 1)) lesson::show(enemy, true);
}

void ExpertModeTutorialModeLevel1::enableLevelCompleteEnemy() {
    lesson::show(LvlCompleteEnemy, true);
    schedule("DisableEnemy", level_complete_enemy_seconds);
}

}  // namespace hg
