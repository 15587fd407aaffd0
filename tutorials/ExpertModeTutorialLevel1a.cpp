/*
 * Hides the stick's hand when the player enters on riot level 1, then destroys its own object, so
 * it does this once.
 */
#include "tutorials/ExpertModeTutorialLevel1a.h"

#include "engine/Engine.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void ExpertModeTutorialLevel1a::on_trigger_enter(engine::Collider& other) {
    if (!lesson::by_player(other) || !lesson::selected(Constants::GAME_MODE::RIOT, 1)) return;
    lesson::show(JoystickHandAnim, false);
    engine().destroy(object());
}

}  // namespace hg
