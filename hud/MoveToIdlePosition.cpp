/*
 * Polls the guard's nav agent every frame until he is close to his destination, then stops the
 * walk animation and schedules the conversation. The destination is set by other code, so update
 * only watches the distance. The conversation object is looked up by tag in start and used when
 * the scheduled step fires.
 */
#include "hud/MoveToIdlePosition.h"

#include "core/AnimateTweenUsingPositionArray.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "hud/conversationscript.h"

namespace hg {

void MoveToIdlePosition::awake() {
    register_step("EnableConversation", [this] { EnableConversation(); });
}

void MoveToIdlePosition::start() { obj.reset(engine().find_with_tag(conversation_tag)); }

void MoveToIdlePosition::update() {
    if (!flag) return;
    auto* agent = object().get_component<engine::NavMeshAgent>();
    // The agent halts short of the spot by its stopping distance: that counts as there.
    if (!agent || agent->remaining_distance() - agent->stopping_distance >= arrived_distance) return;
    if (auto* anim = object().get_component<engine::Animator>()) anim->set_float("Translate", 0.0f);
    // Cleared so that later frames return early and the talk is scheduled only once; nothing in
    // this class sets it again.
    flag = false;
    schedule("EnableConversation", conversation_delay);
}

void MoveToIdlePosition::EnableConversation() {
    auto* conversation = obj.get();
    if (!conversation) {
        engine::log::warn("MoveToIdlePosition on {}: no object tagged \"{}\" to talk in", object().name(),
                          conversation_tag);
        return;
    }
    if (auto* panel = conversation->get_component<AnimateTweenUsingPositionArray>()) panel->InAnimation();
    if (auto* talk = conversation->get_component<conversationscript>()) talk->AnimateConversation();
}

}  // namespace hg
