#include "content/anim/InmateAnimator.h"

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

constexpr auto at_marker = &AnimationEvent::at_marker;

constexpr int super_move = 3;

// Each attack plays its clip, whose length is the state's. The weapon windows open and close
// on the clip's markers, so a blow is armed while it lands on screen; every end handler runs
// just before the clip ends.
struct AttackClip {
    int type;
    const char* state;
    const char* clip;
    float lunge;  // m/s forward while it plays
    std::vector<AnimationEvent> events;
    const char* layered_from = nullptr;
};

std::vector<AttackClip> attack_clips() {
    return {
        // A punch plays over the legs' walk or stance.
        {0,
         inmate_anim::Punch,
         "PunchRight",
         0.5f,
         {at_marker("strike", "OnWeaponAttackStart"),
          at_marker("recover", "OnWeaponAttackEnd"),
          {0.95f, "OnAtackEnd"}},
         "Spine"},
        {1,
         inmate_anim::Kick,
         "Kick",
         0.4f,
         {at_marker("strike", "OnKickAttackStart"),
          at_marker("recover", "OnKickAttackEnd"),
          {0.95f, "OnKickAtackEnd"}}},
        // Both the controller and the weapon receiver answer the down-defense pair.
        {2,
         inmate_anim::DownDefense,
         "DownDefense",
         0.0f,
         {{0.0f, "OnDownDefenseStart"}, {0.95f, "OnDownDefenseEnd"}}},
        // A three-blow combo: hook, kick, uppercut.
        {3,
         inmate_anim::SuperMove,
         "SuperMove",
         1.0f,
         {at_marker("hook", "OnWeaponAttackStart"),
          at_marker("hook_end", "OnWeaponAttackEnd"),
          at_marker("kick", "OnKickAttackStart"),
          at_marker("kick_end", "OnKickAttackEnd"),
          at_marker("uppercut", "OnWeaponAttackStart"),
          at_marker("uppercut_end", "OnWeaponAttackEnd"),
          {0.95f, "OnSuperMoveEnd"}}},
        {6,
         inmate_anim::SneakKick,
         "SneakKick",
         0.3f,
         {at_marker("strike", "OnKickAttackStart"),
          at_marker("recover", "OnKickAttackEnd"),
          {0.95f, "OnKickAtackEnd"}}},
        {7,
         inmate_anim::SneakAttack,
         "SneakAttack",
         0.3f,
         {at_marker("strike", "OnWeaponAttackStart"),
          at_marker("recover", "OnWeaponAttackEnd"),
          {0.95f, "OnRunTimeSneakAtackEnd"}}},
        {8,
         inmate_anim::KnifeSneakKill,
         "KnifeSneakKill",
         0.0f,
         {at_marker("stab", "playStabbingSound"), {0.95f, "OnSpecialSneakEnd"}}},
        // The controller ends this one 0.2 s in; the late call only makes sure it never hangs.
        {9, inmate_anim::SpecialSneakKill, "TakeDown", 0.0f, {{0.95f, "OnRunTimeSneakAtackEnd"}}},
    };
}

AnimatorState looping(const char* name, const char* clip, float speed = 0.0f) {
    return {.name = name, .loop = true, .root_motion_velocity = {0.0f, 0.0f, speed}, .clip = clip};
}

AnimatorState once(const char* name, const char* clip, float speed = 0.0f,
                   std::vector<AnimationEvent> events = {}) {
    return {.name = name,
            .loop = false,
            .root_motion_velocity = {0.0f, 0.0f, speed},
            .events = std::move(events),
            .clip = clip};
}

AnimatorTransition when(std::vector<Condition> conditions) { return {.conditions = std::move(conditions)}; }

AnimatorTransition at_end() { return {.exit_time = 1.0f}; }

// "Not above": the complement of float_greater, so two states never both or neither match.
Condition float_at_most(std::string parameter, float value) {
    return Condition::float_less(std::move(parameter),
                                 std::nextafter(value, std::numeric_limits<float>::infinity()));
}

void add_attack_entries(AnimatorController& controller, const char* from, bool super_move_too) {
    for (const AttackClip& clip : attack_clips()) {
        if (clip.type == super_move && !super_move_too) continue;
        controller.add_transition(
            from, clip.state,
            when({Condition::bool_true("Attacking"), Condition::int_equals("AttackType", clip.type)}));
    }
}

void add_hit_entries(AnimatorController& controller, const char* from) {
    controller.add_transition(from, inmate_anim::HitReaction, when({Condition::bool_true("GotHits")}));
    controller.add_transition(from, inmate_anim::HitReaction, when({Condition::trigger_set("GotHit")}));
}

// Every state goes in before the transitions that lead to it.
void add_states(AnimatorController& controller) {
    using namespace inmate_anim;
    controller.use_clips(character_clips());
    // Sneaking, the inmate stands and walks crouched.
    const Condition sneaking = Condition::float_greater("SneakMode", 0.5f);
    AnimatorState idle = looping(Idle, "Idle");
    idle.clip_variants = {{sneaking, "SneakIdle"}};
    controller.add_state(std::move(idle));
    controller.add_state(looping(Aim, "GunAim"));
    AnimatorState walk = looping(Walk, "Walk", walk_speed);
    walk.clip_variants = {{sneaking, "SneakWalk"}};
    controller.add_state(std::move(walk));
    controller.add_state(looping(Run, "Run", run_speed));
    for (AttackClip& clip : attack_clips()) {
        AnimatorState attack = once(clip.state, clip.clip, clip.lunge, std::move(clip.events));
        if (clip.layered_from) attack.layered_from = clip.layered_from;
        controller.add_state(std::move(attack));
    }
    controller.add_state(looping(SuperMoveRecover, "FightIdle"));
    // Knocked back half a metre or so.
    controller.add_state(once(HitReaction, "HitStagger", -1.2f));
    // A death in mid-swing must not leave a weapon armed.
    controller.add_state(
        once(Death, "Death", 0.0f, {{0.0f, "OnWeaponAttackEnd"}, {0.0f, "OnKickAttackEnd"}}));
}

void add_locomotion_transitions(AnimatorController& controller) {
    using namespace inmate_anim;
    const std::vector<std::pair<const char*, std::vector<Condition>>> entries{
        {Idle, {Condition::float_less("Translate", walk_translate), Condition::bool_false("Fire")}},
        {Aim, {Condition::float_less("Translate", walk_translate), Condition::bool_true("Fire")}},
        {Walk,
         {Condition::float_greater("Translate", walk_translate), float_at_most("Translate", run_translate)}},
        {Run, {Condition::float_greater("Translate", run_translate)}},
    };
    for (const auto& source : entries) {
        const char* from = source.first;
        add_attack_entries(controller, from, true);
        add_hit_entries(controller, from);
        for (const auto& [to, conditions] : entries)
            if (std::string_view{to} != from) controller.add_transition(from, to, when(conditions));
    }
}

void add_attack_transitions(AnimatorController& controller) {
    using namespace inmate_anim;
    for (const AttackClip& clip : attack_clips())
        controller.add_transition(clip.state, clip.type == super_move ? SuperMoveRecover : Idle, at_end());
    // "Attacking" stays on for a second after the super move; holding a stance meanwhile keeps
    // the combo from playing again. Any other attack may follow at once.
    add_attack_entries(controller, SuperMoveRecover, false);
    add_hit_entries(controller, SuperMoveRecover);
    controller.add_transition(SuperMoveRecover, Idle, when({Condition::bool_false("Attacking")}));
}

void add_reaction_transitions(AnimatorController& controller) {
    using namespace inmate_anim;
    controller.add_transition(HitReaction, Idle, at_end());
    controller.add_any_state_transition(Death, when({Condition::int_equals("State", 2)}));
}

AnimatorController build_inmate() {
    AnimatorController controller;
    add_states(controller);
    add_locomotion_transitions(controller);
    add_attack_transitions(controller);
    add_reaction_transitions(controller);
    // Set when an attack ends and when a guard's bullet hits, though no transition reads them.
    controller.declare_parameter("AttackVal", engine::ParameterKind::Float);
    controller.declare_parameter("hitReaction", engine::ParameterKind::Trigger);
    controller.set_default_state(inmate_anim::Idle);
    return controller;
}

AnimatorController build_preview() {
    using namespace preview_anim;
    AnimatorController controller;
    controller.use_clips(character_clips());
    controller.add_state(looping(Idle, "Idle"));
    controller.add_state(looping(Walk, "Walk"));
    controller.add_state(looping(Attack, "ShadowBox"));
    // The door component holds "Translate" at 1 while the character walks.
    controller.add_transition(Idle, Walk, when({Condition::float_greater("Translate", 0.5f)}));
    controller.add_transition(Walk, Idle, when({Condition::float_less("Translate", 0.5f)}));
    for (const char* from : {Idle, Walk})
        controller.add_transition(from, Attack, when({Condition::bool_true("Attacking")}));
    controller.add_transition(Attack, Idle, when({Condition::bool_false("Attacking")}));
    controller.declare_parameter("AttackVal", engine::ParameterKind::Float);
    controller.set_default_state(Idle);
    return controller;
}

AnimatorController build_sneak_victim() {
    using namespace victim_anim;
    AnimatorController controller;
    controller.use_clips(character_clips());
    controller.add_state(looping(Idle, "Idle"));
    controller.add_state(once(
        Death, "FallDown", 0.0f,
        {{0.15f, "PlayNeckBreakingSound"}, {0.6f, "PlayBodayFallingSound"}, {0.95f, "DisableSneakMode"}}));
    controller.add_transition(Idle, Death, when({Condition::bool_true("Death")}));
    controller.add_transition(Death, Idle, when({Condition::bool_false("Death")}));
    controller.set_default_state(Idle);
    return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> inmate_animator() {
    static const auto shared = std::make_shared<const AnimatorController>(build_inmate());
    return shared;
}

std::shared_ptr<const engine::AnimatorController> menu_preview_animator() {
    static const auto shared = std::make_shared<const AnimatorController>(build_preview());
    return shared;
}

std::shared_ptr<const engine::AnimatorController> sneak_victim_animator() {
    static const auto shared = std::make_shared<const AnimatorController>(build_sneak_victim());
    return shared;
}

}  // namespace hg::content
