#include "content/anim/InmateAnimator.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hg::content {

namespace {

using engine::AnimationEvent;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::Condition;

constexpr int super_move = 3;

// Lengths in seconds, event times as fractions of the clip. Swings land around a third of the
// way in and every end handler runs just before the clip ends.
struct AttackClip {
    int type;
    const char* state;
    float length;
    float lunge;  // m/s forward while it plays
    std::vector<AnimationEvent> events;
};

std::vector<AttackClip> attack_clips() {
    return {
        {0,
         inmate_anim::Punch,
         0.6f,
         0.5f,
         {{0.3f, "OnWeaponAttackStart"}, {0.6f, "OnWeaponAttackEnd"}, {0.95f, "OnAtackEnd"}}},
        {1,
         inmate_anim::Kick,
         0.8f,
         0.4f,
         {{0.35f, "OnKickAttackStart"}, {0.6f, "OnKickAttackEnd"}, {0.95f, "OnKickAtackEnd"}}},
        // Both the controller and the weapon receiver answer the down-defense pair.
        {2,
         inmate_anim::DownDefense,
         0.7f,
         0.0f,
         {{0.0f, "OnDownDefenseStart"}, {0.95f, "OnDownDefenseEnd"}}},
        // A three-blow combo: swing, kick, swing.
        {3,
         inmate_anim::SuperMove,
         1.6f,
         1.0f,
         {{0.15f, "OnWeaponAttackStart"},
          {0.35f, "OnWeaponAttackEnd"},
          {0.45f, "OnKickAttackStart"},
          {0.6f, "OnKickAttackEnd"},
          {0.7f, "OnWeaponAttackStart"},
          {0.88f, "OnWeaponAttackEnd"},
          {0.95f, "OnSuperMoveEnd"}}},
        {6,
         inmate_anim::SneakKick,
         0.9f,
         0.3f,
         {{0.4f, "OnKickAttackStart"}, {0.65f, "OnKickAttackEnd"}, {0.95f, "OnKickAtackEnd"}}},
        {7,
         inmate_anim::SneakAttack,
         1.0f,
         0.3f,
         {{0.35f, "OnWeaponAttackStart"}, {0.6f, "OnWeaponAttackEnd"}, {0.95f, "OnRunTimeSneakAtackEnd"}}},
        {8,
         inmate_anim::KnifeSneakKill,
         1.5f,
         0.0f,
         {{0.4f, "playStabbingSound"}, {0.95f, "OnSpecialSneakEnd"}}},
        // The controller ends this one 0.2 s in; the late call only makes sure it never hangs.
        {9, inmate_anim::SpecialSneakKill, 2.0f, 0.0f, {{0.95f, "OnRunTimeSneakAtackEnd"}}},
    };
}

AnimatorState looping(const char* name, float length, float speed = 0.0f) {
    return {.name = name, .length = length, .loop = true, .root_motion_velocity = {0.0f, 0.0f, speed}};
}

AnimatorState once(const char* name, float length, float speed = 0.0f,
                   std::vector<AnimationEvent> events = {}) {
    return {.name = name,
            .length = length,
            .loop = false,
            .root_motion_velocity = {0.0f, 0.0f, speed},
            .events = std::move(events)};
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
    controller.add_state(looping(Idle, 2.0f));
    controller.add_state(looping(Aim, 1.0f));
    controller.add_state(looping(Walk, 1.0f, walk_speed));
    controller.add_state(looping(Run, 0.7f, run_speed));
    for (AttackClip& clip : attack_clips())
        controller.add_state(once(clip.state, clip.length, clip.lunge, std::move(clip.events)));
    controller.add_state(looping(SuperMoveRecover, 1.0f));
    // Knocked back half a metre or so.
    controller.add_state(once(HitReaction, 0.45f, -1.2f));
    // A death in mid-swing must not leave a weapon armed.
    controller.add_state(once(Death, 2.0f, 0.0f, {{0.0f, "OnWeaponAttackEnd"}, {0.0f, "OnKickAttackEnd"}}));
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
    controller.set_default_state(inmate_anim::Idle);
    return controller;
}

AnimatorController build_preview() {
    using namespace preview_anim;
    AnimatorController controller;
    controller.add_state(looping(Idle, 2.0f));
    controller.add_state(looping(Walk, 1.0f));
    controller.add_state(looping(Attack, 1.0f));
    // The door component holds "Translate" at 1 while the character walks.
    controller.add_transition(Idle, Walk, when({Condition::float_greater("Translate", 0.5f)}));
    controller.add_transition(Walk, Idle, when({Condition::float_less("Translate", 0.5f)}));
    for (const char* from : {Idle, Walk})
        controller.add_transition(from, Attack, when({Condition::bool_true("Attacking")}));
    controller.add_transition(Attack, Idle, when({Condition::bool_false("Attacking")}));
    controller.set_default_state(Idle);
    return controller;
}

AnimatorController build_sneak_victim() {
    using namespace victim_anim;
    AnimatorController controller;
    controller.add_state(looping(Idle, 2.0f));
    controller.add_state(once(
        Death, 1.2f, 0.0f,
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
