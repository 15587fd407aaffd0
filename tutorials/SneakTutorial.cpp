#include "tutorials/SneakTutorial.h"

#include "core/PreferenceManager.h"
#include "engine/physics/Collider.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void SneakTutorial::start() {
    if (!lesson::selected(Constants::GAME_MODE::RIOT, 2) || PreferenceManager::getTutorial2Key() == 1) return;
    lesson::show(PunchBtn, false);
    lesson::show(KickBtn, false);
}

void SneakTutorial::on_trigger_enter(engine::Collider& other) {
    if (!lesson::by_player(other)) return;
    if (auto* volume = collider.get()) volume->set_enabled(false);
    lesson::show(SneakButtonHandAnim, true);
    lesson::stop_joystick(PlayerJoystick);
    waiting_for_sneak_ = true;
}

// The stick and the fists come back with the first sneak, on any play: nothing else returns
// them on this level.
void SneakTutorial::update() {
    if (waiting_for_sneak_ && Constants::isSneakMode == 1) end_lesson();
}

void SneakTutorial::end_lesson() {
    waiting_for_sneak_ = false;
    lesson::show(SneakButtonHandAnim, false);
    lesson::give_joystick_back(PlayerJoystick);
    lesson::show(PunchBtn, true);
    lesson::show(KickBtn, true);
    PreferenceManager::SetTutorial2Key();
}

}  // namespace hg
