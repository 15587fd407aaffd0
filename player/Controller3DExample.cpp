/*
 * Turns the two sticks, the button handlers and the animation events into animator parameters,
 * shown or hidden objects and shared flags in Constants. Each frame the firing stick is handled
 * first and the movement stick second, unless an attack is running or the inmate is dead. An
 * attack handler sets isAttacking, which stops that per-frame work until an end handler clears it.
 * Effects that outlast one call run as routines (turning, click cooldown, bar refill) or as steps
 * scheduled under the names registered in awake.
 */
#include "player/Controller3DExample.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stick.h"
#include "player/AttackAnimationEventReciever.h"
#include "player/FireController.h"
#include "player/WeaponCollisionCheck.h"

namespace hg {

namespace {

// Values for the animator's AttackType integer. They must agree with the conditions in the
// animator's own state machine, so changing a number here alone breaks that attack.
constexpr int punch = 0;
constexpr int kick = 1;
constexpr int down_defense = 2;
constexpr int super_move = 3;
constexpr int sneak_kick = 6;
constexpr int bought_sneak_attack = 7;
constexpr int knife_sneak_kill = 8;
constexpr int special_sneak_kill = 9;

// Below this squared distance between the wanted and the actual forward the turn is done.
constexpr float turned_enough = 0.2f;

// Level numbers alone are ambiguous between game modes, so both the mode and the level must match.
bool riot_level(int level) {
    return Constants::SelectedGameMode == Constants::GAME_MODE::RIOT && Constants::Selected_Level == level;
}

}  // namespace

void Controller3DExample::awake() {
    if (!playerAnim) playerAnim = object().get_component<engine::Animator>();
    // The strings are the names by which animation events and other senders reach these methods,
    // so they must keep this exact spelling even where it looks odd.
    const std::pair<const char*, void (Controller3DExample::*)()> handlers[] = {
        {"OnAtackStart", &Controller3DExample::OnAtackStart},
        {"OnKickAtackStart", &Controller3DExample::OnKickAtackStart},
        {"OnDownDefenseStart", &Controller3DExample::OnDownDefenseStart},
        {"OnSuperMoveStart", &Controller3DExample::OnSuperMoveStart},
        {"OnSpecailSneakStart", &Controller3DExample::OnSpecailSneakStart},
        {"OnSneakMode", &Controller3DExample::OnSneakMode},
        {"onRunTimeSneak", &Controller3DExample::onRunTimeSneak},
        {"StartSneakAttack", &Controller3DExample::StartSneakAttack},
        {"DummyMethod", &Controller3DExample::DummyMethod},
        {"OnAtackEnd", &Controller3DExample::OnAtackEnd},
        {"OnKickAtackEnd", &Controller3DExample::OnKickAtackEnd},
        {"OnDownDefenseEnd", &Controller3DExample::OnDownDefenseEnd},
        {"OnSuperMoveEnd", &Controller3DExample::OnSuperMoveEnd},
        {"OnSpecialSneakEnd", &Controller3DExample::OnSpecialSneakEnd},
        {"OnRunTimeSneakAtackEnd", &Controller3DExample::OnRunTimeSneakAtackEnd},
        {"UpdateAttackStateMachine", &Controller3DExample::UpdateAttackStateMachine},
        {"playStabbingSound", &Controller3DExample::playStabbingSound},
        {"EnableHandWeapon", &Controller3DExample::EnableHandWeapon},
        {"DisableHandWeapon", &Controller3DExample::DisableHandWeapon},
    };
    // The member pointer is captured by value, because the table is gone once awake returns while
    // the callbacks live on.
    for (auto [name, handler] : handlers) register_message(name, [this, handler] { (this->*handler)(); });
    // These three are also started with a delay through schedule(), which finds them by step name
    // rather than by message name.
    register_step("StartSneakAttack", [this] { StartSneakAttack(); });
    register_step("OnRunTimeSneakAtackEnd", [this] { OnRunTimeSneakAtackEnd(); });
    register_step("UpdateAttackStateMachine", [this] { UpdateAttackStateMachine(); });
    take_weapon_in_hand();
}

void Controller3DExample::start() {
    _characterController = object().get_component<engine::CharacterController>();
    camera_ = engine().find_with_tag("MainCamera");
}

// Item numbers start at 1 and the list at 0: item 3 takes weapons[2], while item 0 gives index -1
// and ends in the warning. A retry with a promoted weapon overrides the equipped item. On the
// warning path neither weaponInHand nor the receiver is changed.
void Controller3DExample::take_weapon_in_hand() {
    std::int64_t item = PreferenceManager::getItemEquipped();
    if (Constants::retryWithPromoTank && Constants::discountedWeaponInfo)
        item = Constants::discountedWeaponInfo->id;
    const std::int64_t index = item - 1;
    if (index < 0 || index >= static_cast<std::int64_t>(weapons.size()) ||
        !weapons[static_cast<std::size_t>(index)]) {
        engine::log::warn("no hand weapon for store item {} ({} weapons)", item, weapons.size());
        return;
    }
    WeaponCollisionCheck* chosen = weapons[static_cast<std::size_t>(index)].get();
    // DisableHandWeapon later reads the weapon back from the receiver, so both have to name the
    // same one.
    if (auto* receiver = event_receiver()) receiver->weapon = chosen;
    chosen->object().set_active(true);
    weaponInHand = &chosen->object();
}

// Prefers a receiver on this object and searches the children only when there is none.
AttackAnimationEventReciever* Controller3DExample::event_receiver() const {
    if (auto* own = object().get_component<AttackAnimationEventReciever>()) return own;
    return object().get_component_in_children<AttackAnimationEventReciever>(true);
}

void Controller3DExample::update() {
    if (isAttacking || isDead) return;
    const engine::Input& input = engine().input();
    aim_gun(input.axis("FiringX"), input.axis("FiringY"));
    drive_locomotion(input.axis("Horizontal"), input.axis("Vertical"));
}

// The dead zone is tested per axis, not on the stick's length: (0.15, 0.15) counts as idle
// although it is 0.21 long, while (0.25, 0) fires.
void Controller3DExample::aim_gun(float firing_x, float firing_y) {
    auto* anim = playerAnim.get();
    if (std::abs(firing_x) < fire_dead_zone && std::abs(firing_y) < fire_dead_zone) {
        // Must be cleared before EnableHandWeapon, which returns at once while this flag is set;
        // the hand weapon would otherwise stay hidden.
        Constants::playerHasGun = false;
        if (anim) anim->set_bool("Fire", false);
        EnableHandWeapon();
        show(Gun, false);
        return;
    }
    DisableHandWeapon();
    Constants::playerHasGun = true;
    show(Gun, true);
    if (anim && !anim->get_bool("Fire")) anim->set_bool("Fire", true);
    // Called on every frame the stick is held out; nothing here paces the shots.
    if (auto* gun = fireControl.get()) gun->fireBullets();
    face({firing_x, 0.0f, firing_y});
}

// Comes after aim_gun, so with both sticks held out the movement direction replaces the firing
// direction.
void Controller3DExample::drive_locomotion(float horizontal, float vertical) {
    const glm::vec3 movement{horizontal, 0.0f, vertical};
    // Facing a zero vector changes nothing, so a standing inmate keeps facing where it fires.
    face(movement);
    const float length = glm::length(movement);
    auto* anim = playerAnim.get();
    if (length > runThreshold) {
        if (anim) anim->set_integer("State", 1);
    } else {
        if (auto* steps = footsteps.get()) steps->stop();
        if (anim) anim->set_integer("State", 0);
    }
    const bool below_walk = length > 0.0f && length < walk_threshold;
    // Below the walk threshold the value is forced to 0, above it grows with the stick: 0.3 gives
    // 0, 0.5 gives 3 and 1.0 gives 6.
    if (anim) anim->set_float("Translate", below_walk ? 0.0f : translate_per_stick * length);
}

// The old turn is stopped first, or two routines would set the rotation to different targets on
// alternate resumes.
void Controller3DExample::face(const glm::vec3& input) {
    stop_routine(turn_);
    turn_ = start_routine(turn_toward(world_direction(input)));
}

// Rotates the stick into the camera's frame, flattens it and restores unit length, so a camera
// tilted downwards does not weaken the input. With the camera yawed 90 degrees about y, stick (0,
// 0, 1) becomes (1, 0, 0). Without a camera the stick is read in world axes. The near-zero test
// keeps normalize from dividing by zero.
glm::vec3 Controller3DExample::world_direction(const glm::vec3& input) const {
    glm::vec3 direction = input;
    if (auto* camera = camera_.get()) direction = camera->transform().rotation() * input;
    direction.y = 0.0f;
    if (glm::length(direction) < 1e-6f) return glm::vec3{0.0f};
    return glm::normalize(direction);
}

// The direction is taken by value because the routine outlives the caller's temporary. It must be
// zero or of unit length, as quatLookAt expects a normalized vector.
engine::Routine Controller3DExample::turn_toward(glm::vec3 direction) {
    if (direction == glm::vec3{0.0f}) co_return;
    // quatLookAt looks down -z; the inmate's forward is +z.
    const glm::quat target = glm::quatLookAt(-direction, glm::vec3{0.0f, 1.0f, 0.0f});
    transform().set_rotation(target);
    co_await engine::next_frame();
    // For unit vectors the squared distance is 2 - 2cos(angle), so 0.2 is reached at about 26
    // degrees. The rotation is set in full each time; the loop only repeats it if the body is
    // still turned away a frame later.
    while (glm::dot(direction - transform().forward(), direction - transform().forward()) > turned_enough) {
        transform().set_rotation(target);
        co_await engine::next_frame();
    }
}

// aim_gun calls this on every idle frame, so the sneakAttackStart test is what keeps the weapon
// hidden during the special kill once the sticks work again.
void Controller3DExample::EnableHandWeapon() {
    if (Constants::playerHasGun) return;
    if (Constants::sneakAttackStart) {
        DisableHandWeapon();
        return;
    }
    show(weaponInHand, true);
}

// Refreshes weaponInHand from the receiver first, so a weapon changed there is the one hidden now
// and shown again later. With no receiver or no weapon in it, the last known one is used.
void Controller3DExample::DisableHandWeapon() {
    if (auto* receiver = event_receiver())
        if (auto* held = receiver->weapon.get()) weaponInHand = &held->object();
    show(weaponInHand, false);
}

// Copies the flag as it is when this runs, which matters for the delayed call: if a new attack has
// begun by then, it writes true and does not cut that attack off.
void Controller3DExample::UpdateAttackStateMachine() {
    if (auto* anim = playerAnim.get()) anim->set_bool("Attacking", isAttacking);
}

void Controller3DExample::start_attack(int attack_type) {
    isAttacking = true;
    UpdateAttackStateMachine();
    if (auto* anim = playerAnim.get()) anim->set_integer("AttackType", attack_type);
}

// AttackType keeps its last value; only Attacking and AttackVal are reset.
void Controller3DExample::end_attack() {
    isAttacking = false;
    UpdateAttackStateMachine();
    if (auto* anim = playerAnim.get()) anim->set_float("AttackVal", 0.0f);
}

void Controller3DExample::OnAtackStart() {
    // A punch during the super move would overwrite its AttackType; OnSuperMoveEnd lifts the
    // block.
    if (Constants::isSuperMovePressed) return;
    run_punch_tutorial_hook(false);
    start_attack(punch);
}

void Controller3DExample::OnKickAtackStart() {
    if (Constants::isSuperMovePressed) return;
    start_attack(ifSneakMode ? sneak_kick : kick);
}

void Controller3DExample::OnDownDefenseStart() { start_attack(down_defense); }

void Controller3DExample::OnSpecailSneakStart() {
    if (Constants::isSneakMode != 0) return;
    start_attack(knife_sneak_kill);
}

void Controller3DExample::OnAtackEnd() { end_attack(); }
void Controller3DExample::OnKickAtackEnd() { end_attack(); }
void Controller3DExample::OnDownDefenseEnd() { end_attack(); }

void Controller3DExample::OnSpecialSneakEnd() {
    if (Constants::isSneakMode == 0) end_attack();
}

// Reached both by its message and by the step scheduled in start_special_sneak_kill. It does
// nothing until a purchase has set isPurchaseSneak.
void Controller3DExample::OnRunTimeSneakAtackEnd() {
    if (isPurchaseSneak) end_attack();
}

// Two flags with different lifetimes: isSupermoveEnabled stays false until the bar has refilled
// and blocks another super move, while isSuperMovePressed blocks punch and kick only until
// OnSuperMoveEnd.
void Controller3DExample::OnSuperMoveStart() {
    if (!Constants::isSupermoveEnabled) return;
    isAttacking = true;
    Constants::isSupermoveEnabled = false;
    Constants::isSuperMovePressed = true;
    set_bar(0.0f);
    start_attack(super_move);
    show(HandAnim, false);
    show(SneakParent, true);
    show(PunchButton, true);
    show(KickButton, true);
    start_routine(refill_super_move());
}

// Starts with the press, not with the end of the move, so the move's own duration counts towards
// the refill.
engine::Routine Controller3DExample::refill_super_move() {
    // Counted in whole steps so the bar always takes 101 waits, about 10.1 s.
    const int steps = static_cast<int>(std::lround(1.0f / super_move_refill_step));
    // Both ends are included: step 0 shows an empty bar, step 37 shows 0.37 and step 100 a full
    // one.
    for (int step = 0; step <= steps; ++step) {
        set_bar(static_cast<float>(step) * super_move_refill_step);
        co_await engine::wait_seconds(super_move_refill_wait);
    }
    set_bar(1.0f);
    // Set only after the last wait, since this flag is what lets OnSuperMoveStart run again.
    Constants::isSupermoveEnabled = true;
}

void Controller3DExample::set_bar(float fill) {
    if (auto* bar = SuperMoveBar.get()) bar->fill_amount = fill;
}

// Clears isAttacking at once, so the sticks respond on the next update, but lets the animator's
// Attacking parameter follow one second later.
void Controller3DExample::OnSuperMoveEnd() {
    isAttacking = false;
    schedule("UpdateAttackStateMachine", attacking_update_delay);
    if (auto* anim = playerAnim.get()) anim->set_float("AttackVal", 0.0f);
    Constants::isSuperMovePressed = false;
}

// One gate for several buttons: the first caller gets true and closes it for 0.7 seconds; calls in
// between get false and must do nothing.
bool Controller3DExample::take_click() {
    if (!canclick) return false;
    canclick = false;
    start_routine(click_cooldown_routine());
    return true;
}

engine::Routine Controller3DExample::click_cooldown_routine() {
    co_await engine::wait_seconds(click_cooldown);
    canclick = true;
}

// Has no effect but to use up the click, which holds back the sneak controls for the cooldown.
void Controller3DExample::DummyMethod() { take_click(); }

void Controller3DExample::OnSneakMode() {
    if (!take_click()) return;
    run_sneak_tutorial_hook();
    auto* anim = playerAnim.get();
    // The animator's value decides when there is an animator; ifSneakMode stands in without one.
    // From standing, SneakMode 0 becomes 1, and isSneakMode and ifSneakMode are set to match.
    const bool sneaking = anim ? anim->get_float("SneakMode") != 0.0f : ifSneakMode;
    Constants::isSneakMode = sneaking ? 0 : 1;
    if (anim) anim->set_float("SneakMode", sneaking ? 0.0f : 1.0f);
    show(SneakButton, !sneaking);
    show(StandButton, sneaking);
    ifSneakMode = !sneaking;
}

void Controller3DExample::release_movement_stick() {
    if (auto* stick = playerjoystick.get()) {
        stick->reset();
        stick->enable();
    }
}

// Runs once, and only when both the stored riot level and the level being played are 2. If
// SneakHandANim is unset it returns early and once2 is not used up.
void Controller3DExample::run_sneak_tutorial_hook() {
    if (!once2 || !SneakHandANim || PreferenceManager::getRiotLevel() != 2 || !riot_level(2)) return;
    show(SneakHandANim, false);
    show(SneakParent, false);
    release_movement_stick();
    show(PunchAnim, true);
    Constants::isSneakPressedFirstTime = true;
    once2 = false;
}

// A punch passes false and needs only riot level 1 to be selected; the bought sneak attack passes
// true and also needs the stored riot level to be 1. Both share `once`, so whichever comes first
// ends the hint.
void Controller3DExample::run_punch_tutorial_hook(bool needs_riot_level_one) {
    if (!once || !PunchAnim || !riot_level(1)) return;
    if (needs_riot_level_one && PreferenceManager::getRiotLevel() != 1) return;
    show(PunchAnim, false);
    release_movement_stick();
    once = false;
}

void Controller3DExample::onRunTimeSneak() {
    const int coins = PreferenceManager::getPlayerCoins();
    engine::log::info("PlayerCoins=={}", coins);
    // One attack costs one coin: a balance of 1 is stored as 0 and goes on, a balance of 0 shows
    // the failure panel instead.
    if (coins <= 0) {
        show(purchaseSneak, false);
        show(failPurchase, true);
        return;
    }
    PreferenceManager::setPlayerCoins(coins - 1);
    isPurchaseSneak = true;
    show(purchaseSneak, false);
    engine().time().set_time_scale(1.0f);
    if (!canclick) return;
    run_punch_tutorial_hook(true);
    show(PunchAnim, false);
    // Closed without the cooldown routine; StartSneakAttack opens it again 0.4 seconds later, so
    // that step must run or the sneak controls stay blocked.
    canclick = false;
    schedule("StartSneakAttack", sneak_attack_delay);
}

void Controller3DExample::StartSneakAttack() {
    isAttacking = true;
    UpdateAttackStateMachine();
    if (ifSneakMode && Constants::isSpecialSneakAttack) {
        start_special_sneak_kill();
    } else if (ifSneakMode) {
        if (auto* anim = playerAnim.get()) anim->set_integer("AttackType", bought_sneak_attack);
    }
    canclick = true;
}

// The dummy victim's own events drop the reward and give back the cameras, the HUD and the
// weapon; the zone behind the guard removes the real one.
void Controller3DExample::start_special_sneak_kill() {
    Constants::killedBySpecialSneak = true;
    // Set before the weapon is hidden and still needed after isAttacking clears, because
    // EnableHandWeapon checks it every idle frame.
    Constants::sneakAttackStart = true;
    if (auto* stick = playerjoystick.get()) stick->reset();
    DisableHandWeapon();
    show(HudItems, false);
    show(NormalCamera, false);
    show(SpecialSneakCamera, true);
    if (auto* anim = playerAnim.get()) anim->set_integer("AttackType", special_sneak_kill);
    show(DummyEnemy1, true);
    if (auto* victim = dummyEnemyAnim1.get()) victim->set_bool("Death", true);
    // The attack state is released by this timer after 0.2 seconds, without waiting for an
    // animation event.
    schedule("OnRunTimeSneakAtackEnd", special_sneak_end_delay);
}

void Controller3DExample::playStabbingSound() {
    auto* sounds = SoundManager::GetInstance();
    // Without a sound manager the blood is skipped too, not just the sounds.
    if (!sounds) return;
    sounds->Play(SoundManager::Sound::StabbingSound);
    sounds->Play(SoundManager::Sound::HitEffect);
    auto* blade = knife.get();
    if (!bloodSplat || !blade) return;
    auto& blood = engine().instantiate(*bloodSplat, blade->transform().position());
    engine().destroy_after(blood, blood_lifetime);
}

}  // namespace hg
