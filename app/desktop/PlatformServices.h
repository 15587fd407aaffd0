#pragma once

#include "app/CommandLine.h"

namespace hg::engine {
class Engine;
}

namespace hg::app::desktop {

// The services of a run without a window: the house adverts, in simulated time, and the local
// games service. No notices go to the desktop and no browser opens.
void install_headless_services(engine::Engine& engine, const Options& options);

// The services of the window: those of a headless run, the desktop's notices where a
// notification service runs, the browser and the shop.
void install_window_services(engine::Engine& engine, const Options& options);

// Hands the back key to an advert on screen; false when none is up and the game takes it.
bool advert_takes_back_key(engine::Engine& engine);

}  // namespace hg::app::desktop
