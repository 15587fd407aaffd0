/*
 * Shows the guards at the start, then polls a shared flag that calls for the button.
 */
#include "tutorials/supermoveintroduction.h"

#include "core/PreferenceManager.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void supermoveintroduction::start() {
    if (lesson::selected(Constants::GAME_MODE::RIOT, lesson_level) &&
        PreferenceManager::getSuperMoveTutorial() == 0)
        lesson::show(supermoveEnemies, true);
}

void supermoveintroduction::update() {
    if (!Constants::EnableSuperMoveBtn) return;
    PreferenceManager::SetSuperMoveTutorial();
    lesson::show(SuperMoveButton, true);
    lesson::show(HandAnim, true);
    // Cleared so that one request is served once; left set, it would repeat these steps every
    // frame.
    Constants::EnableSuperMoveBtn = false;
}

}  // namespace hg
