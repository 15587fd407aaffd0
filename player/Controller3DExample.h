#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg::engine {
class Animator;
class AudioSource;
class CharacterController;
class Image;
class Stick;
}  // namespace hg::engine

namespace hg {

class AttackAnimationEventReciever;
class FireController;
class WeaponCollisionCheck;

// The inmate's controller: turns the two sticks into facing, the gun and the locomotion
// parameters of its animator, and runs the attack state machine. It never moves the body; the
// locomotion states do, by their root motion.
//
// It must sit on the object of the inmate's Animator (with the AttackAnimationEventReciever),
// since animation events reach only that object's components; every attack state has to call
// its end handler, or the inmate stays frozen.
//
// Content sets: `footsteps`, `playerjoystick`, `playerAnim` (else the object's own Animator),
// `runThreshold` (if not 1), `weapons` (store order, item 1 first, hidden), `SuperMoveBar`,
// `Gun`, `fireControl`, `DummyEnemy1` and `dummyEnemyAnim1`, `SpecialSneakCamera`,
// `NormalCamera`, `HudItems`, `knife`, `bloodSplat`, `SneakButton`, `StandButton`,
// `SneakParent`, `PunchButton`, `KickButton`, `HandAnim`, `PunchAnim`, `SneakHandANim`,
// `purchaseSneak`, `failPurchase`. Every one may be left unset; what needs it is skipped.
// The camera that the sticks are relative to is the object tagged "MainCamera". The HUD's
// controls call the handlers below; each also answers the message of its own name.
class Controller3DExample : public engine::Component {
public:
    static constexpr float fire_dead_zone = 0.2f;
    static constexpr float walk_threshold = 0.4f;
    static constexpr float translate_per_stick = 6.0f;
    static constexpr double click_cooldown = 0.7;
    static constexpr double sneak_attack_delay = 0.4;
    static constexpr double special_sneak_end_delay = 0.2;
    static constexpr double attacking_update_delay = 1.0;
    static constexpr double super_move_refill_wait = 0.1;
    static constexpr float super_move_refill_step = 0.01f;
    static constexpr double blood_lifetime = 2.0;

    engine::Ref<engine::AudioSource> footsteps;
    engine::Ref<engine::Stick> playerjoystick;
    engine::Ref<engine::CharacterController> _characterController;
    engine::Ref<engine::Animator> playerAnim;
    float runThreshold = 1.0f;
    bool isDead = false;
    std::vector<engine::Ref<WeaponCollisionCheck>> weapons;
    engine::Ref<engine::Image> SuperMoveBar;
    engine::Ref<engine::SceneObject> Gun;
    engine::Ref<FireController> fireControl;
    engine::Ref<engine::SceneObject> DummyEnemy1;
    engine::Ref<engine::Animator> dummyEnemyAnim1;
    engine::Ref<engine::SceneObject> SpecialSneakCamera;
    engine::Ref<engine::SceneObject> NormalCamera;
    engine::Ref<engine::SceneObject> HudItems;
    engine::Ref<engine::SceneObject> knife;
    const engine::Template* bloodSplat = nullptr;
    engine::Ref<engine::SceneObject> weaponInHand;
    engine::Ref<engine::SceneObject> SneakButton;
    engine::Ref<engine::SceneObject> StandButton;
    engine::Ref<engine::SceneObject> SneakParent;
    engine::Ref<engine::SceneObject> PunchButton;
    engine::Ref<engine::SceneObject> KickButton;
    engine::Ref<engine::SceneObject> HandAnim;
    engine::Ref<engine::SceneObject> PunchAnim;
    engine::Ref<engine::SceneObject> SneakHandANim;
    engine::Ref<engine::SceneObject> purchaseSneak;
    engine::Ref<engine::SceneObject> failPurchase;
    bool canclick = true;
    bool once = true;
    bool once2 = true;
    bool ifSneakMode = false;
    bool isAttacking = false;
    bool isPurchaseSneak = false;

    void awake() override;
    void start() override;
    void update() override;

    // Controls.
    void OnAtackStart();
    void OnKickAtackStart();
    void OnDownDefenseStart();
    void OnSuperMoveStart();
    void OnSpecailSneakStart();
    void OnSneakMode();
    void onRunTimeSneak();
    void StartSneakAttack();
    void DummyMethod();

    // Animation events.
    void OnAtackEnd();
    void OnKickAtackEnd();
    void OnDownDefenseEnd();
    void OnSuperMoveEnd();
    void OnSpecialSneakEnd();
    void OnRunTimeSneakAtackEnd();
    void UpdateAttackStateMachine();
    void playStabbingSound();

    void EnableHandWeapon();
    void DisableHandWeapon();

private:
    void take_weapon_in_hand();
    AttackAnimationEventReciever* event_receiver() const;
    void aim_gun(float firing_x, float firing_y);
    void drive_locomotion(float horizontal, float vertical);
    void face(const glm::vec3& input);
    glm::vec3 world_direction(const glm::vec3& input) const;
    engine::Routine turn_toward(glm::vec3 direction);
    void start_attack(int attack_type);
    void end_attack();
    bool take_click();
    engine::Routine click_cooldown_routine();
    engine::Routine refill_super_move();
    void set_bar(float fill);
    void run_punch_tutorial_hook(bool needs_riot_level_one);
    void run_sneak_tutorial_hook();
    void release_movement_stick();
    void start_special_sneak_kill();

    engine::Ref<engine::SceneObject> camera_;
    engine::RoutineHandle turn_;
};

}  // namespace hg
