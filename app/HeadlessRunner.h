#pragma once

#include <functional>
#include <ostream>

#include "app/CommandLine.h"
#include "engine/Clock.h"

namespace hg::app {

// Keeps a run's simulated time to the wall clock: before a frame it idles until the frame is
// due; one that has fallen behind runs its frames back to back until it has caught up.
class RealTimePacing {
public:
    RealTimePacing(const engine::Clock& wall, std::function<void(double seconds)> sleep);
    void wait_for(double simulated_seconds);

private:
    const engine::Clock& wall_;
    std::function<void(double)> sleep_;
    double start_;
};

// Runs the game without a window: 60 simulated frames per second, as fast as the machine
// allows, or in real time when neither --seconds nor --mode would end it. Prints one line per
// scene switch; everything else goes to the log.
int run_headless(const Options& options, std::ostream& out);

// Prints every stored setting as `key (type) = value`, sorted by key.
int dump_settings(const Options& options, std::ostream& out);

// The whole program: parses the command line and runs what it asks for.
int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace hg::app
