/*
 * Runs the prompt around a locked door from its trigger callbacks. Entering shows the hand and one
 * of two messages, chosen by the global IsKeyEquipped; staying marks this door and sets the global
 * InDoorCollider; leaving clears both marks and hides the hand and message.
 */
#include "player/keyPopup.h"

#include "core/Constants.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

namespace hg {

namespace {

bool is_inmate(const engine::Collider& other) {
    return other.object().compare_tag(Constants::BRASK_TAG_PLAYER);
}

void show(engine::SceneObject* target, bool shown) {
    if (target) target->set_active(shown);
}

}  // namespace

void keyPopup::start() {
    // Reset first, so a key counts as held from the start only in riot mode with NoOfKeys above 0.
    Constants::IsKeyEquipped = false;
    if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT && Constants::NoOfKeys > 0) {
        Constants::IsKeyEquipped = true;
        show(key_button(), true);
    }
}

// A held key is spent at any door, so the button the last door hid comes back at the next one.
void keyPopup::on_trigger_enter(engine::Collider& other) {
    // While the message is still up, another entry changes nothing.
    if (!is_inmate(other) || message_shown() || Constants::ComputerRoomLevel) return;
    show(keyHand.get(), true);
    if (Constants::IsKeyEquipped) show(key_button(), true);
    if (auto* message = keymsg.get()) {
        message->text = Constants::IsKeyEquipped ? with_key_text : without_key_text;
        message->object().set_active(true);
    }
}

void keyPopup::on_trigger_stay(engine::Collider& other) {
    if (!is_inmate(other)) return;
    Constants::InDoorCollider = true;
    Destroyable = true;
}

void keyPopup::on_trigger_exit(engine::Collider& other) {
    if (!is_inmate(other)) return;
    Constants::InDoorCollider = false;
    Destroyable = false;
    // The key button is left as it is; only the hand and the message go.
    show(keyHand.get(), false);
    if (auto* message = keymsg.get()) message->object().set_active(false);
}

engine::SceneObject* keyPopup::key_button() const {
    auto* hand = keyHand.get();
    return hand ? hand->parent() : nullptr;
}

bool keyPopup::message_shown() const {
    auto* message = keymsg.get();
    return message && message->object().active_self();
}

}  // namespace hg
