/*
 * Reads time from the system's clocks or from a count moved by hand; ManualClock adds its real
 * seconds and its wall-clock shift to a fixed start.
 */
#include "engine/Clock.h"

namespace hg::engine {

double SystemClock::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

DateTime SystemClock::now() const { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); }

DateTime ManualClock::now() const {
    auto elapsed = std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds_));
    return start_ + elapsed + wall_offset_;
}

}  // namespace hg::engine
