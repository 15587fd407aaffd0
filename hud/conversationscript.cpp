/*
 * Types a message into a label bit by bit, and on closing returns the level to play.
 * AnimateConversation marks the talk as open and starts the typing routine; ResumeGame acts only
 * while that mark is set. The guard is reached through the bribe button's BribedSoldier, and his
 * AIController is switched back on by a separate call.
 */
#include "hud/conversationscript.h"

#include <glm/geometric.hpp>

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/Constants.h"
#include "enemies/AIController.h"
#include "enemies/EnemyPetrol.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "hud/HintsSerialActivation.h"
#include "hud/MoveToIdlePosition.h"
#include "hud/shoutScript.h"

namespace hg {

namespace {
const char* const locked_door_tag = "LockedDoor";
}  // namespace

void conversationscript::AnimateConversation() {
    talking_ = true;
    start_routine(type_out());
}

engine::Routine conversationscript::type_out() {
    auto* label = textmesh.get();
    if (!label) co_return;
    label->text.clear();
    if (Message.empty()) co_return;
    // The length sets the pace: 50 characters get 0.1 s each, 5 s in all. The check for an empty
    // message above keeps this from dividing by zero.
    const double per_character = typing_seconds / static_cast<double>(Message.size());
    for (std::size_t shown = 1; shown <= Message.size(); ++shown) {
        // Checked again on each pass, because the label may have gone during the wait.
        if (textmesh) textmesh->text = Message.substr(0, shown);
        co_await engine::wait_seconds(per_character);
    }
}

void conversationscript::ResumeGame() {
    // Without this a second call for the same talk would move the hints on twice.
    if (!talking_) return;
    talking_ = false;
    open_locked_doors_near_player();
    if (auto* panel = object().get_component<AnimateTweenUsingPositionArray>()) panel->OutAnimation();
    send_guard_back_on_patrol();
    if (auto* hints = currentHint.get())
        hints->next_hint();
    else
        engine::log::warn("conversationscript on {}: no hint sequence to move on", object().name());
}

void conversationscript::open_locked_doors_near_player() {
    // Emptied even when no player is found, so the list holds only doors opened by the latest
    // call.
    gos.clear();
    engine::SceneObject* inmate = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
    if (!inmate) return;
    const glm::vec3 at = inmate->transform().position();
    for (engine::SceneObject* door : engine().find_all_with_tag(locked_door_tag)) {
        // A door exactly 10 units away stays shut; opening one means deactivating its object.
        if (glm::distance(door->transform().position(), at) >= door_reach) continue;
        door->set_active(false);
        gos.emplace_back(door);
    }
}

void conversationscript::send_guard_back_on_patrol() {
    engine::SceneObject* guard = bribed_guard();
    if (!guard) return;
    // Reverses the swap made when the bribe was paid, patrol on and walk off, but leaves
    // AIController as it is.
    if (auto* patrol = guard->get_component<EnemyPetrol>()) patrol->set_enabled(true);
    if (auto* walk = guard->get_component<MoveToIdlePosition>()) walk->set_enabled(false);
    if (auto* anim = guard->get_component<engine::Animator>()) anim->set_float("Translate", walk_translate);
}

void conversationscript::EnableAIController() {
    if (engine::SceneObject* guard = bribed_guard())
        if (auto* ai = guard->get_component<AIController>()) ai->set_enabled(true);
}

// Gives null when no button is set or its bribe has found no guard, so callers must check.
engine::SceneObject* conversationscript::bribed_guard() const {
    auto* button = obj.get();
    return button ? button->BribedSoldier.get() : nullptr;
}

}  // namespace hg
