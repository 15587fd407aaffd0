/*
 * Times one engine frame with 100 or 1000 objects, each turning itself in update() and counting in
 * a routine that sleeps between ticks.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

using namespace hg::engine;

struct Spinner : Component {
    void update() override {
        // Scaled by the frame's time, the turn is one radian per second at any frame rate.
        transform().local_rotation *= glm::angleAxis(engine().time().delta(), glm::vec3{0, 1, 0});
    }
};

struct Ticker : Component {
    int ticks = 0;
    void start() override { start_routine(tick()); }
    Routine tick() {
        for (;;) {
            ++ticks;
            // Suspends the routine here; without it the endless loop would never hand control
            // back.
            co_await wait_seconds(0.05);
        }
    }
};

// One frame of a scene with many updating components and waiting routines.
void BM_FrameWithComponents(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto& object = engine.create_object("object");
        object.add_component<Spinner>();
        object.add_component<Ticker>();
    }
    for (auto _ : state) engine.run_frames(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000);

}  // namespace
