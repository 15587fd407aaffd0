/*
 * Builds one animator controller on first request and shares it with every later caller. The
 * integer "State" selects idle, walk or death, while "GotHit" breaks into either of the two loops
 * with a flinch.
 */
#include "content/anim/CivilianAnimator.h"

#include "content/anim/CharacterClips.h"

namespace hg::content {

namespace {

using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::Condition;

constexpr int idle_state = 0;
constexpr int walk_state = 1;
constexpr int dead_state = 2;

std::shared_ptr<const AnimatorController> build() {
    auto controller = std::make_shared<AnimatorController>();
    controller->use_clips(character_clips());
    controller->add_state({.name = civilian_anim::Idle, .loop = true, .clip = "Idle"});
    controller->add_state({.name = civilian_anim::Walk, .loop = true, .clip = "Walk"});
    // The handler's 0.95 comes before the exit at 1.0, so it is due while Flinch is still playing.
    controller->add_state({.name = civilian_anim::Flinch,
                           .events = {{.time = 0.95f, .handler = "OnGotHitEnd"}},
                           .clip = "HitFront"});
    // No transition leads out of Death, so the body stays down.
    controller->add_state({.name = civilian_anim::Death, .clip = "FallDown"});
    controller->add_transition(civilian_anim::Idle, civilian_anim::Walk,
                               {.conditions = {Condition::int_equals("State", walk_state)}});
    controller->add_transition(civilian_anim::Walk, civilian_anim::Idle,
                               {.conditions = {Condition::int_equals("State", idle_state)}});
    for (const char* from : {civilian_anim::Idle, civilian_anim::Walk})
        controller->add_transition(from, civilian_anim::Flinch,
                                   {.conditions = {Condition::bool_true("GotHit")}});
    // The way out is Idle even for a walker; with "State" still 1, the Idle to Walk transition
    // then resumes the walk.
    controller->add_transition(civilian_anim::Flinch, civilian_anim::Idle, {.exit_time = 1.0f});
    controller->add_any_state_transition(civilian_anim::Death,
                                         {.conditions = {Condition::int_equals("State", dead_state)}});
    return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> civilian_animator() {
    // Built on the first call only, so the controller keeps whatever character_clips() returned
    // then.
    static const auto made = build();
    return made;
}

}  // namespace hg::content
