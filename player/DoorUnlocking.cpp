/*
 * Spends a key on the door the player stands at and updates everything that depends on it: shared
 * flags, texts, sound, locked doors, the key barrier and the partner. The key count and door flags
 * live in Constants, where other scripts read them; the count is also copied to the label each
 * frame.
 */
#include "player/DoorUnlocking.h"

#include <string>

#include "core/Constants.h"
#include "core/Methods.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "player/EscapePartner.h"
#include "player/enableColliders.h"
#include "player/keyPopup.h"

namespace hg {

namespace {

const std::string locked_door_tag = "LockedDoor";

void show(engine::SceneObject* target, bool shown) {
    if (target) target->set_active(shown);
}

// Passes a missing label on as null, which show() ignores.
engine::SceneObject* object_of(const engine::Ref<engine::Text>& label) {
    auto* text = label.get();
    return text ? &text->object() : nullptr;
}

}  // namespace

void DoorUnlocking::awake() {
    register_step("HideUnlockedText", [this] { show(object_of(DoorUnlockedText), false); });
}

void DoorUnlocking::update() {
    if (auto* count = No_of_key.get()) count->text = std::to_string(Constants::NoOfKeys);
}

// The button is on screen only with a key in hand; a press with none (or away from a door)
// opens nothing.
void DoorUnlocking::OpenTheDoor() {
    if (!Constants::InDoorCollider || Constants::NoOfKeys <= 0) return;
    // Cleared at once, so a second press cannot spend another key until the flag is set again.
    Constants::InDoorCollider = false;
    --Constants::NoOfKeys;
    Constants::isDoorOpen = true;
    show_unlocked_text();
    Methods::playSound(DoorOpened.get());
    open_doors_in_reach();
    // The key leaves the hand only with the last one: going from 2 to 1 keeps it, from 1 to 0
    // hides it.
    if (Constants::NoOfKeys <= 0) {
        show(keyHand.get(), false);
        Constants::IsKeyEquipped = false;
    }
    Constants::DoorOpened = true;
    DisableCollider();
    let_partner_follow();
    object().set_active(false);
}

void DoorUnlocking::show_unlocked_text() {
    engine::SceneObject* unlocked = object_of(DoorUnlockedText);
    // A text already showing is left alone, so no second hide step is scheduled.
    if (!unlocked || unlocked->active_self()) return;
    show(object_of(keymsg), false);
    unlocked->set_active(true);
    schedule("HideUnlockedText", unlocked_text_seconds);
}

// Of the tagged doors, only those whose keyPopup has Destroyable set are affected, and they are
// deactivated, not destroyed.
void DoorUnlocking::open_doors_in_reach() {
    for (auto* door : engine().find_all_with_tag(locked_door_tag))
        if (auto* popup = door->get_component<keyPopup>(); popup && popup->Destroyable)
            door->set_active(false);
}

void DoorUnlocking::DisableCollider() {
    if (auto* barriers = engine().find_object_of_type<enableColliders>()) barriers->open_key_barrier();
}

// The agent and the EscapePartner flag are handled separately, so a partner with only one of the
// two components still gets that part.
void DoorUnlocking::let_partner_follow() {
    auto* partner = PlayerPartner.get();
    if (!partner) return;
    if (auto* agent = partner->get_component<engine::NavMeshAgent>()) agent->set_enabled(true);
    if (auto* her = partner->get_component<EscapePartner>()) her->ismovingPartnerLevel = true;
}

}  // namespace hg
