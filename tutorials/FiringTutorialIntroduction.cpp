#include "tutorials/FiringTutorialIntroduction.h"

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/ui/Stick.h"
#include "player/HealthController.h"
#include "tutorials/EnableAttackingButtonsEpisode2.h"
#include "tutorials/LessonSteps.h"

namespace hg {

void FiringTutorialIntroduction::awake() {
    register_step("DisableTutorial", [this] { DisableTutorial(); });
    register_message("disabelButtons", [this] { disabelButtons(); });
    register_message("enableButtons", [this] { enableButtons(); });
}

void FiringTutorialIntroduction::start() {
    if (lesson::selected(Constants::GAME_MODE::RIOT, lesson_level) &&
        PreferenceManager::getFiringTutorial() == 0)
        lesson::show(supermoveEnemies, true);
}

// Two guards falling in one frame step over zero; the lesson, and its lock, must end all the same.
void FiringTutorialIntroduction::update() {
    if (Constants::EnemiesCountFiringTutorial > 0) return;
    Constants::EnemiesCountFiringTutorial = lesson_over_count;
    schedule("DisableTutorial", end_delay);
    lesson::show(gunMsg, false);
    PreferenceManager::SetFiringTutorial();
}

// A lesson guard still standing stays: hidden, he would hold the level's count of guards and the
// level could never be won.
void FiringTutorialIntroduction::DisableTutorial() {
    if (!lesson_guards_alive()) lesson::show(supermoveEnemies, false);
    if (auto* stick = joystick.get()) stick->enable();
    lesson::show(SneakButton, true);
    CheckAttackingButtons();
}

void FiringTutorialIntroduction::disabelButtons() {
    lesson::stop_joystick(joystick);
    show_buttons(false);
}

void FiringTutorialIntroduction::enableButtons() {
    lesson::give_joystick_back(joystick);
    lesson::show(SneakButton, true);
    CheckAttackingButtons();
}

// The super move comes back only where it is on offer: the lock must not bring in a button its
// lesson has not yet shown.
void FiringTutorialIntroduction::CheckAttackingButtons() {
    lesson::show(KickButton, true);
    lesson::show(PunchButton, true);
    lesson::show(SuperMoveButton, EnableAttackingButtonsEpisode2::super_move_allowed());
}

void FiringTutorialIntroduction::show_buttons(bool shown) {
    for (const auto* button : {&SneakButton, &KickButton, &PunchButton, &SuperMoveButton})
        lesson::show(*button, shown);
}

bool FiringTutorialIntroduction::lesson_guards_alive() const {
    auto* group = supermoveEnemies.get();
    if (!group) return false;
    for (auto* health : group->get_components_in_children<HealthController>(true))
        if (health->health > 0.0f && health->object().active_in_hierarchy()) return true;
    return false;
}

}  // namespace hg
