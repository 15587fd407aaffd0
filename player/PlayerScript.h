#pragma once

#include <glm/vec3.hpp>

#include "core/SharedState.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "player/LevelHud.h"
#include "player/LevelStopwatch.h"

namespace hg::engine {
class AudioSource;
class NavMeshAgent;
}  // namespace hg::engine

namespace hg {

class MouseLook;
class Radar;

// The older player of the vehicle levels: the dead flag the spawned enemies read, the game-over
// event the HUD listens to, a timed shield, the gun show and hide steps, the radar and the
// scripted turn of the look control (the aiming control on the player or under it).
class PlayerScript : public engine::Component {
public:
    static constexpr float DEATH_TWEEN_TIME = 1.0f;
    static constexpr float SHIELD_OFFSET_TIME = 5.0f;
    static constexpr float SHIELD_TWEEN_TIME = 2.0f;
    static inline PlainEvent& OnShieldDisaled = shared_state.PlayerScript_OnShieldDisaled;
    static inline PlainEvent& OnGameOver = shared_state.PlayerScript_OnGameOver;

    // The level's stopwatch, started when the guns show; the result screen stops it.
    engine::Ref<LevelStopwatch> timer;
    float shieldTime = 5.0f;
    engine::Ref<LevelHud> hudScript;
    engine::Ref<engine::SceneObject> guns;
    engine::Ref<engine::SceneObject> shield;
    engine::Ref<engine::SceneObject> HUDItems;
    engine::Ref<engine::SceneObject> GameItems;
    engine::Ref<engine::AudioSource> completeSound;
    float offsetForShake = -1.0f;
    bool isDead = false;
    engine::Ref<engine::NavMeshAgent> self;
    bool isShieldEnabled = false;
    bool isHitSpriteAnimating = false;
    float hitTweenTime = 0.1f;
    // Switched on when play starts.
    engine::Ref<Radar> radar;

    bool isPlayerDead() const { return isDead; }
    void setDamage(float damage);
    void gameoverFunctionality();
    void enableShield();
    void showGuns();
    void hideGuns();
    void updatePlayerDetails();
    // Puts the cash collected in the level, and the coins when the HUD shows them, on the HUD.
    void updateHUD();
    void directStart(const glm::vec3& position);
    // Turns the look control to face the enemy, holding it still until the turn is over.
    void seeAtEnemy(const engine::SceneObject& enemy);
    void onSeeAtEnemyEnd();
    void loadLoadingScene();
    void CalculateEnemyDirection();

    void start() override;
    void update() override;

private:
    engine::Routine hit_effect();
    engine::Routine shield_lifetime();
    engine::Routine spin_shield();
    void show(const engine::Ref<engine::SceneObject>& target, bool shown);

    engine::Ref<MouseLook> look_;
    engine::RoutineHandle hit_effect_;
    engine::RoutineHandle spin_;
};

}  // namespace hg
