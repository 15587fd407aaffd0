#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Play.h"
#include "content/templates/Guards.h"
#include "enemies/AIController.h"
#include "enemies/EnemySpawnManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "player/HealthController.h"

namespace {

using namespace hg;

constexpr int measured_frames = 600;
// Guards stand on a grid this fine around the inmate, the nearest spots first, clear of him.
constexpr float spot_spacing = 1.0f;
constexpr float clear_of_inmate = 2.0f;
constexpr int grid_reach = 24;
// Far enough that no guard of the prison gives up the chase.
constexpr float chase_everywhere = 100.0f;
constexpr float undying = 1e9f;

std::vector<glm::vec3> spots_around(engine::Engine& engine, const glm::vec3& centre, int count) {
    std::vector<glm::vec3> grid;
    for (int x = -grid_reach; x <= grid_reach; ++x)
        for (int z = -grid_reach; z <= grid_reach; ++z)
            grid.push_back(centre + glm::vec3{x * spot_spacing, 0.0f, z * spot_spacing});
    std::stable_sort(grid.begin(), grid.end(), [&](const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(a, centre) < glm::distance(b, centre);
    });
    std::vector<glm::vec3> spots;
    for (const glm::vec3& spot : grid) {
        if (static_cast<int>(spots.size()) == count) break;
        if (glm::distance(spot, centre) < clear_of_inmate) continue;
        auto on_floor = engine.navigation().mesh().sample_position(spot, 0.2f);
        if (on_floor && glm::distance(*on_floor, spot) < 0.2f) spots.push_back(*on_floor);
    }
    return spots;
}

// The level's own guards leave; `count` guards of the riot templates, every kind in turn,
// chase the inmate, who stands still and cannot die.
void replace_guards(engine::Engine& engine, int count) {
    auto* spawner = engine.find_with_tag(Constants::T_SPAWNMANAGER)->get_component<EnemySpawnManager>();
    for (auto& guard : spawner->enemyObjects)
        if (guard) engine.destroy(*guard);
    spawner->enemyObjects.clear();
    engine::SceneObject& inmate = *engine.find_with_tag(Constants::BRASK_TAG_PLAYER);
    inmate.get_component<HealthController>()->health = undying;
    const auto& kinds = content::riot_guard_templates();
    const std::vector<glm::vec3> spots = spots_around(engine, inmate.transform().position(), count);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        engine::SceneObject& guard = engine.instantiate(*kinds[i % kinds.size()], spots[i]);
        auto& ai = *guard.get_component<AIController>();
        ai.isEnabled = true;
        ai.isNeedToChase = true;
        ai.runThreshold = chase_everywhere;
        spawner->enemyObjects.emplace_back(&guard);
    }
}

// One frame of the first riot level with `guards` guards chasing the inmate.
void guards(benchmark::State& state) {
    bench::LevelPlay play{Constants::GAME_MODE::RIOT, 1, false};
    play.until_guards_awake();
    replace_guards(play.engine, static_cast<int>(state.range(0)));
    play.frame();
    bench::FrameStats stats;
    for (auto _ : state) {
        play.frame();
        stats.add(play.engine.frame_timings());
    }
    stats.report(state);
}
BENCHMARK(guards)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(measured_frames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
