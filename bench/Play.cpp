/*
 * Plays a level frame by frame for the benchmarks and sums up how long the frames took. LevelPlay
 * opens the first scene and steps the autopilot, the engine, the level entry and the outcome check
 * together; FrameStats collects timings and turns them into counters.
 */
#include "bench/Play.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/scenes/GameScenes.h"
#include "enemies/AIController.h"
#include "engine/Scenes.h"

namespace hg::bench {

namespace {

// Start-up, the menu's hand-over and the mission screen take a few simulated seconds.
constexpr int most_frames_to_wake_guards = 1200;

// Guards without an AIController are passed over, and a scene with no guards counts as not awake.
bool guards_awake(engine::Engine& engine) {
    for (engine::SceneObject* guard : engine.find_all_with_tag(Constants::BRASK_TAG_ENEMY))
        if (auto* ai = guard->get_component<AIController>(); ai && ai->isEnabled) return true;
    return false;
}

double milliseconds(double seconds) { return seconds * 1000.0; }

}  // namespace

LevelPlay::LevelPlay(Constants::GAME_MODE mode, int level, bool fight)
    : entry_(mode, level), pilot_(engine, app::AutopilotSettings::for_mode(mode, fight)) {
    content::register_game_scenes(engine.scenes());
    engine.open_first_scene(engine.scenes().first());
}

// The pilot acts before the engine runs, so its input counts in this same frame; the entry and the
// outcome check then see the frame's result.
std::optional<std::string> LevelPlay::frame() {
    pilot_.step();
    engine.run_frames(1);
    entry_.after_frame(engine);
    return outcomes_.poll(engine);
}

void LevelPlay::until_guards_awake() {
    for (int frame = 0; frame < most_frames_to_wake_guards; ++frame) {
        if (guards_awake(engine)) return;
        this->frame();
    }
    // The frame limit turns a level that never starts into an error instead of an endless loop.
    throw std::runtime_error("the level's guards never woke");
}

void FrameStats::add(const engine::FrameTimings& frame) { frames_.push_back(frame); }

void FrameStats::report(benchmark::State& state) const {
    // With no frames the means would divide by zero and the p99 index would wrap below 0.
    if (frames_.empty()) return;
    std::vector<double> whole;
    engine::FrameTimings sum;
    for (const engine::FrameTimings& frame : frames_) {
        whole.push_back(frame.frame);
        sum.frame += frame.frame;
        for (engine::FrameStage stage : engine::frame_stages) sum[stage] += frame[stage];
    }
    const double count = static_cast<double>(frames_.size());
    std::sort(whole.begin(), whole.end());
    // Nearest rank, counted from 0: 600 frames give ceil(594) - 1 = 593, and a single frame gives
    // index 0.
    const auto p99 = static_cast<std::size_t>(std::ceil(0.99 * count)) - 1;
    state.counters["mean_ms"] = milliseconds(sum.frame / count);
    state.counters["p99_ms"] = milliseconds(whole[p99]);
    for (engine::FrameStage stage : engine::frame_stages)
        state.counters[std::string{engine::stage_name(stage)} + "_ms"] = milliseconds(sum[stage] / count);
}

}  // namespace hg::bench
