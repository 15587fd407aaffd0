/*
 * Measures a stretch of time on the engine's clock and reports it as text and as seconds.
 * startTime() restarts the stopwatch; stopTime() banks the elapsed time, formats it, and parses
 * that text back so both fields hold the same tick-rounded value.
 */
#include "menus/Timer.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

namespace {

constexpr double ticks_per_second = 1e7;

// [d.]hh:mm:ss.fffffff, to the nearest 100-nanosecond tick like the stored date-times.
std::string time_span_text(double seconds) {
    // Rounding before the split lets a carry reach every field: 59.99999999 seconds becomes
    // 00:01:00.0000000, not a seconds field of 60.
    const long long ticks = std::llround(seconds * ticks_per_second);
    const long long whole = ticks / 10'000'000;  // whole seconds
    const long long days = whole / 86400;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%07lld", whole % 86400 / 3600, whole % 3600 / 60,
                  whole % 60, ticks % 10'000'000);
    // The day part appears only from one full day on: 90061.5 seconds gives "1.01:01:01.5000000".
    return days > 0 ? std::to_string(days) + "." + text : text;
}

double time_span_seconds(const std::string& text) {
    long long days = 0, hours = 0, minutes = 0;
    double secs = 0.0;
    // A dot ahead of the first colon marks a day part; in "00:01:05.5000000" the dot comes later
    // and belongs to the seconds.
    if (text.find('.') < text.find(':'))
        std::sscanf(text.c_str(), "%lld.%lld:%lld:%lf", &days, &hours, &minutes, &secs);
    else
        std::sscanf(text.c_str(), "%lld:%lld:%lf", &hours, &minutes, &secs);
    return static_cast<double>(((days * 24 + hours) * 60 + minutes) * 60) + secs;
}

}  // namespace

void Timer::Stopwatch::restart(double now) {
    started_ = now;
    banked_ = 0.0;
    running_ = true;
}

void Timer::Stopwatch::stop(double now) {
    // Banked while still running; clearing the flag first would lose the time since the start.
    banked_ = elapsed(now);
    running_ = false;
}

double Timer::Stopwatch::elapsed(double now) const { return banked_ + (running_ ? now - started_ : 0.0); }

void Timer::start() { stopwatch = Stopwatch{}; }

void Timer::startTime() { stopwatch.restart(clock_seconds()); }

float Timer::stopTime() {
    const double now = clock_seconds();
    stopwatch.stop(now);
    time = time_span_text(stopwatch.elapsed(now));
    seconds = time_span_seconds(time);
    engine::log::info("******Time-Elapsed::::{}", seconds);
    // Under the default rounding mode halves go to the even number: 2.5 returns 2 and 3.5 returns
    // 4.
    return static_cast<float>(std::nearbyint(seconds));
}

double Timer::clock_seconds() const { return engine().clock().seconds(); }

}  // namespace hg
