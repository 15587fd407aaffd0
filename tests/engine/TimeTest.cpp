/*
 * Checks how frames turn clock time into scaled game time, real time and wall-clock time, and that
 * seeded random generators repeat.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Random.h"

namespace hg::engine {
namespace {

TEST(Time, GameTimeFollowsTheScaleAndRealTimeTheClock) {
    Engine engine;
    engine.run_for(1.0);
    engine.time().set_time_scale(0.5f);
    engine.run_for(1.0);
    // One second at full scale plus one at half gives 1.5 s of game time, against 2 s of real time
    // in 120 frames.
    EXPECT_NEAR(engine.time().time(), 1.5, 1e-6);
    EXPECT_NEAR(engine.time().real_time(), 2.0, 1e-6);
    EXPECT_NEAR(engine.time().delta(), 0.5f / 60.0f, 1e-6);
    EXPECT_NEAR(engine.time().unscaled_delta(), 1.0f / 60.0f, 1e-6);
    EXPECT_EQ(engine.time().frame_count(), 120);
}

TEST(Time, ALongStallIsCappedAndTheWallClockMovesWithTheClock) {
    auto clock = std::make_unique<ManualClock>(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23});
    // The engine takes over the clock, so this reference is taken before the move. The heap object
    // stays where it is.
    ManualClock& manual = *clock;
    Engine engine{{.clock = std::move(clock)}};
    manual.advance(10.0);
    engine.frame();
    EXPECT_NEAR(engine.time().real_time(), Time::max_delta, 1e-9);
    manual.advance_wall_clock(std::chrono::hours{2});
    EXPECT_EQ(engine.time().now(), std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} +
                                       std::chrono::hours{2} + std::chrono::seconds{10});
}

TEST(Random, SeededGeneratorsRepeatAndRangesHold) {
    Random a{42}, b{42};
    for (int i = 0; i < 100; ++i) {
        int value = a.range(500, 700);
        EXPECT_EQ(value, b.range(500, 700));
        EXPECT_GE(value, 500);
        EXPECT_LT(value, 700);
    }
    // The upper bound is exclusive, but an empty range returns its bound.
    EXPECT_EQ(a.range(3, 3), 3);
}

}  // namespace
}  // namespace hg::engine
