#pragma once

#include <string>

#include "player/LevelStopwatch.h"

namespace hg {

// A stopwatch of real time, read from the engine's clock.
class Timer : public LevelStopwatch {
public:
    class Stopwatch {
    public:
        void restart(double now);
        void stop(double now);
        double elapsed(double now) const;

    private:
        double started_ = 0.0;
        double banked_ = 0.0;
        bool running_ = false;
    };

    Stopwatch stopwatch;
    double seconds = 0.0;
    std::string time;

    void start() override;
    void startTime() override;
    float stopTime() override;

private:
    double clock_seconds() const;
};

}  // namespace hg
