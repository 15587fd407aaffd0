#pragma once

#include <cstdint>

#include "engine/Clock.h"

namespace hg::engine {

// Frame timing as components see it. Game time is real time scaled by the time scale; a
// time scale of 0 stops game time and physics steps. Inside a physics step the frame delta is
// the fixed step.
class Time {
public:
    static constexpr double fixed_delta = 0.02;
    // A long stall (a breakpoint, a slow disk) never turns into a burst of simulation.
    static constexpr double max_delta = 1.0 / 3.0;

    explicit Time(const Clock& clock);

    float delta() const { return in_physics_step_ ? static_cast<float>(fixed_delta) : delta_; }
    float unscaled_delta() const { return unscaled_delta_; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale);
    double time() const { return in_physics_step_ ? fixed_time_ : game_time_; }
    double fixed_time() const { return fixed_time_; }
    double real_time() const { return real_time_; }
    std::int64_t frame_count() const { return frame_count_; }
    DateTime now() const { return clock_.now(); }
    bool in_physics_step() const { return in_physics_step_; }

    // Engine side: start a frame from the clock, then hand out the physics steps that are due.
    void begin_frame();
    bool next_physics_step();
    void end_physics_steps() { in_physics_step_ = false; }

private:
    const Clock& clock_;
    double last_clock_ = 0.0;
    float delta_ = 0.0f;
    float unscaled_delta_ = 0.0f;
    float time_scale_ = 1.0f;
    double game_time_ = 0.0;
    double real_time_ = 0.0;
    double fixed_time_ = 0.0;
    std::int64_t frame_count_ = 0;
    bool in_physics_step_ = false;
};

}  // namespace hg::engine
