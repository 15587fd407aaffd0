/*
 * Builds one shared controller in which Stand is the hub: "State" picks a way out of it, and no
 * transition leads back.
 */
#include "content/anim/PrisonerAnimator.h"

#include <utility>

#include "content/anim/CharacterClips.h"

namespace hg::content {

namespace {

using engine::AnimatorController;
using engine::Condition;

std::shared_ptr<const AnimatorController> build() {
    using namespace prisoner_anim;
    auto controller = std::make_shared<AnimatorController>();
    controller->use_clips(character_clips());
    controller->add_state({.name = Stand, .loop = true, .clip = "Idle"});
    controller->add_state({.name = Idle, .loop = true, .clip = "Idle"});
    controller->add_state({.name = Cheer, .loop = true, .clip = "Victory"});
    controller->add_state({.name = SquareUp, .loop = true, .clip = "AngryIdle"});
    controller->add_state({.name = GetUp, .clip = "StandUp"});
    // A value outside this table, such as 0 or 3, matches no transition and leaves the prisoner in
    // Stand.
    const std::pair<int, const char*> idles[] = {{1, Idle}, {2, Cheer}, {4, SquareUp}, {5, GetUp}};
    for (auto [state, name] : idles)
        controller->add_transition(Stand, name, {.conditions = {Condition::int_equals("State", state)}});
    // GetUp plays once and settles into Idle. Only Stand's transitions read "State", so changing
    // it later moves nobody.
    controller->add_transition(GetUp, Idle, {.exit_time = 1.0f});
    return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> prisoner_animator() {
    static const auto made = build();
    return made;
}

}  // namespace hg::content
