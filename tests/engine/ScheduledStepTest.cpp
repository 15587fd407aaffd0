/*
 * Checks the order and timing of named steps that a component runs after a delay. Steps are
 * registered under a name first and scheduled by that name afterwards; each run appends to a
 * shared list, or raises a counter, which is compared after the engine has been advanced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace hg::engine {
namespace {

struct Steps : Component {};

class ScheduledStepTest : public ::testing::Test {
protected:
    // A step that notes its name when it runs, then does `also`.
    void add(
        const std::string& name, std::function<void()> also = [] {}) {
        // Both name and also are captured by value, since the step runs long after add has
        // returned.
        steps.register_step(name, [this, name, also] {
            ran.push_back(name);
            also();
        });
    }

    Engine engine;
    Steps& steps = engine.create_object("steps").add_component<Steps>();
    std::vector<std::string> ran;
};

TEST_F(ScheduledStepTest, DueStepsRunEarliestFirstAndInTheirOrderWhenDueTogether) {
    // Listed out of order on purpose; "third" and "fourth" share 0.05 s, so only the order of
    // scheduling separates them.
    const std::vector<std::pair<std::string, double>> schedule{
        {"last", 0.09}, {"second", 0.03}, {"third", 0.05}, {"first", 0.01}, {"fourth", 0.05}};
    for (const auto& [name, delay] : schedule) {
        add(name);
        steps.schedule(name, delay);
    }
    engine.run_for(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third", "fourth", "last"}));
    engine.run_for(0.1);
    EXPECT_EQ(ran.size(), 5u) << "each ran once";
}

TEST_F(ScheduledStepTest, AStepScheduledOrCancelledByADueStepTakesEffectAtOnce) {
    add("doomed");
    add("later");
    add("cancel", [this] { steps.cancel_scheduled("doomed"); });
    add("chain", [this] { steps.schedule("later", 0.0); });
    steps.schedule("cancel", 0.01);
    steps.schedule("doomed", 0.01);
    steps.schedule("chain", 0.01);
    // One frame passes 0.01 s, so all three steps are due together. "cancel" was scheduled first
    // and removes "doomed" before its turn comes.
    engine.run_frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "chain"}));
    EXPECT_FALSE(steps.is_scheduled("doomed"));
    EXPECT_TRUE(steps.is_scheduled("later")) << "due now, it waits for the next frame";
    engine.run_frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "chain", "later"}));
    EXPECT_FALSE(steps.is_scheduled("later"));
}

TEST_F(ScheduledStepTest, ManyStepsCancelledAndScheduledAgainRunOnlyAsScheduledLast) {
    int pings = 0;
    steps.register_step("ping", [&] { ++pings; });
    // Any cancelled entry left behind would come due at 1.0 s, within the run below, and push the
    // count above 3.
    for (int round = 0; round < 100; ++round) {
        steps.schedule("ping", 1.0);
        steps.cancel_scheduled("ping");
    }
    steps.schedule_repeating("ping", 0.5, 0.5);
    // The repeats fall at 0.5, 1.0 and 1.5 s, which gives 3; without the cancel below, 2.0 and 2.5
    // s would follow.
    engine.run_for(1.6);
    EXPECT_EQ(pings, 3);
    steps.cancel_all_scheduled();
    engine.run_for(1.0);
    EXPECT_EQ(pings, 3);
}

}  // namespace
}  // namespace hg::engine
