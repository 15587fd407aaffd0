/*
 * Tests the energy meter over whole lifetimes of the game: first start, play, pause, quit, kill
 * and restart. The fixture can replace its engine while the settings file stays, so what one run
 * stored is what the next one reads. Game time is advanced by running frames, time away by moving
 * the manual wall clock. The cases rest on a maximum of 10 and a refill of one unit per ten
 * minutes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "menus/EnergyBar.h"
#include "menus/EnergyManagerNew.h"
#include "support/Logged.h"
#include "support/TempDir.h"

namespace hg {
namespace {

using namespace std::chrono_literals;

using hg::testing::logged;

// A game process on a settings file that outlives it, so a test can close the game and start
// it again later on the same stored progress.
class EnergyTest : public ::testing::Test {
protected:
    // Old log lines are cleared before the launch, so a line found by logged comes from this test,
    // its first start included.
    EnergyTest() {
        engine::log::capture();
        engine::log::clear_recent();
        launch();
    }

    void launch() {
        // The old engine is destroyed before the new one is built, so two engines never have the
        // settings file open together.
        game.reset();
        engine::EngineConfig config;
        config.settings_file = data / "settings.db";
        game = std::make_unique<engine::Engine>(std::move(config));
    }

    // The meter of a game that has run before, with energy e, and was closed just now.
    EnergyManagerNew& started_meter(float e) {
        store().set_int("FirstTimeEnergySet", 1);
        store().set_float("current_energy", e);
        // Without a close time there is no absence to pay for, so the meter starts at exactly e.
        store().delete_key("time_app_close");
        return started_meter();
    }
    // Writes nothing to the store: the meter starts from what the last run left, or as a new
    // installation if there was none.
    EnergyManagerNew& started_meter() {
        auto& meter = EnergyManagerNew::Instance();
        game->run_frames(1);
        return meter;
    }

    engine::SettingsStore& store() { return game->settings(); }
    void wall_clock_forward(engine::Ticks by) { game->manual_clock()->advance_wall_clock(by); }
    float stored_energy() { return store().get_float("current_energy"); }

    // Declared before game and so destroyed after it: the engine is gone before the directory
    // holding its settings file.
    testing::TempDir data;
    std::unique_ptr<engine::Engine> game;
};

TEST_F(EnergyTest, AFreshInstallationStartsFullAndMarksTheMeterSet) {
    auto& meter = started_meter();
    EXPECT_TRUE(logged("EMN >> Start"));
    EXPECT_EQ(meter.CurrentEnergy(), 10.0f);
    EXPECT_EQ(stored_energy(), 10.0f);
    EXPECT_EQ(store().get_int("FirstTimeEnergySet"), 1);
    EXPECT_TRUE(meter.IsEnergyFull());
}

struct AwayCase {
    float energy;
    engine::Ticks away;
    float expected;
};
// Twenty minutes are worth 2 units, so 5 becomes 7. Two hours are worth 12, which would take 7 to
// 19 but stops at 10. No time away changes nothing.
const AwayCase away_cases[] = {{5.0f, 20min, 7.0f}, {7.0f, 2h, 10.0f}, {9.0f, 0min, 9.0f}};

TEST_F(EnergyTest, TimeAwayWhilePausedRefillsOnResume) {
    for (auto [energy, away, expected] : away_cases) {
        auto& meter = started_meter(energy);
        game->pause_application(true);
        wall_clock_forward(away);
        game->pause_application(false);
        EXPECT_FLOAT_EQ(meter.CurrentEnergy(), expected) << energy;
        EXPECT_FLOAT_EQ(stored_energy(), expected) << energy;
        // Each case gets a new engine, and started_meter then overwrites the energy this one
        // stored.
        launch();
    }
    EXPECT_TRUE(logged("EMN >> OnApplicationPause True"));
    EXPECT_TRUE(logged("EMN >> OnApplicationPause False"));
}

TEST_F(EnergyTest, TimeAwayWhileClosedRefillsAtTheNextStart) {
    for (auto [energy, away, expected] : away_cases) {
        started_meter(energy);
        game->quit_application();
        const engine::DateTime closed = game->time().now();
        launch();
        // The new engine has its own clock, so it is moved by the difference, landing on the
        // closing time plus the time away wherever it started.
        wall_clock_forward(closed + away - game->time().now());
        // The first frame of the new run adds its own sixtieth of a second.
        EXPECT_NEAR(started_meter().CurrentEnergy(), expected, 1e-4) << energy;
    }
    EXPECT_TRUE(logged("EMN >> OnApplicationQuit"));
}

// A minute of play earns 0.1, taking 5 to 5.1, and the engine is then replaced without
// quit_application. The next start may pay only for the 20 minutes since the kill, giving about
// 7.1. Paying for the played minute again would add another 0.1, ten times the tolerance.
TEST_F(EnergyTest, ARunKilledWithoutQuittingIsNotPaidTwiceAtTheNextStart) {
    auto& meter = started_meter(5.0f);
    game->run_for(60);
    const float played = meter.CurrentEnergy();
    EXPECT_NEAR(played, 5.1f, 0.01f);
    const engine::DateTime killed = game->time().now();
    launch();
    wall_clock_forward(killed + 20min - game->time().now());
    EXPECT_NEAR(started_meter().CurrentEnergy(), played + 2.0f, 0.01f);
}

TEST_F(EnergyTest, PlayRefillsOneUnitInAboutTenMinutesAndStopsWhenFull) {
    auto& meter = started_meter(9.0f);
    // 590 seconds bring about 0.983 units, just short of full; the next 30 pass the 600 needed.
    // The last 10 seconds show that a full meter stays at exactly 10.
    game->run_for(590);
    EXPECT_LT(meter.CurrentEnergy(), 10.0f);
    EXPECT_GT(meter.CurrentEnergy(), 9.95f);
    game->run_for(30);
    EXPECT_EQ(meter.CurrentEnergy(), 10.0f);
    EXPECT_TRUE(meter.IsEnergyFull());
    game->run_for(10);
    EXPECT_EQ(stored_energy(), 10.0f);
}

TEST_F(EnergyTest, APausedLevelRefillsNothing) {
    auto& meter = started_meter(9.0f);
    game->time().set_time_scale(0.0f);
    // At the normal rate these 120 seconds would add 0.2, but frames run at time scale 0 must add
    // nothing.
    game->run_for(120);
    EXPECT_EQ(meter.CurrentEnergy(), 9.0f);
    game->time().set_time_scale(1.0f);
    game->run_for(2.5);
    EXPECT_GT(meter.CurrentEnergy(), 9.0f) << "the refill goes on with game time";
}

TEST_F(EnergyTest, TimeToFullIsTruncatedToWholeSeconds) {
    struct Case {
        float energy;
        std::chrono::seconds span;
        float seconds;
        bool full;
    };
    auto& meter = started_meter();
    // The time left is the missing energy times 600 seconds: 0.5 missing gives 300. At 9.9995 it
    // is 0.3 seconds, which the whole-second span cuts to 0 although the meter is not yet full, so
    // a zero span does not mean full.
    for (auto [energy, span, seconds, full] :
         {Case{9.5f, 300s, 300.0f, false}, Case{9.9995f, 0s, 0.3f, false}, Case{10.0f, 0s, 0.0f, true},
          Case{0.0f, 6000s, 6000.0f, false}}) {
        meter.set_CurrentEnergy(energy);
        EXPECT_EQ(meter.TimeSpanToMaxEnergy(), span) << energy;
        EXPECT_NEAR(meter.SecsToMaxEnergy(), seconds, 1e-3) << energy;
        EXPECT_EQ(meter.IsEnergyFull(), full) << energy;
    }
}

// A deduction the meter cannot cover is refused whole: 0.9 stays 0.9 and does not drop to 0.
// Exactly 1.0 is enough and leaves 0. Topping up 9.5 by 1 stops at 10.
TEST_F(EnergyTest, SpendingNeedsEnoughEnergyAndToppingUpStopsAtTheMaximum) {
    auto& meter = started_meter();
    meter.set_CurrentEnergy(0.9f);
    EXPECT_FALSE(meter.HasEnoughEnergy(1));
    meter.DeductEnergy(1);
    EXPECT_FLOAT_EQ(stored_energy(), 0.9f);

    meter.set_CurrentEnergy(1.0f);
    EXPECT_TRUE(meter.HasEnoughEnergy(1));
    meter.DeductEnergy(1);
    EXPECT_EQ(stored_energy(), 0.0f);
    EXPECT_EQ(meter.EnergyPercentage(), 0.0f);

    meter.AddEnergy(1);
    EXPECT_EQ(stored_energy(), 1.0f);
    meter.set_CurrentEnergy(9.5f);
    meter.AddEnergy(1);
    EXPECT_EQ(stored_energy(), 10.0f);
    meter.set_CurrentEnergy(2.0f);
    meter.RefillEnergy();
    EXPECT_EQ(stored_energy(), 10.0f);
    EXPECT_EQ(meter.EnergyPercentage(), 1.0f);
}

TEST_F(EnergyTest, TheEnergyBarShowsTheMeterWhenItAppears) {
    started_meter(4.0f);
    auto& holder = game->create_object("energy bar");
    // The holder is inactive while the bar is added and given its maximum, so max is already set
    // when the bar appears. At 4 of 10 the holder's x scale must be 0.4.
    holder.set_active(false);
    auto& bar = holder.add_component<EnergyBar>();
    bar.max = 10.0f;
    holder.set_active(true);
    game->run_for(0.6);
    EXPECT_FLOAT_EQ(bar.value, 4.0f);
    EXPECT_NEAR(holder.transform().local_scale.x, 0.4f, 1e-4);
}

}  // namespace
}  // namespace hg
