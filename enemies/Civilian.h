/*
 * Holds the state of the escorted partner, part of which the level set-up writes from outside
 * (isEscapeLevel, isKeyLevel, safeArea), while the overridden engine callbacks and the private
 * steps act on it.
 */
#pragma once

#include "engine/SceneObject.h"
#include "player/EscapePartner.h"

namespace hg::engine {
class Animator;
class AudioSource;
class Collider;
class NavMeshAgent;
}  // namespace hg::engine

namespace hg {

class LevelHud;

// The inmate's partner on escape levels: follows her target, takes hits, and wins the level
// by walking to safety.
class Civilian : public EscapePartner {
public:
    static constexpr float tough_total_health = 10.0f;
    static constexpr float tough_health = 20.0f;
    static constexpr float arrived_distance = 2.0f;

    engine::Ref<engine::AudioSource> hitSound, DeathSound;
    engine::Ref<engine::NavMeshAgent> self;
    // EnemySpawnManager::place_escape_point sets this together with safeArea, and only on levels
    // whose definition is an escape level.
    bool isEscapeLevel = false;
    // Set for every level that has a first objective point, so it is also true where that point
    // holds a grenade or a weapon instead of a key.
    bool isKeyLevel = false;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> safeArea;
    bool checkPointReached = false;
    bool firsttime = true;
    bool killed = true;
    float totalHealth = 6.0f;
    float health = 6.0f;
    engine::Ref<engine::SceneObject> healthBar;
    float damping = 2.0f;

    void reachSafeArea() override;

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    bool is_following() const;
    void follow_target();
    void show_health();
    void take_hit();
    void die();
    void set_state(int state);
    void enable_agent();
    LevelHud* hud() const;
};

}  // namespace hg
