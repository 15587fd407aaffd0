/*
 * Turns contacts of a weapon's colliders into damage. Collision and trigger callbacks both lead to
 * touch, which drops everything while canHit is false. Past that gate, hit decides from the
 * wielder flags whether the blow counts, and remind_bystander makes a touched prisoner react.
 * Enabling the colliders does not set canHit, so a swing needs both.
 */
#include "player/WeaponCollisionCheck.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/BlowFeedback.h"
#include "player/HealthController.h"

namespace hg {

namespace {
constexpr double blood_seconds = 1.0;
constexpr double bystander_reminder_seconds = 0.5;
constexpr int bystander_struck_state = 3;
}  // namespace

void WeaponCollisionCheck::awake() {
    // The name must match the one remind_bystander passes to schedule.
    register_step("ChangeState", [this] { ChangeState(); });
}

void WeaponCollisionCheck::enableCollider() {
    for (auto* collider : object().get_components<engine::Collider>()) {
        collider->set_enabled(true);
        engine::Collider* wielder = self.get();
        // Keeps the weapon from striking the one who swings it; this is requested again at each
        // enabling, and skipped when the wielder's collider is missing or disabled.
        if (wielder && wielder->enabled()) engine().physics().ignore_collision(*collider, *wielder);
    }
}

void WeaponCollisionCheck::disableCollider() {
    for (auto* collider : object().get_components<engine::Collider>()) collider->set_enabled(false);
}

void WeaponCollisionCheck::on_collision_enter(const engine::Collision& collision) {
    if (!collision.collider) return;
    const glm::vec3 point =
        collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    touch(collision.collider->object(), point);
}

void WeaponCollisionCheck::on_trigger_enter(engine::Collider& other) {
    touch(other.object(), transform().position());
}

void WeaponCollisionCheck::touch(engine::SceneObject& touched, const glm::vec3& point) {
    if (!canHit) return;
    engine::log::info("{}", touched.name());
    hit(touched, point);
    // Runs whatever hit decided, so a prisoner who took no damage still reacts.
    if (touched.compare_tag(Constants::BRASK_TAG_INMATE)) remind_bystander(touched);
}

void WeaponCollisionCheck::hit(engine::SceneObject& touched, const glm::vec3& point) {
    auto* health = touched.get_component<HealthController>();
    if (!health) return;
    // Three cases: the player's weapon hurts whatever has health; another wielder's weapon hurts
    // the player only while enemyAttack is set, and anything else only while isDownAnnim is set.
    // The last case spills no blood.
    if (isPlayer) {
        spill_blood(point);
    } else if (touched.compare_tag(Constants::BRASK_TAG_PLAYER)) {
        if (!enemyAttack) return;
        spill_blood(point);
    } else if (!isDownAnnim) {
        return;
    }
    health->getHitWithDamage(blow_damage(), melee_death_type);
    show_landed_blow(touched, wielder_position());
}

// The inmate's store weapon deals its own damage; every other blow the weapon's.
float WeaponCollisionCheck::blow_damage() const {
    // For example, a store_damage of 15 lands 15 when isPlayer is set and 9 when it is not; a
    // store_damage of 0 lands 9 either way.
    return isPlayer && store_damage > 0.0f ? store_damage : melee_damage;
}

glm::vec3 WeaponCollisionCheck::wielder_position() const {
    const engine::Collider* wielder = self.get();
    // Without a wielder collider, the top of the weapon's own hierarchy stands in for the
    // attacker's position.
    return wielder ? wielder->transform().position() : object().root().transform().position();
}

void WeaponCollisionCheck::spill_blood(const glm::vec3& point) {
    if (!bloodSplat) return;
    engine::SceneObject& blood = engine().instantiate(*bloodSplat, point);
    engine().destroy_after(blood, blood_seconds);
}

// A struck prisoner cowers for a moment; only the latest one is told to stand up again.
void WeaponCollisionCheck::remind_bystander(engine::SceneObject& touched) {
    auto* anim = touched.get_component<engine::Animator>();
    if (!anim) return;
    anim->set_integer("State", bystander_struck_state);
    inamteAnim.reset(anim);
    schedule("ChangeState", bystander_reminder_seconds);
}

void WeaponCollisionCheck::ChangeState() {
    // Half a second has passed since the blow, so the animator may be gone by now.
    if (auto* anim = inamteAnim.get()) anim->set_integer("State", 0);
}

}  // namespace hg
