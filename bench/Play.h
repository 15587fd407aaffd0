#pragma once

#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Autopilot.h"
#include "app/LevelRun.h"
#include "core/Constants.h"
#include "engine/Engine.h"

namespace hg::bench {

// A level reached as a player reaches it: the game's own start-up, the menu's level entry and
// the autopilot at the controls.
class LevelPlay {
public:
    LevelPlay(Constants::GAME_MODE mode, int level, bool fight);

    // One frame with the pilot's input; the level's outcome once its result panel shows.
    std::optional<std::string> frame();
    // Frames until the mission screen is continued and the level's guards are switched on.
    void until_guards_awake();

    engine::Engine engine{{.seed = 7}};

private:
    app::LevelEntry entry_;
    app::Autopilot pilot_;
    app::LevelOutcomeWatch outcomes_;
};

// The frame-time statistics a benchmark reports: mean and 99th percentile of whole frames,
// and the mean of each stage, in milliseconds.
class FrameStats {
public:
    void add(const engine::FrameTimings& frame);
    void report(benchmark::State& state) const;

private:
    std::vector<engine::FrameTimings> frames_;
};

}  // namespace hg::bench
