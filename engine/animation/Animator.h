#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimatorController.h"

namespace hg::engine {

class RootMotionTarget;

// Plays a controller's states on its object: parameters pick the transitions, events call the
// object's named handlers, root motion moves the body. Runs in stage 6 of the frame in game
// time, so a time scale of 0 freezes it.
class Animator : public Component {
public:
    ~Animator() override;

    // Moves the body by the state's root-motion speed: through a root-motion target on the
    // object when one is active, else by moving the transform.
    bool apply_root_motion = false;

    // Starts the controller's default state; parameters already set keep their values.
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Before a controller is set, a parameter is created by its first setter. Once one is set,
    // a name it does not declare is a wiring error and changes nothing; so is using a parameter
    // as another kind than it has.
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;
    void set_integer(std::string_view name, int value);
    int get_integer(std::string_view name) const;
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    // Stays set until a transition that tests it is taken, or until reset.
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);

    // Empty while there is no controller with states. During a transition this is already
    // the state it leads to.
    const std::string& state() const;
    bool is_in_state(std::string_view name) const { return state() == name; }
    bool is_in_transition() const { return leaving_.has_value(); }
    // Normalized time of the current state; its whole part counts the loops played.
    double normalized_time() const { return current_.time; }
    void play(std::string_view state, double normalized_time = 0.0);
    float speed() const { return speed_; }
    void set_speed(float speed);

    struct ClipPlayback {
        const AnimationClip* clip = nullptr;
        float seconds = 0.0f;
        bool loop = false;
    };
    // What the body shows, for whatever draws it: the state's clip, or for a state that moves
    // only part of the body, the looping state beneath with the part's clip over it.
    struct Look {
        ClipPlayback body;
        ClipPlayback part;
        const std::vector<bool>* part_bones = nullptr;  // the rig's bones of `part`
        // Rises with every change of what plays; the body then blends into the new look over
        // `cross_fade` seconds of the animator's `clock`.
        std::uint64_t change = 0;
        float cross_fade = 0.0f;
        double clock = 0.0;
    };
    // Asked only by what draws, so a run without a window pays nothing for it. Beneath a layered
    // state it follows the parameters from one looping state to the next.
    Look look();

    void on_enable() override;
    void on_disable() override;

private:
    friend class Animators;

    struct Parameter {
        std::string name;
        ParameterKind kind;
        float number = 0.0f;
        int integer = 0;
        bool flag = false;
    };
    struct Playback {
        int state = AnimatorController::no_state;
        double time = 0.0;
        bool at_entry = true;  // events right at the start time still fire
    };
    // The looping state that goes on beneath a layered one, at `time` when the clock read `since`.
    struct Beneath {
        int state = AnimatorController::no_state;
        double time = 0.0;
        double since = 0.0;
    };

    void advance(float dt);
    bool play_tail(const AnimatorController& controller, float dt);
    bool play_through(const AnimatorController& controller, Playback& playback, float dt);
    bool fire_events(const AnimatorController::ResolvedState& state, double from, double to, bool inclusive);
    bool fire(const std::string& handler);
    void move_root(const AnimatorState& state, float dt);
    RootMotionTarget* root_motion_target() const;
    void take_transition_if_ready(const AnimatorController& controller, double from, double to);
    bool ready(const AnimatorTransition& transition, bool looping, double from, double to) const;
    bool holds(const Condition& condition) const;
    void enter(int state, double time, float tail, float cross_fade);
    void keep_beneath(int leaving, double time, int entering);
    void follow_beneath();
    ClipPlayback playback_of(int state, double time) const;
    const AnimationClip* clip_of(const AnimatorController::ResolvedState& state) const;

    Parameter* find(std::string_view name);
    const Parameter* find(std::string_view name) const;
    Parameter* writable(std::string_view name, ParameterKind kind);
    const Parameter* readable(std::string_view name, ParameterKind kind) const;
    void report_kind(std::string_view name, ParameterKind kind, ParameterKind used_as) const;
    bool known(std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    Playback current_;
    std::optional<Playback> leaving_;
    float tail_left_ = 0.0f;
    float speed_ = 1.0f;
    double clock_ = 0.0;
    Beneath beneath_;
    float cross_fade_ = 0.0f;
    std::uint64_t look_changes_ = 0;
    // The clips the last look showed, and the change count it was at.
    std::pair<const AnimationClip*, const AnimationClip*> shown_{};
    std::uint64_t shown_changes_ = 0;
    // Counts state changes, so that playback stops when a handler changed the state under it.
    std::uint64_t changes_ = 0;
    std::set<std::string, std::less<>> unanswered_;
    mutable std::set<std::string, std::less<>> reported_;
    bool joined_ = false;
};

}  // namespace hg::engine
