/*
 * Shows one of two hints while the player is inside the trigger, chosen at the moment he enters.
 * The hint for a player who holds a blast also schedules this component's own switch-off; the
 * other hint can return on each visit.
 */
#include "player/GernadePopUp.h"

#include "core/Constants.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

namespace hg {

namespace {

bool is_inmate(const engine::Collider& other) {
    return other.object().compare_tag(Constants::BRASK_TAG_PLAYER);
}

// A gas cylinder blows a passage open as a bomb does.
bool holds_blast() { return Constants::IsBombEquipped || Constants::NoOfGasCylinders > 0; }

}  // namespace

void GernadePopUp::awake() {
    // Disabling the component also hides the text, by way of on_disable.
    register_step("SwitchOff", [this] { set_enabled(false); });
}

void GernadePopUp::on_disable() { show_message(false); }

void GernadePopUp::on_trigger_enter(engine::Collider& other) {
    // A hint already on screen blocks a second entry, which would otherwise schedule another
    // switch-off.
    if (!is_inmate(other) || message_shown()) return;
    auto* message = Gernademsg.get();
    if (!message) return;
    if (holds_blast()) {
        message->text = with_bomb_text;
        // Leaving the volume hides the hint but does not cancel this step, so the 5 s run on from
        // the entry.
        schedule("SwitchOff", silent_after);
    } else {
        message->text = without_bomb_text;
    }
    show_message(true);
}

void GernadePopUp::on_trigger_exit(engine::Collider& other) {
    if (is_inmate(other)) show_message(false);
}

void GernadePopUp::show_message(bool shown) {
    if (auto* message = Gernademsg.get()) message->object().set_active(shown);
}

bool GernadePopUp::message_shown() const {
    auto* message = Gernademsg.get();
    return message && message->object().active_self();
}

}  // namespace hg
