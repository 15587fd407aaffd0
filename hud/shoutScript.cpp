/*
 * Compares the stored cash with the price, then either shows a short note or turns a guard from
 * patrolling to walking to the meeting spot. The guard found is kept in BribedSoldier, through
 * which conversationscript later reaches the same one to send him back.
 */
#include "hud/shoutScript.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "enemies/AIController.h"
#include "enemies/EnemyPetrol.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "hud/MoveToIdlePosition.h"
#include "hud/PulsingIcon.h"

namespace hg {

namespace {

template <class T>
void set_component_enabled(engine::SceneObject& holder, bool enabled) {
    if (auto* component = holder.get_component<T>()) component->set_enabled(enabled);
}

}  // namespace

void shoutScript::awake() {
    register_step("DisableText", [this] { DisableText(); });
}

void shoutScript::start() {
    if (auto* sprite = ShoutSprite.get()) pulse_for_ever(*sprite);
}

void shoutScript::OnShoutPressed() {
    // Holding exactly the price is enough: 50 in cash pays a bribe of 50.
    if (PreferenceManager::getPlayerCash() < BribeMoney) {
        show(BribeText, true);
        schedule("DisableText", note_seconds);
        return;
    }
    object().set_active(false);
    BribedSoldier.reset(engine().find_with_tag(Constants::BRASK_TAG_ENEMY));
    if (auto* guard = BribedSoldier.get())
        send_guard_to_quiet_spot(*guard);
    else
        engine::log::info("shoutScript: the bribe is paid but no guard is there to take it");
    PreferenceManager::decrementPlayerCash(BribeMoney);
}

void shoutScript::send_guard_to_quiet_spot(engine::SceneObject& guard) {
    set_component_enabled<EnemyPetrol>(guard, false);
    set_component_enabled<MoveToIdlePosition>(guard, true);
    auto* agent = guard.get_component<engine::NavMeshAgent>();
    // The walk itself comes from this destination: MoveToIdlePosition only watches the remaining
    // distance, so enabling it alone would not move the guard.
    if (agent && Position) agent->set_destination(Position->transform().position());
    // Stays off through the talk and the return to patrol, until conversationscript's
    // EnableAIController turns it on.
    set_component_enabled<AIController>(guard, false);
    if (auto* anim = guard.get_component<engine::Animator>()) anim->set_float("Translate", walk_translate);
}

void shoutScript::DisableText() { show(BribeText, false); }

}  // namespace hg
