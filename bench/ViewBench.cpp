#include <benchmark/benchmark.h>

#include "app/Autopilot.h"
#include "app/LevelRun.h"
#include "content/scenes/GameScenes.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/render/SceneView.h"
#include "engine/render/ViewFade.h"
#include "engine/render/VisionCone.h"
#include "engine/render/VisionFan.h"

namespace {

using namespace hg;

// The tenth riot level a few seconds into the autopilot's fight, its guards awake.
struct FightingLevel {
    engine::Engine engine{{.seed = 7}};

    FightingLevel() {
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(engine.scenes().first());
        app::LevelEntry entry{Constants::GAME_MODE::RIOT, 10};
        app::Autopilot pilot{engine};
        for (int frame = 0; frame < 300; ++frame) {
            pilot.step();
            engine.run_frames(1);
            entry.after_frame(engine);
        }
    }
};

// What the window spends each frame on the guards' cones: a fan of sight rays for every cone.
void BM_EveryVisionFan(benchmark::State& state) {
    FightingLevel level;
    const auto cones = level.engine.find_objects_of_type<engine::VisionCone>();
    for (auto _ : state)
        for (const engine::VisionCone* cone : cones)
            benchmark::DoNotOptimize(engine::cast_vision_fan(level.engine.physics(), *cone));
    state.counters["cones"] = static_cast<double>(cones.size());
}
BENCHMARK(BM_EveryVisionFan)->Unit(benchmark::kMicrosecond);

// What it spends finding the walls between the camera and the inmate.
void BM_ViewFades(benchmark::State& state) {
    FightingLevel level;
    const engine::SceneView view = engine::scene_view(level.engine, 16.0f / 9.0f);
    for (auto _ : state) engine::update_view_fades(level.engine, view, 1.0f / 60.0f);
}
BENCHMARK(BM_ViewFades)->Unit(benchmark::kMicrosecond);

}  // namespace
