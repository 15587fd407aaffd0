/*
 * Answers a touched `Bonus` with a sound, a `giveBonus` message and a rising label. The label's
 * active state doubles as the sign that a rise is under way.
 */
#include "enemies/BonusPickup.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text3D.h"
#include "player/Bonus.h"

namespace hg {

void BonusPickup::on_trigger_enter(engine::Collider& other) {
    auto* bonus = other.object().get_component<Bonus>();
    if (!bonus) return;
    // Read before the message, so the amount shown does not depend on what `giveBonus` does to the
    // bonus.
    const int value = bonus->value;
    if (auto* sound = CollectSound.get()) sound->play();
    other.object().send_message("giveBonus");
    show_amount(value);
}

// A second pick-up while the first amount still rises leaves the first on screen.
void BonusPickup::show_amount(int value) {
    auto* text = CashText.get();
    if (!text || text->object().active_self()) return;
    engine::SceneObject& shown = text->object();
    text->text = "Cash " + std::to_string(value);
    shown.set_active(true);
    // Held as a Ref so that the callback can tell if the label is gone by then.
    engine::Ref<engine::SceneObject> rising{&shown};
    engine().tweens().move_local_y(shown, cash_text_rise_to, cash_text_rise_seconds).on_complete([rising] {
        if (auto* done = rising.get()) {
            done->transform().local_position = cash_text_rest;
            done->set_active(false);
        }
    });
}

}  // namespace hg
