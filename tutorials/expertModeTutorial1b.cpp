#include "tutorials/expertModeTutorial1b.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void expertModeTutorial1b::on_trigger_enter(engine::Collider& other) {
    if (waiting_for_sneak_ || !lesson::by_player(other) || !lesson::selected(Constants::GAME_MODE::RIOT, 1))
        return;
    lesson::stop_joystick(playerjoystick);
    lesson::show(SneakButton, true);
    lesson::show(SneakHandAnim, true);
    waiting_for_sneak_ = true;
}

// The step stays until the sneak it asks for: nothing else gives the stick back on this level,
// nor marks the first sneak the barrier waits for.
void expertModeTutorial1b::update() {
    if (!waiting_for_sneak_ || Constants::isSneakMode != 1) return;
    Constants::isSneakPressedFirstTime = true;
    lesson::show(SneakHandAnim, false);
    lesson::give_joystick_back(playerjoystick);
    engine().destroy(object());
}

}  // namespace hg
