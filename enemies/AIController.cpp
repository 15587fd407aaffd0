/*
 * Runs a guard through three loops that talk through shared flags. In riot mode `fixed_update`
 * casts sight rays, and a ray that meets the player sets `isAlert` and `isNeedToChase`. `update`
 * reads those, picks the target, and lets `chase_step` choose stance, retreat or pursuit, which
 * raises or clears `isAttacking`. The `RandomAttack` routine polls `isAttacking`, fires animator
 * triggers and, for guns, raises `isFiring`, which `update` turns into shots. `awake` must
 * register the routine and message names before anything starts or sends them by name.
 */
#include "enemies/AIController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "core/Methods.h"
#include "enemies/EnemyPetrol.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/VisionCone.h"
#include "engine/render/VisionFan.h"
#include "player/FireController.h"

namespace hg {

namespace {

constexpr const char* attack_loop = "RandomAttack";
constexpr int dodge_draws = 10;
constexpr int dodge_from = 6;
const glm::vec4 alarmed_cone{1.0f, 0.0f, 0.0f, 0.4f};
// Before its first sight step a guard waits a few steps that depend on where it stands, so that
// a crowd's rays spread over the physics steps instead of all falling on the same one.
int sight_delay(const glm::vec3& at) {
    // Positions fall into quarter-unit cells; floor keeps cells even across zero, so 1.3 gives 5
    // and -0.1 gives -1.
    const auto x = static_cast<std::int64_t>(std::floor(at.x * 4.0f));
    const auto z = static_cast<std::int64_t>(std::floor(at.z * 4.0f));
    // 64-bit arithmetic matters here: from cell 30 on, 7.5 units from the origin, the first
    // product no longer fits 32 bits.
    const std::int64_t mixed = (x * 73856093) ^ (z * 19349663);
    // The remainder of a negative number is negative in C++, so it is shifted and reduced again to
    // land in 0 to 24: -7 becomes 18.
    return static_cast<int>(((mixed % AIController::sight_every) + AIController::sight_every) %
                            AIController::sight_every);
}

}  // namespace

void AIController::awake() {
    register_routine(attack_loop, [this] { return RandomAttack(); });
    register_message("OnAttackStart", [this] { OnAttackStart(); });
    register_message("OnAttackEnd", [this] { OnAttackEnd(); });
    register_message("DisbaleFire", [this] { DisbaleFire(); });
    register_message("PlayerIsNear", [this] { PlayerIsNear(); });
}

void AIController::on_enable() { start_routine(attack_loop); }

void AIController::start() {
    if (!Anim) Anim = object().get_component<engine::Animator>();
    start_routine(start_up());
}

engine::Routine AIController::start_up() {
    Target_Tag = PrimaryTarget_Tag;
    if (!PrimaryTarget_Tag.empty()) player = engine().find_with_tag(PrimaryTarget_Tag);
    agent = object().get_component<engine::NavMeshAgent>();
    // Home is recorded before the agent can move the guard, because `give_up` sends it back here.
    // Setting `prevLocation` too keeps the first measured movement from counting from the world
    // origin.
    defaultLocation = prevLocation = transform().position();
    if (agent) agent->set_enabled(false);
    enemyPetrolController = object().get_component<EnemyPetrol>();
    co_await engine::next_physics_step();
    if (agent) agent->set_enabled(true);
    start_routine(attack_loop);
    set_float("Translate", 0.0f);
    set_integer("Move", 0);
}

void AIController::stopRandomAttack() { stop_routine(attack_loop); }

void AIController::update() {
    // Falls back to the player whenever no target is held, for instance when nothing carried the
    // primary tag at start-up.
    if (!player) player = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
    if (!PrimaryTarget_Tag.empty() && !hudOverride && isEnabled) {
        if (PrimaryTarget_Tag != Constants::BRASK_TAG_PLAYER) retarget();
        if (isNeedToChase) chase_step();
    }
    // Stands outside the chase conditions, so a burst already begun keeps firing until
    // `RandomAttack` clears `isFiring`, even if the chase is switched off meanwhile.
    if (isFiring && fireController) {
        fireController->object().set_active(true);
        fireController->enemyFiring();
    }
}

// A tie goes to the level's designated target.
void AIController::retarget() {
    engine::SceneObject* inmate = engine().find_with_tag(Constants::BRASK_TAG_PLAYER);
    engine::SceneObject* primary = engine().find_with_tag(PrimaryTarget_Tag);
    if (!inmate && !primary) return;
    const glm::vec3 here = transform().position();
    // If just one of the two exists, it is chosen whatever its distance.
    const bool inmate_closer =
        inmate && (!primary || glm::distance(here, inmate->transform().position()) <
                                   glm::distance(here, primary->transform().position()));
    Target_Tag = inmate_closer ? Constants::BRASK_TAG_PLAYER : PrimaryTarget_Tag;
    player = inmate_closer ? inmate : primary;
}

// With no target in the scene the guard simply stands where it is.
void AIController::chase_step() {
    if (!player) return;
    const glm::vec3 here = transform().position();
    const float target_distance = glm::distance(here, player->transform().position());
    // Movement since the previous chase step; `decide_attack` hands it to the animator as
    // "Translate" while the guard attacks.
    const float moved = glm::distance(here, prevLocation);
    prevLocation = here;
    distance = target_distance;
    take_stance(target_distance);
    // Distance ends the chase only for a guard that is not alert, and `pursue` makes it alert.
    // With a threshold of 4, a target first seen at 5 is ignored, but one that came to 3.9 is
    // still pursued at 10.
    if (target_distance > runThreshold && !isAlert)
        give_up();
    else
        pursue(target_distance, moved);
    ++interval;
}

void AIController::take_stance(float target_distance) {
    if (target_distance > SneakThreshHold) {
        set_bool("SneakMode", false);
        if (agent) {
            agent->acceleration = far_acceleration;
            agent->speed = far_speed;
        }
        // A guard firing from afar gets "Move" 1. Firing inside the threshold matches neither
        // branch, so stance and speed stay as they were.
        if (isFiring) set_integer("Move", 1);
    } else if (!isFiring) {
        set_bool("SneakMode", true);
        if (agent) agent->speed = close_speed;
    }
}

void AIController::give_up() {
    stop_attacking();
    MoveToDefaultLocation();
    set_float("Translate", 0.0f);
}

void AIController::pursue(float target_distance, float moved) {
    isAlert = true;
    if (agent_ready()) {
        agent->set_destination(player->transform().position());
        set_bool("IsAngry", false);
    }
    turn_toward(transform(), player->transform().position());
    // Turning and steering happen on every pursuing frame, but the attack choice only when
    // `interval` is a multiple of 10, so a dodge is not drawn anew each frame.
    if (interval % decision_every == 0) decide_attack(target_distance, moved);
}

void AIController::decide_attack(float target_distance, float moved) {
    if (target_distance > AttackThreshold) {
        stop_attacking();
        isAttacking = false;
        set_float("Translate", 1.0f);
    } else if (Constants::isAttackStart && SmartEnemy &&
               Methods::getRandomNumber(dodge_draws) >= dodge_from) {
        // `isDadge` true means a dodge may start. While one is locked the draw has no effect, and
        // `isAttacking` keeps its value either way.
        if (isDadge) start_routine(dodge());
    } else {
        isAttacking = true;
        set_float("Translate", moved);
    }
}

void AIController::stop_attacking() {
    attackID = 0;
    set_bool("Attacking", false);
}

// Only about the vertical axis: a target on a step above must not tip the guard over.
void AIController::turn_toward(engine::Transform& turning, const glm::vec3& point) {
    glm::vec3 heading = point - turning.position();
    heading.y = 0.0f;
    // Directly above or below the point there is no heading to turn to, so the rotation is left
    // alone.
    if (glm::length(heading) <= 0.0f) return;
    // The angle is measured from +z, the game's forward: a target straight along +x gives 90
    // degrees.
    const glm::quat facing = glm::angleAxis(std::atan2(heading.x, heading.z), glm::vec3{0.0f, 1.0f, 0.0f});
    // At 60 frames a second this turns about 3% of the remaining angle per frame. The cap keeps a
    // frame longer than half a second from overshooting.
    const float factor = std::min(1.0f, 2.0f * engine::Engine::current().time().delta());
    turning.set_rotation(glm::slerp(turning.rotation(), facing, factor));
}

engine::Routine AIController::dodge() {
    // Works as a lock: cleared before the wait and restored after it, so dodges start at least
    // `dodge_lock_seconds` apart.
    isDadge = false;
    set_trigger("Dodge");
    co_await engine::wait_seconds(dodge_lock_seconds);
    isDadge = true;
}

// Loops until stopped by name. Both branches at the end wait, so each pass gives control back to
// the engine; without that the loop would hang the frame.
engine::Routine AIController::RandomAttack() {
    for (;;) {
        if (isAttacking && !isDead) {
            fire_attack_trigger();
            attackID = Methods::getRandomNumber(2);
            set_bool("Attacking", true);
            set_float("AttackID", static_cast<float>(attackID));
        }
        // Resets the field only; the animator keeps the "AttackID" it was just given.
        attackID = 0;
        const float pause = engine().random().range(0.0f, longest_attack_pause);
        // A gun trigger has just raised `isFiring`, so this wait is the length of the burst.
        // Otherwise the random pause applies, which also means a guard may take up to 3 seconds to
        // react to `isAttacking`.
        if (isFiring) {
            co_await engine::wait_seconds(gun_burst_seconds);
            set_bool("SneakMode", true);
            isFiring = false;
        } else {
            co_await engine::wait_seconds(pause);
        }
    }
}

void AIController::fire_attack_trigger() {
    static constexpr const char* random_triggers[] = {"TriggerAttack", "TriggerAttack1", "TriggerAttack2"};
    switch (type) {
        case animationType::punch:
            set_trigger("TriggerAttack1");
            isFiring = false;
            break;
        case animationType::stick:
            set_trigger("TriggerAttack2");
            isFiring = false;
            break;
        case animationType::taser:
            set_trigger("TriggerAttack");
            isFiring = false;
            break;
        // Draws among the three melee triggers, never the gun's, and leaves `isFiring` as it is.
        case animationType::random:
            set_trigger(random_triggers[Methods::getRandomNumber(3)]);
            break;
        case animationType::gun:
            set_trigger("TriggerAttack3");
            isFiring = true;
            break;
    }
}

void AIController::fixed_update() {
    if (Constants::SelectedGameMode != Constants::GAME_MODE::RIOT || !lineofsight) return;
    // Worked out once, from where the guard stands on its first sight step. The counters stand
    // still during the delay: with a delay of 7, the first ray is due on step 32.
    if (!sight_delay_) sight_delay_ = sight_delay(transform().position());
    if (*sight_delay_ > 0) {
        --*sight_delay_;
        return;
    }
    if (enemyPetrolController && enemyPetrolController->CollideToPlayer)
        cast_aimed_ray();
    else
        cast_forward_ray();
}

void AIController::cast_aimed_ray() {
    // The count advances even without a target, so the ray keeps its place in the 25-step rhythm.
    if (++rayCastInterval % sight_every != 0 || !player) return;
    engine::SceneObject* eye = eye_point();
    if (!eye) return;
    const glm::vec3 aim = player->transform().position() + glm::vec3{0.0f, sight_aim_height, 0.0f};
    hit = cast_sight_ray(aim - eye->transform().position(), aimed_ray_length);
    if (!hit) return;
    // Whatever the ray meets shortens the cone, a wall included; only the player raises the alarm
    // below.
    set_cone_length(hit->distance);
    if (!hit->object().compare_tag(Constants::BRASK_TAG_PLAYER)) return;
    colour_cone_alarmed();
    isAlert = true;
    isNeedToChase = true;
}

// This ray merely fits the cone to what lies ahead and alarms nobody. When it meets nothing, the
// cone keeps its last length.
void AIController::cast_forward_ray() {
    if (++rayCastInterval2 % sight_every != 0) return;
    if (!eye_point()) return;
    hit = cast_sight_ray(transform().forward(), forward_ray_length);
    if (hit) set_cone_length(hit->distance);
}

// The guard's own body and volumes never block its sight, nor do trigger volumes.
std::optional<engine::RaycastHit> AIController::cast_sight_ray(const glm::vec3& direction, float length) {
    // Uses the eye point unchecked, so callers must have made sure that there is one.
    return engine::sight_ray(engine().physics(), eye_point()->transform().position(), direction, length,
                             object());
}

void AIController::set_cone_length(float hit_distance) {
    // Equal bounds would divide by zero; the cone then is short or long by which side the hit lies.
    const float span = maximumDistance - minimumDistance;
    const float t = span != 0.0f ? std::clamp((hit_distance - minimumDistance) / span, 0.0f, 1.0f)
                                 : (hit_distance > minimumDistance ? 1.0f : 0.0f);
    // With the default bounds a hit at 7.25 is halfway to 14.5, giving a scale of 0.005 + 0.995 *
    // 0.5 = 0.5025.
    const float s = minimumDistanceScale + (maximumDistanceScale - minimumDistanceScale) * t;
    lineofsight->transform().local_scale = {1.0f, s, 1.0f};
}

void AIController::colour_cone_alarmed() {
    if (auto* cone = lineofsight->get_component_in_children<engine::VisionCone>(true))
        cone->color = alarmed_cone;
}

engine::SceneObject* AIController::eye_point() {
    // Only the first entry serves as the eye. Its absence is logged once per guard, not on every
    // ray.
    engine::SceneObject* eye = RayCastPositions.empty() ? nullptr : RayCastPositions.front().get();
    if (!eye && !reported_no_eye_) {
        engine::log::warn("guard {} has no eye point; it looks for nobody", object().name());
        reported_no_eye_ = true;
    }
    return eye;
}

void AIController::MoveToDefaultLocation() {
    if (agent_ready()) agent->set_destination(defaultLocation);
}

void AIController::DisbaleFire() { set_bool("StopFiring", true); }

void AIController::PlayerIsNear() {
    if (agent_ready() && player) agent->set_destination(player->transform().position());
}

bool AIController::agent_ready() const { return agent && agent->is_active_and_enabled(); }

engine::Animator* AIController::animator() const { return Anim.get(); }

void AIController::set_float(std::string_view name, float value) const {
    // Like the three setters below, does nothing without an Animator, so such a guard still moves
    // and decides.
    if (auto* anim = animator()) anim->set_float(name, value);
}

void AIController::set_integer(std::string_view name, int value) const {
    if (auto* anim = animator()) anim->set_integer(name, value);
}

void AIController::set_bool(std::string_view name, bool value) const {
    if (auto* anim = animator()) anim->set_bool(name, value);
}

void AIController::set_trigger(std::string_view name) const {
    if (auto* anim = animator()) anim->set_trigger(name);
}

}  // namespace hg
