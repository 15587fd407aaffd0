/*
 * Runs the stopwatch, the stored-progress timer and the looping pop-up on an engine whose clocks
 * move only when the test says so. run_for() and run_frames() advance play, while manual_clock()
 * moves the wall clock alone, which is how time spent away from the game is imitated. GenericTimer
 * reads and writes its progress through PreferenceManager under its id, so a test that needs
 * earlier progress stores it before making the timer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "menus/GenericTimer.h"
#include "menus/Timer.h"
#include "menus/animatepopup.h"
#include "support/Logged.h"

namespace hg {
namespace {

using namespace std::chrono_literals;

using hg::testing::logged;

class TimersTest : public ::testing::Test {
protected:
    TimersTest() {
        engine::log::capture();
        engine::log::clear_recent();
    }

    GenericTimer& generic_timer(const std::string& id) {
        GenericTimer* made = nullptr;
        // The id is set inside build(), before the timer wakes and looks up its stored progress by
        // it; the values are there without a frame being run.
        game.build([&] {
            made = &game.create_object("adrenaline timer").add_component<GenericTimer>();
            made->id = id;
        });
        return *made;
    }

    engine::Engine game;
};

TEST_F(TimersTest, TheStopwatchRoundsHalvesToTheEvenSecond) {
    struct Case {
        double run;
        float rounded;
        const char* text;
    };
    auto& timer = game.create_object("level timer").add_component<Timer>();
    game.run_frames(1);
    for (auto [run, rounded, text] :
         {Case{2.5, 2.0f, "00:00:02.5000000"}, Case{3.5, 4.0f, "00:00:03.5000000"},
          Case{2.75, 3.0f, "00:00:02.7500000"}, Case{3725.0, 3725.0f, "01:02:05.0000000"}}) {
        // startTime() begins from zero, so the runs do not add up: the second gives 3.5, not 6.
        timer.startTime();
        // Steps of 0.25 are exact in binary, so the sums and the texts match without tolerance.
        // 2.5 rounds to 2 and 3.5 to 4, and 3725 seconds are 1 hour, 2 minutes and 5 seconds.
        game.run_for(run, 0.25);
        EXPECT_EQ(timer.stopTime(), rounded) << run;
        EXPECT_EQ(timer.time, text) << run;
        EXPECT_DOUBLE_EQ(timer.seconds, run);
    }
    EXPECT_TRUE(logged("******Time-Elapsed::::2.5"));
}

TEST_F(TimersTest, TheStopwatchCountsRealTimeThroughAPauseAndStopsWhenStopped) {
    auto& timer = game.create_object("level timer").add_component<Timer>();
    game.run_frames(1);
    timer.startTime();
    // A scale of zero stops game time, but the stopwatch reads the engine's clock.
    game.time().set_time_scale(0.0f);
    game.run_for(2.0, 0.25);
    EXPECT_EQ(timer.stopTime(), 2.0f);
    game.run_for(5.0, 0.25);
    EXPECT_EQ(timer.stopwatch.elapsed(game.clock().seconds()), 2.0);
}

TEST_F(TimersTest, AGenericTimerReadsItsStoredProgressWhenMade) {
    PreferenceManager::setGenericTimerValue("adrenaline", 0.5f);
    auto& timer = generic_timer("adrenaline");
    EXPECT_TRUE(logged("Hook for android"));
    EXPECT_FLOAT_EQ(timer.timerValuePreviousSession, 0.5f);
    // Half of the progress takes 300 seconds, so a full timer takes 600.
    EXPECT_FLOAT_EQ(timer.RemainingSeconds(), 300.0f);
    EXPECT_FLOAT_EQ(timer.TimerValue(), 50.0f);
    EXPECT_FLOAT_EQ(timer.TimerPercentage(), 0.5f);
    EXPECT_FLOAT_EQ(timer.TimerValueMax(), 100.0f);
    EXPECT_EQ(timer.ID(), "adrenaline");
}

TEST_F(TimersTest, AGenericTimerFillsWithPlayAndKeepsItsProgressAcrossAPause) {
    PreferenceManager::setGenericTimerValue("adrenaline", 0.5f);
    auto& timer = generic_timer("adrenaline");
    // 60 of 600 seconds add 0.1 to the stored 0.5.
    game.run_for(60);
    EXPECT_NEAR(timer.timerValue, 0.6f, 1e-4);
    game.pause_application(true);
    EXPECT_NEAR(PreferenceManager::getGenericTimerValue("adrenaline"), 0.6f, 1e-4);
    // Ten minutes would fill the timer if they counted.
    game.manual_clock()->advance_wall_clock(10min);
    game.pause_application(false);
    EXPECT_TRUE(logged("OnApplicationResume"));
    EXPECT_NEAR(timer.timerValue, 0.6f, 1e-4) << "nothing stores a close time, so time away adds nothing";
    EXPECT_NEAR(timer.timerValuePreviousSession, 0.6f, 1e-4);
}

TEST_F(TimersTest, AGenericTimerAddsTheTimeSinceAStoredCloseTime) {
    auto& timer = generic_timer("adrenaline");
    game.run_frames(1);
    game.pause_application(true);
    // Pausing stores no close time, so the test stores it; the 2 minutes that follow count as
    // play.
    PreferenceManager::setGameCloseTime();
    game.manual_clock()->advance_wall_clock(2min);
    game.pause_application(false);
    EXPECT_NEAR(timer.secondsPlayed, 120.0f, 0.1f);
    game.manual_clock()->advance_wall_clock(1h);
    game.pause_application(false);
    EXPECT_EQ(timer.timerValue, 1.0f) << "capped at full";
}

TEST_F(TimersTest, AFilledGenericTimerStaysFullAndSurvivesSceneSwitches) {
    game.scenes().add("Next", [](engine::Engine&) {});
    auto& timer = generic_timer("bonus");
    game.run_frames(1);
    timer.FillTimer();
    EXPECT_EQ(PreferenceManager::getGenericTimerValue("bonus"), 1.0f);
    EXPECT_EQ(timer.RemainingSeconds(), 0.0f);
    game.load_scene("Next");
    game.run_for(1);
    // The same object, not a new one with the stored value, has come through the switch.
    EXPECT_EQ(game.find_object_of_type<GenericTimer>(), &timer);
    EXPECT_EQ(timer.timerValue, 1.0f);
}

TEST_F(TimersTest, APopUpLoopsThroughItsPositions) {
    auto& popup = game.create_object("pop-up");
    popup.transform().local_position = {-5.0f, 0.0f, 0.0f};
    auto& animation = popup.add_component<animatepopup>();
    animation.positions = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 5.0f, 0.0f}};
    animation.interval = 1.0f;
    // Moves the checks to 1.25, 2.25 seconds and so on, away from the whole seconds of the
    // interval.
    game.run_for(0.25, 0.25);
    for (int step = 0; step < 5; ++step) {
        game.run_for(1.0, 0.25);
        // index counts on without wrapping: at step 3 it is 4 while the position is the first
        // again.
        const glm::vec3 expected = animation.positions[static_cast<std::size_t>(step % 3)];
        const glm::vec3 at = popup.transform().local_position;
        EXPECT_NEAR(at.x, expected.x, 1e-4) << step;
        EXPECT_NEAR(at.y, expected.y, 1e-4) << step;
        EXPECT_EQ(animation.index, step + 1);
    }
}

TEST_F(TimersTest, APopUpWithoutPositionsStaysAndSaysSo) {
    auto& popup = game.create_object("pop-up");
    popup.add_component<animatepopup>().interval = 1.0f;
    game.run_for(2);
    EXPECT_EQ(popup.transform().local_position, glm::vec3(0.0f));
    EXPECT_TRUE(logged("animatepopup on pop-up has no positions"));
}

}  // namespace
}  // namespace hg
