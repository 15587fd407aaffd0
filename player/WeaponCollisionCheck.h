#pragma once

#include <glm/vec3.hpp>

#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg::engine {
class Animator;
class Collider;
}  // namespace hg::engine

namespace hg {

// A weapon's hit detector (a hand weapon, a leg, a guard's baton): harmless outside the
// swing's window, it turns a touch inside the window into a hit on whatever has health.
class WeaponCollisionCheck : public engine::Component {
public:
    static constexpr float melee_damage = 9.0f;
    static constexpr int melee_death_type = 1;

    float totalHitDamage = 10.0f;
    float hitDamage = 10.0f;
    engine::Ref<engine::Collider> self;
    bool canHit = false;
    const engine::Template* bloodSplat = nullptr;
    bool isPlayer = false;
    bool enemyAttack = false;
    bool isDownAnnim = false;
    engine::Ref<engine::Animator> inamteAnim;
    // What a blow of the inmate's store weapon lands; 0 for the fixed melee amount of every
    // other weapon. `hitDamage` stays the nominal value other components adjust.
    float store_damage = 0.0f;

    void enableCollider();
    void disableCollider();
    void SetIsPlayer(bool value) { isPlayer = value; }
    void SetIsDownAnim(bool value) { isDownAnnim = value; }
    void setEnemyAttack(bool value) { enemyAttack = value; }

    void awake() override;
    void on_collision_enter(const engine::Collision& collision) override;
    // A trigger weapon reports no contact points; the blood goes where the weapon is.
    void on_trigger_enter(engine::Collider& other) override;

private:
    void touch(engine::SceneObject& touched, const glm::vec3& point);
    void hit(engine::SceneObject& touched, const glm::vec3& point);
    void spill_blood(const glm::vec3& point);
    float blow_damage() const;
    glm::vec3 wielder_position() const;
    void remind_bystander(engine::SceneObject& touched);
    void ChangeState();
};

}  // namespace hg
