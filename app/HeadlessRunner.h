#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace hg::app {

// Runs the game without a window: 60 simulated frames per second, as fast as the machine
// allows. Prints one line per scene switch; everything else goes to the log.
int run_headless(const Options& options, std::ostream& out);

// Prints every stored setting as `key (type) = value`, sorted by key.
int dump_settings(const Options& options, std::ostream& out);

// The whole program: parses the command line and runs what it asks for.
int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace hg::app
