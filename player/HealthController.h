#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/BonusType.h"
#include "engine/AudioSource.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Animator;
}

namespace hg {

// Health of every fighter and bystander: applies hits, plays the hit and death reactions and
// decides what a death means for the inmate (the revive offer) and for a guard (its death event).
class HealthController : public engine::Component {
public:
    enum class ObjectType { ENEMY = 0, FURNITURE = 1, PLAYER = 2 };

    // Listeners of a death; each gets the dying object.
    class DeathEvent {
    public:
        using Listener = std::function<void(engine::SceneObject&)>;
        void add(Listener listener) { listeners_.push_back(std::move(listener)); }
        void clear() { listeners_.clear(); }
        void raise(engine::SceneObject& dying) const;

    private:
        std::vector<Listener> listeners_;
    };

    // A clip without a name is an unset one.
    engine::AudioClip hitSound, DeathSound, hitVoice;
    engine::AudioClip attackSound, attackSound2;
    engine::AudioClip footsteps;
    float health = 100.0f;
    float totalHealth = 100.0f;
    bool canGiveBonus = false;
    engine::Ref<engine::SceneObject> healthBar;
    // What carries the bar (its backing plate): hidden with the bar when the character dies.
    engine::Ref<engine::SceneObject> healthBarFrame;
    std::int32_t DeathType = 0;
    ObjectType characterType = ObjectType::ENEMY;
    DeathEvent onDeath;
    BonusType dropType = BonusType::NONE;
    std::int32_t dropValue = 0;

    float TotalHealth() const { return totalHealth; }

    void getHitWithDamage(float damage, int DeathT);
    // A silent kill from behind: the death counts as any other, but no hit or death is heard.
    void take_down();
    void ReviveNo();
    void playSound(const engine::AudioClip& clip);
    void playWalkSound();
    void playAttackSound();
    void stopWalkingSound() {}

    void awake() override;
    void start() override;

private:
    bool riot_tutorial_floor_holds() const;
    void apply_damage(float damage);
    void show_health_on_bar();
    void react_as_player();
    void react_as_enemy();
    void die_as_enemy();
    void raise_death();
    engine::Routine hit_reaction();
    engine::Animator* animator() const;
};

}  // namespace hg
