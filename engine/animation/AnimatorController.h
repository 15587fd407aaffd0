#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace hg::engine {

enum class ParameterKind { Float, Int, Bool, Trigger };

// A moment in a state that calls the named handler on the object's components.
struct AnimationEvent {
    float time = 0.0f;  // normalized (0 start, 1 end) unless in_seconds
    std::string handler;
    bool in_seconds = false;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    glm::vec3 root_motion_velocity{0.0f};  // local, m/s
    float root_motion_turn_rate = 0.0f;    // degrees/s about the up axis
    std::vector<AnimationEvent> events;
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
    };
    struct DeclaredParameter {
        std::string name;
        ParameterKind kind;
    };
    static constexpr int no_state = -1;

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
    const std::vector<DeclaredParameter>& parameters() const { return parameters_; }

private:
    bool declare_parameters(const AnimatorTransition& transition);
    std::optional<ResolvedTransition> resolve(std::string_view to, AnimatorTransition transition);

    std::vector<ResolvedState> states_;
    std::vector<ResolvedTransition> any_state_transitions_;
    std::vector<DeclaredParameter> parameters_;
    int default_state_ = no_state;
};

}  // namespace hg::engine
