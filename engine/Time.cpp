#include "engine/Time.h"

#include <algorithm>

namespace hg::engine {

namespace {
// Float sums of 1/60 land a hair short of a step boundary; this keeps 50 steps in a second.
constexpr double step_tolerance = 1e-9;
}  // namespace

Time::Time(const Clock& clock) : clock_(clock), last_clock_(clock.seconds()) {}

void Time::set_time_scale(float scale) { time_scale_ = std::max(scale, 0.0f); }

void Time::begin_frame() {
    double now = clock_.seconds();
    double elapsed = std::clamp(now - last_clock_, 0.0, max_delta);
    last_clock_ = now;
    ++frame_count_;
    unscaled_delta_ = static_cast<float>(elapsed);
    delta_ = static_cast<float>(elapsed * time_scale_);
    real_time_ += elapsed;
    game_time_ += elapsed * time_scale_;
}

bool Time::next_physics_step() {
    if (fixed_time_ + fixed_delta > game_time_ + step_tolerance) {
        in_physics_step_ = false;
        return false;
    }
    fixed_time_ += fixed_delta;
    in_physics_step_ = true;
    return true;
}

}  // namespace hg::engine
