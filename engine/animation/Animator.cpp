/*
 * Runs a state machine over a controller's states and works out what the body shows. Each advance
 * moves the clock, plays out the tail of a state being left, plays the current state with its
 * events, moves the root and only then looks for a transition. State changes go through enter,
 * which raises changes_, so that a playback under way notices when a handler replaced its state
 * and stops. look is a separate path for drawing: it derives clips from the same states and clock
 * without advancing them, but remembers what it last showed and may switch the state beneath a
 * layered one.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Wiring.h"
#include "engine/animation/Animators.h"
#include "engine/animation/RootMotionTarget.h"

namespace hg::engine {

namespace {

const char* kind_name(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Float:
            return "float";
        case ParameterKind::Int:
            return "int";
        case ParameterKind::Bool:
            return "bool";
        case ParameterKind::Trigger:
            return "trigger";
    }
    return "?";
}

// Below 1 on a looping state the exit time comes round in every loop; the transition waits for
// the rest of a loop that began past it.
bool exit_time_reached(double exit, bool looping, double from, double to) {
    if (to < exit) return false;
    // An exit time of 1 or more counts whole loops and, once passed, stays passed: 2.0 means after
    // two loops.
    if (!looping || exit >= 1.0) return true;
    // The second test catches a step that crosses both the exit time and the loop's end. With exit
    // 0.75, from 1.7 to 2.1, the remainder 0.1 is too small, but floor(1.35) is above floor(0.95).
    return to - std::floor(to) >= exit || std::floor(to - exit) > std::floor(from - exit);
}

// Serves both the const and the mutable find. The pointer leads into the vector, so it does not
// survive a parameter being added.
template <class Parameters>
auto* find_named(Parameters& parameters, std::string_view name) {
    auto found =
        std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.name == name; });
    return found == parameters.end() ? nullptr : &*found;
}

}  // namespace

Animator::~Animator() {
    // A disabled animator has already left in on_disable.
    if (joined_) engine().animators().leave(*this);
}

void Animator::on_enable() {
    engine().animators().join(*this);
    joined_ = true;
}

// The playback is not cleared, so enabling the animator again goes on from where it stopped.
void Animator::on_disable() {
    engine().animators().leave(*this);
    joined_ = false;
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    // Assigned before the parameters are sorted out, because known() asks the new controller.
    controller_ = std::move(controller);
    if (controller_) {
        // Those set before that the controller lacks are reported and dropped, so that a name
        // found among the parameters is always a declared one.
        std::erase_if(parameters_, [this](const Parameter& set_before) { return !known(set_before.name); });
        for (const auto& declared : controller_->parameters()) {
            Parameter* parameter = find(declared.name);
            if (!parameter) {
                // Declared parameters start at zero or false, as does one replaced below because
                // its kind was wrong.
                parameters_.push_back({declared.name, declared.kind});
            } else if (parameter->kind != declared.kind) {
                log::error("animator parameter \"{}\" of {} was set as a {}; the controller makes it a {}",
                           declared.name, object().name(), kind_name(parameter->kind),
                           kind_name(declared.kind));
                *parameter = {declared.name, declared.kind};
            }
        }
    }
    // Both hold state indices of the previous controller, which mean nothing in the new one.
    leaving_.reset();
    beneath_ = {};
    enter(controller_ ? controller_->default_state() : AnimatorController::no_state, 0.0, 0.0f, 0.0f);
}

Animator::Parameter* Animator::find(std::string_view name) { return find_named(parameters_, name); }

const Animator::Parameter* Animator::find(std::string_view name) const {
    return find_named(parameters_, name);
}

// Once per parameter: a wrong kind in a per-frame call would flood the log.
void Animator::report_kind(std::string_view name, ParameterKind kind, ParameterKind used_as) const {
    // The set is shared with known(), so a name already reported there is not reported again here.
    if (reported_.emplace(name).second)
        log::error("animator parameter \"{}\" of {} is a {}, not a {}; left as it was", name, object().name(),
                   kind_name(kind), kind_name(used_as));
}

// Once per name, like a wrong kind.
bool Animator::known(std::string_view name) const {
    if (!controller_ || controller_->declares(name)) return true;
    if (reported_.emplace(name).second)
        report_wiring_error(
            fmt::format("animator parameter \"{}\" of {} is not one of its controller's; ignored", name,
                        object().name()));
    return false;
}

// The name is looked up first: the controller's declarations are searched only for a miss.
Animator::Parameter* Animator::writable(std::string_view name, ParameterKind kind) {
    Parameter* parameter = find(name);
    if (!parameter) {
        if (!known(name)) return nullptr;
        // Comes up only without a controller, since set_controller has added the declared names.
        // Growing the vector may invalidate pointers from earlier lookups.
        return &parameters_.emplace_back(Parameter{std::string{name}, kind});
    }
    if (parameter->kind == kind) return parameter;
    report_kind(name, parameter->kind, kind);
    return nullptr;
}

const Animator::Parameter* Animator::readable(std::string_view name, ParameterKind kind) const {
    const Parameter* parameter = find(name);
    if (!parameter) {
        // Called just for its report; the getters turn the null into zero or false, and holds()
        // into a failed condition.
        known(name);
        return nullptr;
    }
    // A trigger may be read as a bool, but set_bool still refuses it, because writable wants the
    // exact kind.
    bool flag_of_trigger = kind == ParameterKind::Bool && parameter->kind == ParameterKind::Trigger;
    if (parameter->kind == kind || flag_of_trigger) return parameter;
    report_kind(name, parameter->kind, kind);
    return nullptr;
}

void Animator::set_float(std::string_view name, float value) {
    if (Parameter* parameter = writable(name, ParameterKind::Float)) parameter->number = value;
}

float Animator::get_float(std::string_view name) const {
    const Parameter* parameter = readable(name, ParameterKind::Float);
    return parameter ? parameter->number : 0.0f;
}

void Animator::set_integer(std::string_view name, int value) {
    if (Parameter* parameter = writable(name, ParameterKind::Int)) parameter->integer = value;
}

int Animator::get_integer(std::string_view name) const {
    const Parameter* parameter = readable(name, ParameterKind::Int);
    return parameter ? parameter->integer : 0;
}

void Animator::set_bool(std::string_view name, bool value) {
    if (Parameter* parameter = writable(name, ParameterKind::Bool)) parameter->flag = value;
}

bool Animator::get_bool(std::string_view name) const {
    const Parameter* parameter = readable(name, ParameterKind::Bool);
    return parameter && parameter->flag;
}

void Animator::set_trigger(std::string_view name) {
    if (Parameter* parameter = writable(name, ParameterKind::Trigger)) parameter->flag = true;
}

void Animator::reset_trigger(std::string_view name) {
    if (Parameter* parameter = writable(name, ParameterKind::Trigger)) parameter->flag = false;
}

const std::string& Animator::state() const {
    static const std::string none;
    if (!controller_ || current_.state == AnimatorController::no_state) return none;
    return controller_->state(current_.state).state.name;
}

// Cuts over without a tail: the state left stops at once and its remaining events do not fire,
// while the look still cross-fades. An unknown name leaves the current state playing.
void Animator::play(std::string_view state, double normalized_time) {
    int index = controller_ ? controller_->find_state(state) : AnimatorController::no_state;
    if (index == AnimatorController::no_state) {
        log::error("{} has no animator state \"{}\" to play", object().name(), state);
        return;
    }
    leaving_.reset();
    enter(index, std::max(normalized_time, 0.0), 0.0f, AnimatorTransition::default_cross_fade);
}

void Animator::set_speed(float speed) {
    // Zero is allowed and holds the playback still. Negative speeds are refused because
    // fire_events walks forward from the old time to the new one.
    if (!std::isfinite(speed) || speed < 0.0f) {
        log::error("animator of {} cannot play at speed {}", object().name(), speed);
        return;
    }
    speed_ = speed;
}

// A positive tail keeps the old state playing for its events. Without one leaving_ is left alone:
// set_controller and play clear it first, and a transition is taken only while it is empty.
void Animator::enter(int state, double time, float tail, float cross_fade) {
    if (tail > 0.0f) {
        leaving_ = current_;
        tail_left_ = tail;
    }
    // Must come before current_ is overwritten, since it records the state being left and the time
    // it had reached.
    keep_beneath(current_.state, current_.time, state);
    current_ = {state, time, true};
    ++changes_;
    ++look_changes_;
    cross_fade_ = cross_fade;
}

// A layered state plays over the looping state it interrupts; after a one-shot that moved the
// whole body the default state goes on beneath.
void Animator::keep_beneath(int leaving, double time, int entering) {
    if (!controller_ || entering == AnimatorController::no_state) return;
    // Entering a state of the whole body leaves beneath_ as it is, because look does not use it
    // then.
    if (controller_->state(entering).layer_bones.empty()) return;
    // From one layered state to another, what already goes on beneath continues without a restart.
    if (leaving != AnimatorController::no_state && !controller_->state(leaving).layer_bones.empty()) return;
    const bool looping = leaving != AnimatorController::no_state && controller_->state(leaving).state.loop;
    beneath_ = looping ? Beneath{leaving, time, clock_} : Beneath{controller_->default_state(), 0.0, clock_};
}

Animator::Look Animator::look() {
    if (!controller_ || current_.state == AnimatorController::no_state) return {};
    Look look;
    // A layered state with nothing recorded beneath it is shown as the whole body.
    if (controller_->state(current_.state).layer_bones.empty() ||
        beneath_.state == AnimatorController::no_state) {
        look.body = playback_of(current_.state, current_.time);
    } else {
        // Runs before beneath_ is read, as it may put another state there.
        follow_beneath();
        const auto& beneath = controller_->state(beneath_.state).state;
        // The time beneath is computed from the clock, not stepped. Recorded at time 2.25 when the
        // clock read 10, with speed 1 and length 2, it stands at 2.25 + 3 / 2 = 3.75 when the
        // clock reads 13.
        look.body = playback_of(beneath_.state,
                                beneath_.time + (clock_ - beneath_.since) * beneath.speed / beneath.length);
        look.part = playback_of(current_.state, current_.time);
        look.part_bones = &controller_->state(current_.state).layer_bones;
    }
    // A variant taking over blends in like a change of state.
    const std::pair shown{look.body.clip, look.part.clip};
    // Skipped when a state change already raised the count since the last look, so that the
    // transition's own cross fade is kept, and when no body clip was shown before, as there is
    // nothing to blend from.
    if (shown != shown_ && shown_.first && look_changes_ == shown_changes_) {
        ++look_changes_;
        cross_fade_ = AnimatorTransition::default_cross_fade;
    }
    shown_ = shown;
    shown_changes_ = look_changes_;
    look.change = look_changes_;
    look.cross_fade = cross_fade_;
    look.clock = clock_;
    return look;
}

// Only transitions that parameters alone decide, between looping states of the whole body;
// triggers stay for the state machine itself.
void Animator::follow_beneath() {
    for (const auto& transition : controller_->state(beneath_.state).transitions) {
        const auto& target = controller_->state(transition.to);
        const auto& conditions = transition.transition.conditions;
        // Exit times are not followed here, and a one-shot or layered target could not serve as
        // the state beneath.
        if (transition.transition.exit_time || !target.state.loop || !target.layer_bones.empty()) continue;
        if (std::any_of(conditions.begin(), conditions.end(),
                        [](const Condition& c) { return c.kind == ParameterKind::Trigger; }))
            continue;
        if (!std::all_of(conditions.begin(), conditions.end(),
                         [this](const Condition& c) { return holds(c); }))
            continue;
        // At most one switch per look; a further transition from the new state waits for the next
        // call.
        beneath_ = {transition.to, 0.0, clock_};
        ++look_changes_;
        cross_fade_ = transition.transition.cross_fade;
        return;
    }
}

Animator::ClipPlayback Animator::playback_of(int state, double time) const {
    const auto& resolved = controller_->state(state);
    const AnimationClip* clip = clip_of(resolved);
    if (!clip) return {};
    const bool loop = resolved.state.loop;
    // A one-shot holds its last frame. A loop keeps its whole count for AnimationClip::sample to
    // wrap: 2.25 in a clip of 0.8 seconds gives 1.8, which wraps to 0.2. Using the clip's duration
    // stretches it to the state's length.
    const double played = loop ? time : std::min(time, 1.0);
    return {clip, static_cast<float>(played * clip->duration), loop};
}

// The first variant whose condition holds wins, so their order matters; with none, the state's own
// clip is used, which may be null.
const AnimationClip* Animator::clip_of(const AnimatorController::ResolvedState& state) const {
    for (const auto& [when, clip] : state.clip_variants)
        if (holds(when)) return clip;
    return state.clip;
}

void Animator::advance(float dt) {
    if (!controller_ || current_.state == AnimatorController::no_state || dt <= 0.0f) return;
    // Includes the animator's speed but not the state's, so cross fades measured on it stand still
    // at speed 0.
    clock_ += double{dt} * speed_;
    // A handler may replace the controller; the one playing stays alive until this returns.
    std::shared_ptr<const AnimatorController> controller = controller_;
    // A handler called from the tail may have changed the state or disabled the animator; the rest
    // of the step is then dropped.
    if (leaving_ && !play_tail(*controller, dt)) return;
    const double from = current_.time;
    // After false, current_ may already index another controller, so it must not be looked up in
    // this one.
    if (!play_through(*controller, current_, dt)) return;
    const auto& resolved = controller->state(current_.state);
    // Only the current state moves the root; the one being left just plays out its events.
    move_root(resolved.state, dt);
    // No transition starts while a tail is left, but one can in the same step that finishes it.
    if (!leaving_) take_transition_if_ready(*controller, from, current_.time);
}

bool Animator::play_tail(const AnimatorController& controller, float dt) {
    // The last step is cut to what remains: with dt 0.1 and 0.04 left, the old state plays 0.04.
    const float step = std::min(dt, tail_left_);
    tail_left_ -= step;
    // On false leaving_ is not touched again, since the handler may have cleared or replaced it.
    if (!play_through(controller, *leaving_, step)) return false;
    if (tail_left_ <= 0.0f) leaving_.reset();
    return true;
}

// False when a handler changed the state or switched the animator off meanwhile.
bool Animator::play_through(const AnimatorController& controller, Playback& playback, float dt) {
    const auto& resolved = controller.state(playback.state);
    const double from = playback.time;
    // Seconds become normalized time: dt 0.5 at animator speed 1, state speed 2 and length 4 adds
    // 0.25.
    const double to = from + double{dt} * speed_ * resolved.state.speed / resolved.state.length;
    const bool inclusive = playback.at_entry;
    // Stored before the events fire: playback refers to current_ or leaving_, which a handler can
    // replace through play, and a later write would spoil the new state.
    playback.time = to;
    playback.at_entry = false;
    return fire_events(resolved, from, to, inclusive);
}

// Walks the loops touched by the step and fires their events in order. From 0.9 to 1.2 in a
// looping state with events at 0.1 and 0.95, loop 0 fires 0.95, loop 1 fires 1.1, and 1.95 ends
// the walk.
bool Animator::fire_events(const AnimatorController::ResolvedState& state, double from, double to,
                           bool inclusive) {
    if (state.events.empty()) return true;
    const std::uint64_t changes = changes_;
    // A one-shot has only loop 0, so its events do not come round again when its time runs past 1.
    const double last_loop = state.state.loop ? std::floor(to) : 0.0;
    for (double loop = std::floor(from); loop <= last_loop; loop += 1.0) {
        for (const auto& event : state.events) {
            const double at = loop + event.time;
            // Leaving at the first event beyond the step relies on the events being sorted by
            // time.
            if (at > to) return true;
            // The start is excluded because the previous step already fired an event exactly
            // there; on entry there was no such step, so an event at the start time counts.
            if (at < from || (at == from && !inclusive)) continue;
            if (!fire(event.handler) || changes != changes_) return false;
        }
    }
    return true;
}

// Returns whether the animator is still active after the handler, which may have disabled it.
bool Animator::fire(const std::string& handler) {
    bool answered = false;
    try {
        answered = object().send_message(handler);
    } catch (const std::exception& failure) {
        log::error("animation event \"{}\" on {} failed: {}", handler, object().name(), failure.what());
        // A handler that threw does exist, so the warning about a missing one is held back;
        // playback goes on.
        answered = true;
    }
    if (!answered && unanswered_.insert(handler).second)
        log::warn("animation event \"{}\" on {} has no handler", handler, object().name());
    return is_active_and_enabled();
}

void Animator::move_root(const AnimatorState& state, float dt) {
    if (!apply_root_motion) return;
    const float rate = dt * speed_ * state.speed;
    // The velocity is relative to the body, so it is turned by the rotation held before this
    // step's turn.
    const glm::vec3 delta = transform().rotation() * (state.root_motion_velocity * rate);
    const glm::quat turn =
        glm::angleAxis(glm::radians(state.root_motion_turn_rate * rate), glm::vec3{0.0f, 1.0f, 0.0f});
    if (RootMotionTarget* target = root_motion_target()) {
        target->apply_root_motion(delta, turn);
        return;
    }
    transform().translate(delta);
    // Multiplying from the left turns about the y axis of the space rotation() is given in, not
    // the body's own tilted one.
    transform().set_rotation(turn * transform().rotation());
}

RootMotionTarget* Animator::root_motion_target() const {
    for (RootMotionTarget* target : object().get_components<RootMotionTarget>()) {
        // A target that is not a component has no enabled state to ask about and is accepted. The
        // first match wins; null makes move_root use the transform.
        auto* component = dynamic_cast<Component*>(target);
        if (!component || component->is_active_and_enabled()) return target;
    }
    return nullptr;
}

void Animator::take_transition_if_ready(const AnimatorController& controller, double from, double to) {
    const auto& resolved = controller.state(current_.state);
    const bool looping = resolved.state.loop;
    // Clears just the triggers the taken transition tests; others stay set for later. The
    // transition's duration becomes the tail of the state being left.
    auto take = [&](const AnimatorController::ResolvedTransition& taken) {
        for (const Condition& condition : taken.transition.conditions)
            if (condition.kind == ParameterKind::Trigger) reset_trigger(condition.parameter);
        enter(taken.to, 0.0, taken.transition.duration, taken.transition.cross_fade);
    };
    // These go before the state's own transitions, and within each list the first ready one wins.
    for (const auto& transition : controller.any_state_transitions()) {
        // Without this check a condition that stays true would restart the state again and again.
        bool to_self = transition.to == current_.state;
        if ((!to_self || transition.transition.can_transition_to_self) &&
            ready(transition.transition, looping, from, to))
            return take(transition);
    }
    for (const auto& transition : resolved.transitions)
        if (ready(transition.transition, looping, from, to)) return take(transition);
}

bool Animator::ready(const AnimatorTransition& transition, bool looping, double from, double to) const {
    if (transition.exit_time && !exit_time_reached(*transition.exit_time, looping, from, to)) return false;
    // An empty list counts as met, so a transition with only an exit time waits for that alone.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const Condition& condition) { return holds(condition); });
}

bool Animator::holds(const Condition& condition) const {
    const Parameter* parameter = readable(condition.parameter, condition.kind);
    // A parameter that is missing or of another kind fails each test, even False and NotEquals.
    if (!parameter) return false;
    switch (condition.test) {
        case Condition::Test::Greater:
            return condition.kind == ParameterKind::Float ? parameter->number > condition.threshold
                                                          : parameter->integer > condition.value;
        case Condition::Test::Less:
            return condition.kind == ParameterKind::Float ? parameter->number < condition.threshold
                                                          : parameter->integer < condition.value;
        case Condition::Test::Equals:
            return parameter->integer == condition.value;
        case Condition::Test::NotEquals:
            return parameter->integer != condition.value;
        case Condition::Test::True:
        // Reading a trigger does not use it up; that happens when a transition is taken.
        case Condition::Test::Set:
            return parameter->flag;
        case Condition::Test::False:
            return !parameter->flag;
    }
    return false;
}

}  // namespace hg::engine
