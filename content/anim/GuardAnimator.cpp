#include "content/anim/GuardAnimator.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/anim/CharacterClips.h"

namespace hg::content {

namespace {

using engine::AnimationEvent;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::Condition;
using engine::ParameterKind;

constexpr auto at_marker = &AnimationEvent::at_marker;

struct AttackClip {
    const char* trigger;
    const char* state;
    const char* clip;
    std::vector<AnimationEvent> events;
};

// The weapon is armed from the clip's "strike" to its "recover", while the blow lands. The shot
// carries no window: the gun fires for as long as the burst lasts. No clip steers the agent, so
// a guard frozen at game over walks home undisturbed.
std::vector<AttackClip> attack_clips() {
    const std::vector<AnimationEvent> window{at_marker("strike", "OnWeaponAttackStart"),
                                             at_marker("recover", "OnWeaponAttackEnd")};
    return {
        {"TriggerAttack", guard_anim::Taser, "TaserJab", window},
        {"TriggerAttack1", guard_anim::Punch, "PunchLeft", window},
        {"TriggerAttack2", guard_anim::BatonSwing, "BatSwing", window},
        {"TriggerAttack3", guard_anim::Shoot, "GunFire", {}},
    };
}

struct Locomotion {
    const char* state;
    const char* clip;
    std::vector<Condition> conditions;
};

Condition float_at_most(std::string parameter, float value) {
    return Condition::float_less(std::move(parameter),
                                 std::nextafter(value, std::numeric_limits<float>::infinity()));
}

Condition float_at_least(std::string parameter, float value) {
    return Condition::float_greater(std::move(parameter),
                                    std::nextafter(value, -std::numeric_limits<float>::infinity()));
}

// Exactly one entry holds for any parameter values.
std::vector<Locomotion> locomotion() {
    using namespace guard_anim;
    const auto standing = [] { return Condition::float_less("Translate", walk_translate); };
    const auto moving = [] { return float_at_least("Translate", walk_translate); };
    return {
        {Idle, "Idle", {standing(), Condition::bool_false("SneakMode"), Condition::bool_false("IsAngry")}},
        {AngryIdle,
         "AngryIdle",
         {standing(), Condition::bool_false("SneakMode"), Condition::bool_true("IsAngry")}},
        {SneakIdle, "SneakIdle", {standing(), Condition::bool_true("SneakMode")}},
        {Walk,
         "Walk",
         {moving(), float_at_most("Translate", run_translate), Condition::bool_false("SneakMode")}},
        {Run,
         "Run",
         {Condition::float_greater("Translate", run_translate), Condition::bool_false("SneakMode")}},
        {SneakWalk, "SneakWalk", {moving(), Condition::bool_true("SneakMode")}},
    };
}

AnimatorState looping(const char* name, const char* clip) {
    return {.name = name, .loop = true, .clip = clip};
}

AnimatorState once(const char* name, const char* clip, std::vector<AnimationEvent> events,
                   float speed = 0.0f) {
    return {.name = name,
            .loop = false,
            .root_motion_velocity = {0.0f, 0.0f, speed},
            .events = std::move(events),
            .clip = clip};
}

AnimatorTransition when(std::vector<Condition> conditions) { return {.conditions = std::move(conditions)}; }

AnimatorTransition on(const char* trigger) { return when({Condition::trigger_set(trigger)}); }

AnimatorTransition at_end() { return {.exit_time = 1.0f}; }

void add_states(AnimatorController& controller) {
    using namespace guard_anim;
    controller.use_clips(character_clips());
    for (const Locomotion& entry : locomotion()) controller.add_state(looping(entry.state, entry.clip));
    // Guards swing on the move: an attack plays over the legs' walk or stance.
    for (AttackClip& clip : attack_clips()) {
        AnimatorState attack = once(clip.state, clip.clip, std::move(clip.events));
        attack.layered_from = "Spine";
        controller.add_state(std::move(attack));
    }
    // A quick step back, out of the swing that made the guard dodge.
    controller.add_state(once(
        Dodge, "Dodge", {{0.0f, "OnWeaponAttackEnd"}, {0.0f, "DodgingStart"}, {0.95f, "DodgingEnd"}}, -2.5f));
    controller.add_state(once(HitReaction, "HitFront", {{0.0f, "OnWeaponAttackEnd"}}));
    controller.add_state(once(Death, "FallDown", {{0.0f, "OnWeaponAttackEnd"}}));
    controller.add_state(once(BlownAway, "BlownAway", {{0.0f, "OnWeaponAttackEnd"}}, -3.0f));
}

// From a standing or walking state: another stance, an attack, a dodge or a hit.
void add_locomotion_transitions(AnimatorController& controller) {
    using namespace guard_anim;
    const auto entries = locomotion();
    for (const Locomotion& source : entries) {
        for (const AttackClip& clip : attack_clips())
            controller.add_transition(source.state, clip.state, on(clip.trigger));
        controller.add_transition(source.state, Dodge, on("Dodge"));
        controller.add_transition(source.state, HitReaction, on("GotHit"));
        for (const Locomotion& target : entries)
            if (std::string_view{target.state} != source.state)
                controller.add_transition(source.state, target.state, when(target.conditions));
    }
}

// A hit or a dodge cuts an attack short; a dodge is never cut short but by death, so the body
// always gets its colliders back.
void add_action_transitions(AnimatorController& controller) {
    using namespace guard_anim;
    for (const AttackClip& clip : attack_clips()) {
        controller.add_transition(clip.state, HitReaction, on("GotHit"));
        controller.add_transition(clip.state, Dodge, on("Dodge"));
        controller.add_transition(clip.state, Idle, at_end());
    }
    controller.add_transition(Dodge, Idle, at_end());
    controller.add_transition(HitReaction, Idle, at_end());
    controller.add_any_state_transition(
        Death, when({Condition::int_equals("State", 2), Condition::int_equals("DeathType", 1)}));
    controller.add_any_state_transition(
        BlownAway, when({Condition::int_equals("State", 2), Condition::int_not_equals("DeathType", 1)}));
}

// Set by the guard's code and its bullets' hits, though no transition reads them.
void declare_unread_parameters(AnimatorController& controller) {
    controller.declare_parameter("Move", ParameterKind::Int);
    controller.declare_parameter("Attacking", ParameterKind::Bool);
    controller.declare_parameter("AttackID", ParameterKind::Float);
    controller.declare_parameter("StopFiring", ParameterKind::Bool);
    controller.declare_parameter("hitReaction", ParameterKind::Trigger);
}

AnimatorController build_guard() {
    AnimatorController controller;
    add_states(controller);
    add_locomotion_transitions(controller);
    add_action_transitions(controller);
    declare_unread_parameters(controller);
    controller.set_default_state(guard_anim::Idle);
    return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> guard_animator() {
    static const auto shared = std::make_shared<const AnimatorController>(build_guard());
    return shared;
}

}  // namespace hg::content
