#pragma once

#include <ostream>

#include "app/CommandLine.h"
#include "app/desktop/Window.h"

namespace hg::engine {
class Engine;
}

namespace hg::app::desktop {

// Plays the engine's game in the window until it quits, the window closes or the run's seconds
// have passed: one engine frame per displayed frame on the real clock, drawn in the frame's
// drawing stage. Writes the run's screenshot at the end. Returns the exit code.
int run_desktop(Window& window, engine::Engine& engine, const Options& options, std::ostream& err);

}  // namespace hg::app::desktop
