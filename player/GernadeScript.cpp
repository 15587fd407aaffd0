/*
 * Runs the lay, countdown, blast and rearm cycle of a bomb button. throwGernade locks the button
 * and places the bomb, count_down reschedules itself each second, and blow_up swaps the bomb for
 * the explosion. A second later disableObject takes one from the stock and either rearms the
 * button or hides it. GrenadeLevel decides which shared counter in Constants is the stock.
 */
#include "player/GernadeScript.h"

#include <string>

#include "core/Constants.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Text.h"

namespace hg {

namespace {

void set_stick(const engine::Ref<engine::Stick>& stick, bool on) {
    auto* found = stick.get();
    if (!found) return;
    found->reset();
    if (on)
        found->enable();
    else
        found->disable();
}

}  // namespace

void GernadeScript::awake() {
    register_step("DisableJoystick", [this] { set_stick(joystick, false); });
    register_step("disableObject", [this] { disableObject(); });
    register_step("CountDown", [this] { count_down(); });
}

void GernadeScript::on_enable() {
    // The old pulse is cancelled and the scale put back to 1 first; otherwise a button hidden in
    // mid-pulse would start the new one from a wrong size.
    engine().tweens().cancel(object());
    transform().local_scale = glm::vec3{1.0f};
    engine().tweens().scale_local(object(), glm::vec3{pulse_scale}, pulse_seconds).ping_pong();
    show(GernadeSprite, true);
    Timer = bomb_countdown;
}

void GernadeScript::update() {
    if (auto* count = No_of_objects.get()) count->text = std::to_string(held());
}

// Returns a reference to the shared counter itself, so the decrement in disableObject changes the
// stock for everyone who reads it.
int& GernadeScript::held() const {
    return GrenadeLevel ? Constants::NoOfTimeBombs : Constants::NoOfGasCylinders;
}

void GernadeScript::throwGernade() {
    auto* inmate = Player.get();
    if (!inmate || !Gernade) {
        engine::log::warn("the bomb button has no inmate or no bomb to lay");
        return;
    }
    // The button stays locked until disableObject, so one countdown cannot start over another and
    // `obj` keeps naming the bomb that was laid.
    set_pressable(false);
    // The inmate has 2.5 s to walk clear before the stick goes dead. This must stay shorter than
    // the countdown, because blow_up turns the stick back on and a later step would leave it off.
    schedule("DisableJoystick", joystick_stop_delay);
    show(timePanel, true);
    obj.reset(
        &engine().instantiate(*Gernade, inmate->transform().position() + glm::vec3{0.0f, bomb_rise, 0.0f}));
    count_down();
}

// A second at a time, as scheduled steps rather than a routine: a paused game hides the button
// with the other controls, and the bomb must go on ticking when play resumes.
void GernadeScript::count_down() {
    // Zero is shown for a full second too: from 3 the panel reads 3, 2, 1, 0 and the blast comes 4
    // s after the press; from 2 it comes after 3 s.
    if (Timer < 0) {
        blow_up();
        return;
    }
    if (auto* left = Remtime.get()) left->text = std::to_string(Timer);
    --Timer;
    if (auto* sounds = SoundManager::GetInstance()) sounds->Play(SoundManager::Sound::TickTickSound);
    schedule("CountDown", 1.0);
}

void GernadeScript::blow_up() {
    set_stick(joystick, true);
    Constants::TimeBombUsed = true;
    show(timePanel, false);
    // The explosion takes its place from the bomb, so it has to be made before the bomb is
    // destroyed.
    if (auto* bomb = obj.get()) {
        if (explosions)
            engine().instantiate(*explosions,
                                 bomb->transform().position() + glm::vec3{0.0f, blast_rise, 0.0f});
        engine().destroy(*bomb);
    }
    shake();
    schedule("disableObject", rearm_delay);
}

void GernadeScript::shake() {
    auto* shaken = ShakeEffect.get();
    if (!shaken) return;
    const glm::vec3 rest = shaken->transform().local_position;
    // Each leg out or back lasts 0.7 / (2 * 4) = 0.0875 s, so four full swings fill the 0.7 s.
    engine()
        .tweens()
        .move_local(*shaken, rest + Offset, shake_seconds / (2.0f * shake_swings))
        .ping_pong(shake_swings);
}

void GernadeScript::disableObject() {
    // Unlocked even when the stock is spent, so that the button can be pressed once something
    // shows it again.
    set_pressable(true);
    int& count = held();
    --count;
    if (count <= 0) {
        object().set_active(false);
        if (GrenadeLevel) Constants::IsBombEquipped = false;
        return;
    }
    show(GernadeSprite, true);
    // The countdown left Timer at -1; without a new value the next press would blow at once.
    Timer = GrenadeLevel ? bomb_countdown : gas_countdown;
}

void GernadeScript::set_pressable(bool pressable) {
    if (auto* button = object().get_component<engine::Button>()) button->interactable = pressable;
}

}  // namespace hg
