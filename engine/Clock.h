#pragma once

#include <chrono>
#include <cstdint>

namespace hg::engine {

// 100-nanosecond ticks: the resolution of the stored date-time forms, and a range wide enough
// for the year 1 that they count from.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// The one source of time of the engine: a monotonic count of real seconds and the wall-clock
// date-time. Desktop runs read the system; headless runs and tests move a manual clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
    virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    double seconds() const override;
    DateTime now() const override;

private:
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = std::chrono::floor<Ticks>(std::chrono::system_clock::now()))
        : start_(start) {}

    double seconds() const override { return seconds_; }
    DateTime now() const override;

    void advance(double seconds) { seconds_ += seconds; }
    // Moves the wall clock alone, as when the device sleeps or the application is away.
    void advance_wall_clock(Ticks by) { wall_offset_ += by; }

private:
    DateTime start_;
    double seconds_ = 0.0;
    Ticks wall_offset_{};
};

}  // namespace hg::engine
