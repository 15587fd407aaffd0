/*
 * Checks Counter, which adds up the steps given to Update() and returns true on the step that
 * takes it past its threshold. By default it then rewinds and runs on; auto-stop and auto-rewind
 * change what follows a pass.
 */
#include <gtest/gtest.h>

#include "hud/Counter.h"

namespace hg {
namespace {

TEST(Counter, StartsRunningAndRewindsEachTimeItPassesItsThreshold) {
    Counter counter{3.0f};
    EXPECT_FALSE(counter.Update(2.0f));
    EXPECT_FALSE(counter.Update(1.0f)) << "reaching the threshold is not passing it";
    EXPECT_EQ(counter.GetLeftTime(), 0.0f);
    EXPECT_TRUE(counter.Update(0.5f));
    // The overshoot is dropped: 3.5 against a threshold of 3 leaves 0, not 0.5.
    EXPECT_EQ(counter.CurVal(), 0.0f);
    EXPECT_FALSE(counter.Update(1.0f));
    EXPECT_EQ(counter.GetLeftTime(), 2.0f);
}

TEST(Counter, AutoStopEndsTheRunAndWithoutRewindTheValueStays) {
    Counter counter{1.0f};
    counter.SetAutoStop(true);
    counter.SetAutoRewind(false);
    EXPECT_TRUE(counter.Update(1.5f));
    EXPECT_EQ(counter.CurVal(), 1.5f);
    EXPECT_FALSE(counter.Update(5.0f)) << "stopped";
    EXPECT_EQ(counter.CurVal(), 1.5f);
    // The result is the state before the call, so the first call reports stopped and the second
    // running.
    EXPECT_FALSE(counter.SetRunning(true));
    EXPECT_TRUE(counter.SetRunning(true));
    // The value was kept at 1.5, already over the threshold of 1, so the smallest step passes
    // again.
    EXPECT_TRUE(counter.Update(0.1f));
}

TEST(Counter, StopRewindsAndHoldsTheValueUntilRunAgain) {
    Counter counter{4.0f};
    counter.Update(3.0f);
    counter.Stop();
    EXPECT_EQ(counter.CurVal(), 0.0f);
    EXPECT_FALSE(counter.Update(10.0f));
    EXPECT_EQ(counter.CurVal(), 0.0f);
    counter.SetRunning(true);
    counter.SetToMax();
    EXPECT_EQ(counter.CurVal(), 4.0f);
    EXPECT_EQ(counter.GetLeftTime(), 0.0f);
    counter.Rewind();
    EXPECT_EQ(counter.GetLeftTime(), 4.0f);
    counter.set_Threshold(6.0f);
    EXPECT_EQ(counter.Threshold(), 6.0f);
}

TEST(Counter, ADefaultCounterPassesOnAnyPositiveStep) {
    Counter counter;
    EXPECT_FALSE(counter.Update(0.0f));
    EXPECT_TRUE(counter.Update(0.01f));
}

}  // namespace
}  // namespace hg
