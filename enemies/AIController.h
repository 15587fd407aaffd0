#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/GuardState.h"

namespace hg::engine {
class Animator;
class NavMeshAgent;
}  // namespace hg::engine

namespace hg {

class EnemyPetrol;
class FireController;

// A guard's decision maker: each frame it stays home, chases its target, closes in, attacks or
// dodges; its attack loop fires the attack triggers; each physics step in riot levels it looks
// for the player along its sight rays.
//
// It must sit on the guard's root with the Animator, whose events call `OnAttackStart`,
// `OnAttackEnd`, `DisbaleFire` and `PlayerIsNear` by name. Content sets `Anim` (else the
// object's own Animator), the thresholds, `type`, `SmartEnemy`, `isNormalEnemy`,
// `RayCastPositions`, `lineofsight` and, for gun guards, `fireController`.
class AIController : public GuardState {
public:
    enum class animationType { punch = 0, stick = 1, taser = 2, random = 3, gun = 4 };

    static constexpr int decision_every = 10;
    static constexpr int sight_every = 25;
    static constexpr float aimed_ray_length = 60.0f;
    static constexpr float forward_ray_length = 50.0f;
    static constexpr double gun_burst_seconds = 1.5;
    static constexpr double dodge_lock_seconds = 1.0;
    static constexpr float longest_attack_pause = 3.0f;
    static constexpr float far_speed = 4.0f;
    static constexpr float far_acceleration = 8.0f;
    static constexpr float close_speed = 1.0f;

    engine::Ref<engine::NavMeshAgent> agent;
    glm::vec3 defaultLocation{0.0f};
    glm::vec3 prevLocation{0.0f};
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::SceneObject> player;
    bool isNormalEnemy = false;
    float AttackThreshold = 2.0f;
    float runThreshold = 4.0f;
    float movementThreshold = 1.0f;
    bool isDead = false;
    std::string Target_Tag;
    std::string PrimaryTarget_Tag;
    bool isEnabled = false;
    animationType type = animationType::punch;
    bool SmartEnemy = false;
    float SneakThreshHold = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> RayCastPositions;
    bool isAlert = false;
    engine::Ref<FireController> fireController;
    engine::Ref<EnemyPetrol> enemyPetrolController;
    float distance = 0.0f;
    std::optional<engine::RaycastHit> hit;
    int rayCastInterval = 0;
    int rayCastInterval2 = 0;
    engine::Ref<engine::SceneObject> lineofsight;
    float minimumDistance = 0.0f;
    float maximumDistance = 14.5f;
    float minimumDistanceScale = 0.005f;
    float maximumDistanceScale = 1.0f;
    bool isDadge = true;
    int interval = 0;
    bool isAttacking = false;
    int attackID = 0;
    // Our characters stand with their feet at their origin; the aimed ray looks this much higher.
    float sight_aim_height = 1.0f;

    // Turns by spherical interpolation toward `point`, by twice the frame time.
    static void turn_toward(engine::Transform& turning, const glm::vec3& point);

    engine::Routine RandomAttack();
    void stopRandomAttack();
    void MoveToDefaultLocation();
    void OnAttackStart() { isAttacking = true; }
    void OnAttackEnd() { isAttacking = false; }
    void DisbaleFire();
    void PlayerIsNear();

    void awake() override;
    void on_enable() override;
    void start() override;
    void update() override;
    void fixed_update() override;

private:
    engine::Routine start_up();
    engine::Routine dodge();
    void retarget();
    void chase_step();
    void take_stance(float target_distance);
    void give_up();
    void pursue(float target_distance, float moved);
    void decide_attack(float target_distance, float moved);
    void stop_attacking();
    void fire_attack_trigger();
    void look_for_player();
    void cast_aimed_ray();
    void cast_forward_ray();
    std::optional<engine::RaycastHit> cast_sight_ray(const glm::vec3& direction, float length);
    void set_cone_length(float hit_distance);
    void colour_cone_alarmed();
    engine::SceneObject* eye_point();
    bool agent_ready() const;
    engine::Animator* animator() const;
    void set_float(std::string_view name, float value) const;
    void set_integer(std::string_view name, int value) const;
    void set_bool(std::string_view name, bool value) const;
    void set_trigger(std::string_view name) const;

    bool reported_no_eye_ = false;
    // Physics steps still to wait before the sight rays start counting.
    std::optional<int> sight_delay_;
};

}  // namespace hg
