#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/AnimationClip.h"

namespace hg::engine {

enum class ParameterKind { Float, Int, Bool, Trigger };

// A moment in a state that calls the named handler on the object's components.
struct AnimationEvent {
    float time = 0.0f;  // normalized (0 start, 1 end) unless in_seconds
    std::string handler;
    bool in_seconds = false;
    // A marker of the state's clip that gives the time instead, so the blow's event fires on the
    // frame where the clip lands it.
    std::string marker;

    static AnimationEvent at_marker(std::string marker, std::string handler) {
        return {.handler = std::move(handler), .marker = std::move(marker)};
    }
};

struct Condition {
    enum class Test { Greater, Less, Equals, NotEquals, True, False, Set };

    static Condition float_greater(std::string parameter, float threshold);
    static Condition float_less(std::string parameter, float threshold);
    static Condition int_equals(std::string parameter, int value);
    static Condition int_not_equals(std::string parameter, int value);
    static Condition int_greater(std::string parameter, int value);
    static Condition int_less(std::string parameter, int value);
    static Condition bool_true(std::string parameter);
    static Condition bool_false(std::string parameter);
    static Condition trigger_set(std::string parameter);

    std::string parameter;
    ParameterKind kind = ParameterKind::Bool;
    Test test = Test::True;
    float threshold = 0.0f;
    int value = 0;
};

// A clip a state plays instead of its own while a condition holds.
struct ClipVariant {
    Condition when;
    std::string clip;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    glm::vec3 root_motion_velocity{0.0f};  // local, m/s
    float root_motion_turn_rate = 0.0f;    // degrees/s about the up axis
    std::vector<AnimationEvent> events;
    // The clip the body plays, from the controller's clips; its length becomes the state's.
    std::string clip;
    // When set, the clip moves only this bone and those below it; the rest of the body goes on
    // with the looping state the animator came from (a punch over a walk).
    std::string layered_from;
    // Clips the body plays instead while their condition holds (a sneaking walk while "SneakMode"
    // is up); the first that holds wins.
    std::vector<ClipVariant> clip_variants;
};

struct AnimatorTransition {
    std::vector<Condition> conditions;
    // Normalized time of the source state before which the transition waits. Below 1 on a
    // looping state it is reached once in every loop.
    std::optional<float> exit_time;
    // Seconds during which the source state plays on beside the new one, so that its events in
    // that tail still fire; the new state takes over the body at once.
    float duration = 0.0f;
    // Any-state transitions only: may restart the state they lead to.
    bool can_transition_to_self = false;
    // Seconds over which the body's pose blends from what it showed into the new state.
    float cross_fade = default_cross_fade;

    static constexpr float default_cross_fade = 0.15f;
};

// States, transitions and a default state of a kind of animated object. Built once by content
// and shared read-only by every animator that plays it. Faulty entries are logged and left out.
class AnimatorController {
public:
    struct ResolvedEvent {
        double time;  // normalized
        std::string handler;
    };
    struct ResolvedTransition {
        int to;
        AnimatorTransition transition;
    };
    struct ResolvedState {
        AnimatorState state;
        std::vector<ResolvedEvent> events;  // in time order
        std::vector<ResolvedTransition> transitions;
        const AnimationClip* clip = nullptr;
        // The rig's bones the clip moves, when it moves only part of the body; else empty.
        std::vector<bool> layer_bones;
        std::vector<std::pair<Condition, const AnimationClip*>> clip_variants;
    };
    struct DeclaredParameter {
        std::string name;
        ParameterKind kind;
    };
    static constexpr int no_state = -1;

    // The clips that states name; set before the states are added.
    void use_clips(std::shared_ptr<const AnimationClips> clips);
    const AnimationClips* clips() const { return clips_.get(); }

    // The first state added is the default one until another is chosen.
    void add_state(AnimatorState state);
    void add_transition(std::string_view from, std::string_view to, AnimatorTransition transition = {});
    void add_any_state_transition(std::string_view to, AnimatorTransition transition = {});
    void set_default_state(std::string_view name);

    int find_state(std::string_view name) const;
    int default_state() const { return default_state_; }
    const ResolvedState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
    std::size_t state_count() const { return states_.size(); }
    const std::vector<ResolvedTransition>& any_state_transitions() const { return any_state_transitions_; }
    // The parameters its conditions test, and those declared for code that sets them though no
    // transition reads them; an animator refuses any other name.
    const std::vector<DeclaredParameter>& parameters() const { return parameters_; }
    void declare_parameter(std::string name, ParameterKind kind);
    bool declares(std::string_view name) const;

private:
    bool declare_parameters(const std::vector<Condition>& conditions);
    const AnimationClip* bind_clip(AnimatorState& state) const;
    const AnimationClip* find_clip(const AnimatorState& state, const std::string& clip) const;
    std::vector<std::pair<Condition, const AnimationClip*>> bind_variants(const AnimatorState& state);
    std::vector<bool> layer_bones(const AnimatorState& state) const;
    std::optional<ResolvedTransition> resolve(std::string_view to, AnimatorTransition transition);

    std::shared_ptr<const AnimationClips> clips_;
    std::vector<ResolvedState> states_;
    std::vector<ResolvedTransition> any_state_transitions_;
    std::vector<DeclaredParameter> parameters_;
    int default_state_ = no_state;
};

}  // namespace hg::engine
