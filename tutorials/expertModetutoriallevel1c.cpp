#include "tutorials/expertModetutoriallevel1c.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "player/Controller3DExample.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void expertModetutoriallevel1c::on_trigger_enter(engine::Collider& other) {
    if (waiting_for_punch_ || !lesson::by_player(other) || !lesson::selected(Constants::GAME_MODE::RIOT, 1))
        return;
    lesson::stop_joystick(playerjoystick);
    lesson::show(PunchButton, true);
    lesson::show(HandAttakAnim, true);
    lesson::show(SneakButton, false);
    waiting_for_punch_ = true;
}

// The inmate's controller frees the stick only at the level's very first punch, which may have
// come before this step: the step frees it at the punch it asks for.
void expertModetutoriallevel1c::update() {
    if (!waiting_for_punch_ || !punched()) return;
    lesson::show(HandAttakAnim, false);
    lesson::show(SneakButton, true);
    lesson::give_joystick_back(playerjoystick);
    engine().destroy(object());
}

bool expertModetutoriallevel1c::punched() const {
    engine::SceneObject* inmate = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
    auto* controller = inmate ? inmate->get_component<Controller3DExample>() : nullptr;
    return controller && controller->isAttacking;
}

}  // namespace hg
