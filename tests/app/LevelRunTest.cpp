#include <gtest/gtest.h>

#include <string>

#include "app/LevelRun.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "hud/HudScript.h"
#include "support/RunHollowgate.h"
#include "support/TempDir.h"

namespace hg::app {
namespace {

class LevelOutcomeTest : public ::testing::Test {
protected:
    ~LevelOutcomeTest() override {
        Constants::cashcollected = 0;
        Constants::NumberOfEnemyKilled = 0;
        Constants::isGameOver = false;
    }

    HudScript& hud() {
        auto& holder = engine.create_object("Hud");
        holder.set_tag("Hud");
        return holder.add_component<HudScript>();
    }

    engine::Engine engine;
    LevelOutcomeWatch watch;
};

TEST_F(LevelOutcomeTest, ALevelEndIsReportedOnceWithTheCashTheXpItPaidAndTheKills) {
    HudScript& playing = hud();
    engine.run_for(2.0);
    EXPECT_FALSE(watch.poll(engine)) << "the level runs";

    Constants::cashcollected = 59;
    Constants::NumberOfEnemyKilled = 4;
    Constants::isGameOver = false;
    playing.levelOver = true;
    EXPECT_EQ(watch.poll(engine), "outcome won at 2.000s cash=59 xp=5 kills=4");
    engine.run_frames(3);
    EXPECT_FALSE(watch.poll(engine)) << "the same level ends once";
}

TEST_F(LevelOutcomeTest, ALostLevelPaysNoXpAndAReplayedLevelIsReportedAgain) {
    HudScript& first = hud();
    Constants::cashcollected = 30;
    Constants::NumberOfEnemyKilled = 1;
    Constants::isGameOver = true;
    first.levelOver = true;
    EXPECT_EQ(watch.poll(engine), "outcome lost at 0.000s cash=30 xp=0 kills=1");

    engine.destroy(first.object());
    engine.run_frames(1);
    HudScript& replay = hud();
    replay.levelOver = true;
    EXPECT_TRUE(watch.poll(engine)) << "the replay's end";
}

// The autopilot wins every riot level of the first episode through the controls.
class RiotLevelRun : public ::testing::TestWithParam<int> {
protected:
    ~RiotLevelRun() override {
        Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
        Constants::Selected_Level = 1;
        Constants::Current_Scene = Constants::Android_Scene::SPLASH;
    }

    hg::testing::TempDir dir;
};

TEST_P(RiotLevelRun, TheAutopilotWinsIt) {
    const int level = GetParam();
    auto run = hg::testing::run_hollowgate({"--headless", "--data-dir", dir.path().string(), "--seed", "7", "--mode",
                                            "riot", "--level", std::to_string(level), "--autoplay"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("\noutcome won at "), std::string::npos) << "level " << level << ":\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(FirstEpisode, RiotLevelRun, ::testing::Range(1, 11));

}  // namespace
}  // namespace hg::app
