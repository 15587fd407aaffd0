/*
 * Decides when a lesson is due and works the hints and controls that the lesson components share.
 * It keeps no state of its own: the selection is read from Constants and the progress from
 * PreferenceManager at each call. The stroke, button and stick helpers do nothing when their
 * reference is empty.
 */
#include "tutorials/LessonSteps.h"

#include "core/PreferenceManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Stick.h"

namespace hg::lesson {

bool selected(Constants::GAME_MODE mode, int level) {
    return Constants::SelectedGameMode == mode && Constants::Selected_Level == level;
}

bool first_play(Constants::GAME_MODE mode, int level) {
    if (!selected(mode, level)) return false;
    // Riot progress is stored apart; a mode other than RIOT is measured against the escape level.
    const int reached = mode == Constants::GAME_MODE::RIOT ? PreferenceManager::getRiotLevel()
                                                           : PreferenceManager::getEscapeLevel();
    // With progress at 2, a replay of level 1 gives false, so its lesson stays away.
    return reached == level;
}

bool by_player(const engine::Collider& other) {
    return other.object().compare_tag(Constants::BRASK_TAG_PLAYER);
}

void stroke(const engine::Ref<engine::SceneObject>& pointer, HandPointer::Axis axis, float target) {
    if (auto* hand = pointer.get())
        if (auto* strokes = hand->get_component<HandPointer>()) strokes->stroke(axis, target);
}

void point(const engine::Ref<engine::SceneObject>& pointer, HandPointer::Axis axis, float target) {
    show(pointer, true);
    stroke(pointer, axis, target);
}

void set_pressable(const engine::Ref<engine::SceneObject>& button, bool pressable) {
    auto* holder = button.get();
    if (auto* control = holder ? holder->get_component<engine::Button>() : nullptr)
        control->interactable = pressable;
}

void stop_joystick(const engine::Ref<engine::Stick>& stick) {
    if (auto* found = stick.get()) {
        // Centred before it is disabled, so a push held at that moment does not carry on.
        found->reset();
        found->disable();
    }
}

void give_joystick_back(const engine::Ref<engine::Stick>& stick) {
    if (auto* found = stick.get()) {
        found->reset();
        found->enable();
    }
}

}  // namespace hg::lesson
