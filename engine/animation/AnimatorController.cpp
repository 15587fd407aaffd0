/*
 * Builds the checked table of states, transitions and parameters that animators play from. What
 * content adds passes through checks that bring bad numbers into range, log entries that cannot be
 * used, and turn names into state indices and clip pointers. Names are looked up at the moment of
 * the call, so clips must come before the states that name them, and states before the transitions
 * that join them. Conditions of transitions and of clip variants feed one parameter list, in which
 * a name keeps the kind it was first declared with.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace hg::engine {

namespace {

// Shorter states would loop many times in one frame and fire their events in bursts.
constexpr float min_length = 1.0f / 60.0f;

// Leaves threshold and value at zero; make_float and make_int fill in the one their kind compares
// with.
Condition make(std::string parameter, ParameterKind kind, Condition::Test test) {
    Condition condition;
    condition.parameter = std::move(parameter);
    condition.kind = kind;
    condition.test = test;
    return condition;
}

Condition make_float(std::string parameter, Condition::Test test, float threshold) {
    Condition condition = make(std::move(parameter), ParameterKind::Float, test);
    condition.threshold = threshold;
    return condition;
}

Condition make_int(std::string parameter, Condition::Test test, int value) {
    Condition condition = make(std::move(parameter), ParameterKind::Int, test);
    condition.value = value;
    return condition;
}

// Must run before events are resolved, because they divide by the length. A length of 0.01 becomes
// 1/60, and NaN or infinity is replaced too. Speed 0 passes, so a state may stand still.
void check_timing(AnimatorState& state) {
    if (!std::isfinite(state.length) || state.length < min_length) {
        log::error("animator state \"{}\" has length {}; it plays as {} s", state.name, state.length,
                   min_length);
        state.length = min_length;
    }
    if (!std::isfinite(state.speed) || state.speed < 0.0f) {
        log::error("animator state \"{}\" has speed {}; it plays at speed 1", state.name, state.speed);
        state.speed = 1.0f;
    }
}

// An empty result sends the caller back to the event's own time, whether no marker was named or
// the named one was not found. A marker at 0.6 s in a state of 1.5 s gives 0.4.
std::optional<double> marker_time(const AnimatorState& state, const AnimationClip* clip,
                                  const AnimationEvent& event) {
    if (event.marker.empty()) return std::nullopt;
    const std::optional<float> seconds = clip ? clip->marker_time(event.marker) : std::nullopt;
    if (!seconds) {
        log::error("event \"{}\" of animator state \"{}\" waits for marker \"{}\", which its clip lacks",
                   event.handler, state.name, event.marker);
        return std::nullopt;
    }
    return double{*seconds} / state.length;
}

std::vector<AnimatorController::ResolvedEvent> resolve_events(const AnimatorState& state,
                                                              const AnimationClip* clip) {
    std::vector<AnimatorController::ResolvedEvent> events;
    for (const AnimationEvent& event : state.events) {
        if (event.handler.empty()) {
            log::error("animator state \"{}\" has an event without a handler; left out", state.name);
            continue;
        }
        // A found marker outranks the event's own time. Otherwise 0.5 s in a state of 2 s becomes
        // 0.25, while a time not in seconds is taken as normalized already.
        double time = marker_time(state, clip, event)
                          .value_or(event.in_seconds ? event.time / state.length : event.time);
        // Written as a negation so that NaN is caught as well; it ends at 0, since it is not above
        // 1 either.
        if (!(time >= 0.0 && time <= 1.0)) {
            log::error("event \"{}\" of animator state \"{}\" lies outside the state; moved to its edge",
                       event.handler, state.name);
            time = time > 1.0 ? 1.0 : 0.0;
        }
        events.push_back({time, event.handler});
    }
    // The stable sort keeps events that share a time in the order the state lists them.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return events;
}

// The negated comparisons also catch NaN. An exit time that was never set stays unset, and one
// above 1 passes.
void check_timing(AnimatorTransition& transition, std::string_view to) {
    if (transition.exit_time && !(*transition.exit_time >= 0.0f)) {
        log::error("transition to \"{}\" has exit time {}; it waits for none", to, *transition.exit_time);
        transition.exit_time = 0.0f;
    }
    if (!(transition.duration >= 0.0f)) {
        log::error("transition to \"{}\" has duration {}; it takes none", to, transition.duration);
        transition.duration = 0.0f;
    }
}

}  // namespace

// Each factory ties its test to a parameter kind. Greater and Less serve both floats and ints, so
// the kind tells whether threshold or value is the number to compare with.
Condition Condition::float_greater(std::string parameter, float threshold) {
    return make_float(std::move(parameter), Test::Greater, threshold);
}
Condition Condition::float_less(std::string parameter, float threshold) {
    return make_float(std::move(parameter), Test::Less, threshold);
}
Condition Condition::int_equals(std::string parameter, int value) {
    return make_int(std::move(parameter), Test::Equals, value);
}
Condition Condition::int_not_equals(std::string parameter, int value) {
    return make_int(std::move(parameter), Test::NotEquals, value);
}
Condition Condition::int_greater(std::string parameter, int value) {
    return make_int(std::move(parameter), Test::Greater, value);
}
Condition Condition::int_less(std::string parameter, int value) {
    return make_int(std::move(parameter), Test::Less, value);
}
Condition Condition::bool_true(std::string parameter) {
    return make(std::move(parameter), ParameterKind::Bool, Test::True);
}
Condition Condition::bool_false(std::string parameter) {
    return make(std::move(parameter), ParameterKind::Bool, Test::False);
}
Condition Condition::trigger_set(std::string parameter) {
    return make(std::move(parameter), ParameterKind::Trigger, Test::Set);
}

// States keep plain pointers to clips found here, and this shared ownership keeps those clips
// alive.
void AnimatorController::use_clips(std::shared_ptr<const AnimationClips> clips) { clips_ = std::move(clips); }

// The steps depend on each other: the clip sets the length, the length is then checked, and events
// are scaled by the checked length.
void AnimatorController::add_state(AnimatorState state) {
    // Transitions find states by name, so a name must be unique; the first state to use it stays.
    if (state.name.empty() || find_state(state.name) != no_state) {
        log::error("animator state \"{}\" is unnamed or already there; left out", state.name);
        return;
    }
    const AnimationClip* clip = bind_clip(state);
    check_timing(state);
    auto events = resolve_events(state, clip);
    auto bones = layer_bones(state);
    auto variants = bind_variants(state);
    // The state is moved from only here, after the helpers have read it.
    states_.push_back({std::move(state), std::move(events), {}, clip, std::move(bones), std::move(variants)});
    // With no default yet, the state just added is the only one and sits at index 0.
    if (default_state_ == no_state) default_state_ = 0;
}

// The clip's length is the state's; without its clip the state keeps the length it was given.
const AnimationClip* AnimatorController::bind_clip(AnimatorState& state) const {
    if (state.clip.empty()) return nullptr;
    const AnimationClip* clip = find_clip(state, state.clip);
    if (clip) state.length = clip->duration;
    return clip;
}

// A controller without clips and a clip missing from them end alike, in a log line and null.
const AnimationClip* AnimatorController::find_clip(const AnimatorState& state,
                                                   const std::string& name) const {
    const AnimationClip* clip = clips_ ? clips_->find(name) : nullptr;
    if (!clip)
        log::error("animator state \"{}\" plays clip \"{}\", which is not in {}", state.name, name,
                   clips_ ? clips_->source : "the controller's clips (none)");
    return clip;
}

// Keeps the listed order, which decides between variants whose conditions hold together. The clip
// is looked up first, so a variant without its clip declares no parameter.
std::vector<std::pair<Condition, const AnimationClip*>> AnimatorController::bind_variants(
    const AnimatorState& state) {
    std::vector<std::pair<Condition, const AnimationClip*>> bound;
    for (const ClipVariant& variant : state.clip_variants)
        if (const AnimationClip* clip = find_clip(state, variant.clip);
            clip && declare_parameters({variant.when}))
            bound.emplace_back(variant.when, clip);
    return bound;
}

// An empty result means the state moves the whole body. Without clips there is no rig to search,
// so the bone's name is passed over.
std::vector<bool> AnimatorController::layer_bones(const AnimatorState& state) const {
    if (state.layered_from.empty() || !clips_) return {};
    const int bone = clips_->rig.find(state.layered_from);
    if (bone == Skeleton::no_bone) {
        log::error(
            "animator state \"{}\" layers from bone \"{}\", which the rig of {} lacks; it moves the "
            "whole body",
            state.name, state.layered_from, clips_->source);
        return {};
    }
    return clips_->rig.subtree(bone);
}

// The source is looked up before resolve runs, so a transition from an unknown state declares no
// parameters.
void AnimatorController::add_transition(std::string_view from, std::string_view to,
                                        AnimatorTransition transition) {
    int source = find_state(from);
    if (source == no_state) {
        log::error("transition from unknown animator state \"{}\" to \"{}\"; left out", from, to);
        return;
    }
    // Cleared whatever the caller passed, since the flag has meaning for any-state transitions
    // alone.
    transition.can_transition_to_self = false;
    if (auto resolved = resolve(to, std::move(transition)))
        states_[static_cast<std::size_t>(source)].transitions.push_back(std::move(*resolved));
}

void AnimatorController::add_any_state_transition(std::string_view to, AnimatorTransition transition) {
    if (auto resolved = resolve(to, std::move(transition)))
        any_state_transitions_.push_back(std::move(*resolved));
}

// Stores no transition itself; the caller files the result under a state or under any state.
// Parameters are declared only once the target is known.
std::optional<AnimatorController::ResolvedTransition> AnimatorController::resolve(
    std::string_view to, AnimatorTransition transition) {
    int target = find_state(to);
    if (target == no_state) {
        log::error("transition to unknown animator state \"{}\"; left out", to);
        return std::nullopt;
    }
    if (!declare_parameters(transition.conditions)) return std::nullopt;
    check_timing(transition, to);
    return ResolvedTransition{target, std::move(transition)};
}

// Adds names it has not seen and holds known ones to their first kind: a name declared as Float is
// refused when a later condition tests it as Int. It stops at the first bad condition, and names
// added before that stay declared.
bool AnimatorController::declare_parameters(const std::vector<Condition>& conditions) {
    for (const Condition& condition : conditions) {
        auto known = std::find_if(parameters_.begin(), parameters_.end(),
                                  [&](const DeclaredParameter& p) { return p.name == condition.parameter; });
        if (known == parameters_.end() && !condition.parameter.empty()) {
            parameters_.push_back({condition.parameter, condition.kind});
        } else if (condition.parameter.empty() || known->kind != condition.kind) {
            log::error("animator parameter \"{}\" is unnamed or used as two kinds; transition left out",
                       condition.parameter);
            return false;
        }
    }
    return true;
}

// Wrapped in a condition so that the same rules apply; on a clash of kinds the first one stands.
void AnimatorController::declare_parameter(std::string name, ParameterKind kind) {
    Condition use;
    use.parameter = std::move(name);
    use.kind = kind;
    declare_parameters({use});
}

bool AnimatorController::declares(std::string_view name) const {
    return std::any_of(parameters_.begin(), parameters_.end(),
                       [&](const DeclaredParameter& p) { return p.name == name; });
}

void AnimatorController::set_default_state(std::string_view name) {
    int index = find_state(name);
    if (index == no_state) {
        log::error(
            "default animator state \"{}\" is unknown; \"{}\" stays the default", name,
            default_state_ == no_state ? "" : states_[static_cast<std::size_t>(default_state_)].state.name);
        return;
    }
    default_state_ = index;
}

// States are only ever appended, so an index found here stays valid and transitions can store it.
int AnimatorController::find_state(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].state.name == name) return static_cast<int>(i);
    return no_state;
}

}  // namespace hg::engine
