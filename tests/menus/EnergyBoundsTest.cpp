/*
 * Feeds the energy meter values that normal play would not store, and clock changes that run
 * backwards. Each test writes the store first and then obtains the meter and runs a frame, so the
 * start-up path has to cope with the bad value. The readings must stay between 0 and 10.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "menus/EnergyManagerNew.h"

namespace hg {
namespace {

using namespace std::chrono_literals;

// A game that has run before, its store holding whatever a test puts there.
class EnergyBoundsTest : public ::testing::Test {
protected:
    // Setting FirstTimeEnergySet keeps the start from treating this as a new installation, which
    // would fill the meter and hide the stored value.
    EnergyManagerNew& meter_of_a_game_closed_just_now(float stored) {
        game.settings().set_int("FirstTimeEnergySet", 1);
        game.settings().set_float("current_energy", stored);
        auto& meter = EnergyManagerNew::Instance();
        game.run_frames(1);
        return meter;
    }

    engine::Engine game;
};

TEST_F(EnergyBoundsTest, TheMeterStaysWithinItsBoundsWhateverTheStoreHolds) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float stored, reads;
    };
    // Finite and infinite values clamp to the nearer end, so -134 reads 0 and 25 reads 10. NaN has
    // no nearer end and reads as full.
    for (auto [stored, reads] : {Case{-134.0f, 0.0f},
                                 {25.0f, 10.0f},
                                 {nan, 10.0f},
                                 {infinity, 10.0f},
                                 {-infinity, 0.0f},
                                 {4.0f, 4.0f}}) {
        engine::Engine::current().settings().delete_all();
        auto& meter = meter_of_a_game_closed_just_now(stored);
        EXPECT_EQ(meter.CurrentEnergy(), reads) << stored;
        EXPECT_GE(meter.EnergyPercentage(), 0.0f) << stored;
        EXPECT_LE(meter.EnergyPercentage(), 1.0f) << stored;
        EXPECT_EQ(meter.HasEnoughEnergy(1.0f), reads >= 1.0f) << stored;
        meter.AddEnergy(1.0f);
        // Adding works from the corrected reading, not the stored one: -134 gives 0 + 1 = 1, and
        // 25 stays at 10.
        EXPECT_EQ(meter.CurrentEnergy(), std::min(reads + 1.0f, 10.0f)) << stored;
    }
}

TEST_F(EnergyBoundsTest, AClockSetBackCountsAsNoTimeAway) {
    auto& meter = meter_of_a_game_closed_just_now(5.0f);
    game.pause_application(true);
    // Counted as time, 24 hours back at one unit per ten minutes would be -144 units and empty the
    // meter.
    game.manual_clock()->advance_wall_clock(-24h);
    game.pause_application(false);
    EXPECT_FLOAT_EQ(meter.CurrentEnergy(), 5.0f);

    // The same rule on the start-up path: the close time is stored a day ahead, and start is
    // called again to read it.
    game.settings().set_string("time_app_close", std::to_string(engine::to_binary(game.time().now() + 24h)));
    meter.start();
    EXPECT_FLOAT_EQ(meter.CurrentEnergy(), 5.0f) << "a close time in the future";
}

}  // namespace
}  // namespace hg
