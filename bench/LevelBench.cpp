#include <benchmark/benchmark.h>

#include "app/Autopilot.h"
#include "app/LevelRun.h"
#include "content/scenes/GameScenes.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace {

using namespace hg;

// Simulated frames of a level of `mode` while the autopilot plays it, the level being the
// benchmark's argument.
void level_frames(benchmark::State& state, Constants::GAME_MODE mode) {
    engine::Engine engine{{.seed = 7}};
    content::register_game_scenes(engine.scenes());
    engine.open_first_scene(engine.scenes().first());
    app::LevelEntry entry{mode, static_cast<int>(state.range(0))};
    app::Autopilot pilot{engine};
    const auto frame = [&] {
        pilot.step();
        engine.run_frames(1);
        entry.after_frame(engine);
    };
    // Into the level and past the mission screen, so the guards are awake.
    for (int warm_up = 0; warm_up < 180; ++warm_up) frame();
    for (auto _ : state) frame();
}

// One simulated frame of a riot level while the autopilot fights its guards: physics, the
// guards' decisions and sight rays, navigation, animators and the HUD together.
void BM_RiotLevelFrame(benchmark::State& state) { level_frames(state, Constants::GAME_MODE::RIOT); }
BENCHMARK(BM_RiotLevelFrame)->Arg(1)->Arg(10)->Iterations(600)->Unit(benchmark::kMicrosecond);

// One simulated frame of an escape level: the riot frame's work plus the partners, the fences,
// the cameras and the puzzle objects of the office prison. The busiest levels: the most guards,
// both partners, fences and cameras.
void BM_EscapeLevelFrame(benchmark::State& state) { level_frames(state, Constants::GAME_MODE::ESCAPE); }
BENCHMARK(BM_EscapeLevelFrame)->Arg(22)->Arg(24)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
