/*
 * Turns a trigger volume into a takedown prompt. While a sneaking player is inside, the enter and
 * stay handlers show the button and raise Constants::isSpecialSneakAttack. The stay handler also
 * waits for Constants::killedBySpecialSneak, then clears both flags, hides the button and removes
 * the guard. Both flags are global, so the zones share them.
 */
#include "player/SpecialSneakAttack.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "player/Controller3DExample.h"
#include "player/HealthController.h"
#include "player/LevelHud.h"

namespace hg {

namespace {
const glm::vec3 zone_center{0.0f, 0.0f, -0.4f};
constexpr float zone_radius = 0.9f;

bool is_inmate(const engine::Collider& other) {
    return other.object().compare_tag(Constants::BRASK_TAG_PLAYER);
}

engine::SceneObject* hud_sneak_control(engine::Engine& engine) {
    engine::SceneObject* holder = engine.find_with_tag(Constants::T_HUD);
    auto* hud = holder ? holder->get_component<LevelHud>() : nullptr;
    return hud ? hud->SneakRunTimeButton.get() : nullptr;
}

bool sneaking() { return Constants::isSneakMode == 1; }
}  // namespace

void SpecialSneakAttack::start() {
    // The HUD's button replaces the reference set on the component only when it is found;
    // otherwise the earlier one stays.
    if (auto* button = hud_sneak_control(engine())) SpecialSneakButton = button;
    if (auto* zone = object().get_component<engine::SphereCollider>()) {
        // Before any scaling, a centre at -0.4 with radius 0.9 reaches from -1.3 to 0.5 along
        // local z, so most of the volume lies on the negative side.
        zone->center = zone_center;
        zone->radius = zone_radius;
    }
}

void SpecialSneakAttack::on_trigger_enter(engine::Collider& other) {
    if (!is_inmate(other) || !sneaking()) return;
    Constants::isSpecialSneakAttack = true;
    show_button(true);
    show_punch_hint_in_first_riot_level(other.object());
}

void SpecialSneakAttack::on_trigger_stay(engine::Collider& other) {
    if (!is_inmate(other) || !sneaking()) return;
    // Repeats what entering does, so a player who starts sneaking when already inside still gets
    // the button.
    show_button(true);
    Constants::isSpecialSneakAttack = true;
    if (!Constants::killedBySpecialSneak) return;
    // Cleared here so that one kill removes one guard; left set, it would also remove the guard of
    // the next zone a sneaking player stays in.
    Constants::killedBySpecialSneak = false;
    Constants::isSpecialSneakAttack = false;
    show_button(false);
    remove_guard();
}

void SpecialSneakAttack::on_trigger_exit(engine::Collider& other) {
    // Sneaking is not asked for here: a player who stood up inside the zone must still lose the
    // button and the flag on leaving.
    if (!is_inmate(other)) return;
    show_button(false);
    Constants::isSpecialSneakAttack = false;
}

void SpecialSneakAttack::show_button(bool shown) {
    if (auto* button = SpecialSneakButton.get()) button->set_active(shown);
}

void SpecialSneakAttack::show_punch_hint_in_first_riot_level(engine::SceneObject& inmate) {
    if (PreferenceManager::getRiotLevel() != 1 || Constants::SelectedGameMode != Constants::GAME_MODE::RIOT ||
        Constants::Selected_Level != 1 || !once)
        return;
    if (auto* controller = inmate.get_component<Controller3DExample>())
        if (auto* hint = controller->PunchAnim.get()) hint->set_active(true);
    once = false;
}

// A zone on a guard takes him with it, and his death counts like any other kill: the kill-bonus
// manager hears of it and may end the level. A zone that stands alone goes by itself.
void SpecialSneakAttack::remove_guard() {
    engine::SceneObject* parent = object().parent();
    const bool on_guard = parent && parent->compare_tag(Constants::BRASK_TAG_ENEMY);
    engine::SceneObject& removed = on_guard ? *parent : object();
    // Must run before the destroy below, while the health component can still report the death.
    if (auto* health = removed.get_component<HealthController>()) health->take_down();
    engine().destroy(removed);
}

}  // namespace hg
