/*
 * A tagged player entering the trigger starts everything: the glow, the firing stick, perhaps the
 * lesson, and three delayed steps that clean up. The steps are registered in awake under the names
 * that on_trigger_enter schedules, so both must match.
 */
#include "player/GunCollider.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "player/AttackControls.h"

namespace hg {

void GunCollider::awake() {
    register_step("DisableGun", [this] { object().set_active(false); });
    register_step("DestroyMe", [this] {
        if (auto* glow = obj.get()) engine().destroy(*glow);
    });
    register_step("DisableHandAnim", [this] { show(handAnim, false); });
}

void GunCollider::start() {
    // The pickup shows only on the level it is set for.
    if (LevelToCome != Constants::Selected_Level) object().set_active(false);
}

void GunCollider::on_trigger_enter(engine::Collider& other) {
    engine::SceneObject& taker = other.object();
    if (!taker.compare_tag(Constants::BRASK_TAG_PLAYER)) return;
    // The glow is kept in obj so that DestroyMe can remove it three seconds later.
    if (HolyEffect)
        obj.reset(&engine().instantiate(*HolyEffect,
                                        taker.transform().position() + glm::vec3{0.0f, glow_rise, 0.0f}));
    show(Firingjoystick, true);
    // The lesson is skipped once the stored tutorial flag is 1.
    if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT &&
        Constants::Selected_Level == firing_lesson_level && PreferenceManager::getFiringTutorial() != 1) {
        show(handAnim, true);
        show(firingMsg, true);
        lock_attack_controls(firingTutorial, true);
    }
    schedule("DisableGun", hide_delay);
    schedule("DestroyMe", glow_lifetime);
    schedule("DisableHandAnim", hand_lifetime);
}

}  // namespace hg
