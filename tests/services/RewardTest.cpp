/*
 * Follows rewarded videos from the button that asks for one to what the player gets: a revive,
 * energy, coins or nothing. The fixtures give the engine a HouseAdvertService with a set video
 * length, while the last two tests use the fake service, whose readiness and outcome a test sets
 * directly. The tests step engine time themselves with run_for and run_frames, so a wait is picked
 * to fall just short of a video's end or just past it. Rewards are read back from the health, the
 * energy manager and the stored coins.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/desktop/HouseAdvertService.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menus/EnergyManagerNew.h"
#include "menus/MenuDriving.h"
#include "services/WatchVideo.h"
#include "support/FakeAdvertService.h"
#include "tests/hud/HudTestSupport.h"

namespace hg {
namespace {

using app::desktop::HouseAdvertService;
using app::desktop::HouseAdvertSettings;

// A death in a level, with the house adverts the game ships: a revive costs a whole video.
class ReviveVideoTest : public ::testing::Test, public testing::HudFixture {
protected:
    // The death happens in the constructor: health 5 less a hit of 5 leaves 0, so a test body
    // begins at the revive screen. The advert service goes in first, before a button can ask it
    // for a video.
    explicit ReviveVideoTest(bool has_adverts = true) {
        engine.set_adverts(std::make_unique<HouseAdvertService>(
            engine, HouseAdvertSettings{.has_adverts = has_adverts, .video_seconds = 10.0}));
        press("MissionContinueButton");
        health->totalHealth = 100;
        health->health = 5;
        health->getHitWithDamage(5, 1);
    }
    // Presence is judged by name alone: whatever find returns for it counts as active.
    bool active(const char* name) const { return engine.find(name) != nullptr; }
};

TEST_F(ReviveVideoTest, TheVideoPlaysItsLengthWithACountdownOverThePausedGameAndThenRevives) {
    ASSERT_TRUE(active("ReviveScreen"));
    press("ReviveVideoButton");
    ASSERT_TRUE(active("VideoCloseButton")) << "the video covers the screen";
    EXPECT_EQ(named("AdvertCountdown").get_component<engine::Text>()->text, "REWARD IN 10 s");
    // Six of the ten seconds leave 4 on the countdown, and the game has to stay paused with the
    // revive still unpaid.
    engine.run_for(6.0);
    EXPECT_EQ(named("AdvertCountdown").get_component<engine::Text>()->text, "REWARD IN 4 s");
    EXPECT_TRUE(active("ReviveScreen")) << "no reward before the end";
    EXPECT_TRUE(Methods::isPaused());
    // 6.0 and 4.1 make 10.1 seconds, just past the video's length of 10.
    engine.run_for(4.1);
    EXPECT_FALSE(active("VideoCloseButton"));
    EXPECT_FALSE(active("ReviveScreen"));
    EXPECT_FALSE(Methods::isPaused());
    EXPECT_TRUE(logged("Closed rewarded from: Hollow Gate -> Completed True"));
    // The health is read 3.1 seconds after the revive screen has gone, not at the moment the video
    // closes.
    engine.run_for(3.1);
    EXPECT_EQ(health->health, 70.0f);
}

TEST_F(ReviveVideoTest, ClosingTheVideoEarlyPaysNothing) {
    press("ReviveVideoButton");
    // Nine of ten seconds watched: one second short still counts as not completed.
    engine.run_for(9.0);
    press("VideoCloseButton");
    EXPECT_FALSE(active("VideoCloseButton"));
    EXPECT_TRUE(logged("Completed False"));
    // This takes the clock to 14 seconds, past the point where the video would have ended by
    // itself, so a reward that came late would be caught here.
    engine.run_for(5.0);
    EXPECT_TRUE(active("ReviveScreen"));
    EXPECT_TRUE(Methods::isPaused());
    EXPECT_EQ(health->health, 0.0f);
}

class NoAdvertsReviveTest : public ReviveVideoTest {
protected:
    // The false reaches HouseAdvertSettings::has_adverts, and the base constructor still plays the
    // death, so this test also starts at the revive screen.
    NoAdvertsReviveTest() : ReviveVideoTest(false) {}
};

TEST_F(NoAdvertsReviveTest, WithNoAdvertToShowTheButtonSaysSoAndNothingCovers) {
    press("ReviveVideoButton");
    EXPECT_TRUE(active("AdNotAvailableText"));
    EXPECT_FALSE(active("VideoCloseButton"));
    // The notice is up right after the press and has to be gone 0.6 seconds later, with the revive
    // screen left as it was.
    engine.run_for(0.6);
    EXPECT_FALSE(active("AdNotAvailableText"));
    EXPECT_TRUE(active("ReviveScreen")) << "declining is still there";
}

// The menu's two videos: energy and coins, each paid only for a video watched to its end.
class MenuRewardTest : public ::testing::Test {
protected:
    // Opens the menu and closes the advert that is up 3.5 seconds later, so a test body starts
    // with the menu's own buttons. The adverts are in place before the scene opens.
    MenuRewardTest() {
        engine.set_adverts(
            std::make_unique<HouseAdvertService>(engine, HouseAdvertSettings{.video_seconds = 5.0}));
        testing::register_menu_scenes(engine, builds);
        engine.open_first_scene("Menu");
        engine.run_frames(2);
        engine.run_for(3.5);
        testing::press(engine, "AdvertCloseButton", 0.5);
    }

    // Declared before the engine and so destroyed after it: the map handed to register_menu_scenes
    // outlives the engine that got the scenes.
    std::map<std::string, int> builds;
    engine::Engine engine{{.seed = 3}};
};

TEST_F(MenuRewardTest, AWatchedVideoPaysItsRewardAndAnUnwatchedOneNothing) {
    // One row is one visit to an offer. `closes` names the button that leaves the offer again
    // before the next row, and is null where the test has nothing to press.
    struct Case {
        const char* opens;
        const char* button;
        const char* closes;
        bool watched;
        float energy_paid;
        int coins_paid;
    };
    for (auto [opens, button, closes, watched, energy_paid, coins_paid] :
         {Case{"EnergyButton", "EnergyVideoButton", "EnergyCloseButton", false, 0.0f, 0},
          {"EnergyButton", "EnergyVideoButton", nullptr, true, 1.0f, 0},
          {"CoinOfferButton", "CoinVideoButton", "IAPCloseButton", false, 0.0f, 0},
          {"CoinOfferButton", "CoinVideoButton", "IAPCloseButton", true, 0.0f, 2}}) {
        // Energy is put back to 5 for each row, while coins carry over from row to row and are
        // therefore read anew as the base to compare with.
        EnergyManagerNew::Instance().set_CurrentEnergy(5.0f);
        const int coins = PreferenceManager::getPlayerCoins();
        testing::press(engine, opens, 0.6);
        testing::press(engine, button, 0.1);
        ASSERT_TRUE(testing::shown(engine, "VideoCloseButton")) << button;
        // 5.1 seconds run past the five-second video; the other branch closes it almost at once.
        if (watched)
            engine.run_for(5.1);
        else
            testing::press(engine, "VideoCloseButton", 0.1);
        EXPECT_FALSE(testing::shown(engine, "VideoCloseButton")) << button;
        // The watched energy row goes from 5 to 6 and the other rows stay at 5, within a tolerance
        // of 0.05.
        EXPECT_NEAR(EnergyManagerNew::Instance().CurrentEnergy(), 5.0f + energy_paid, 0.05f)
            << button << watched;
        EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins + coins_paid) << button << watched;
        if (closes) testing::press(engine, closes, 0.6);
    }
    // Five coins to start and 2 from the one watched coin video make 7.
    EXPECT_EQ(testing::text_of(engine, "CoinText"), "7") << "the coin label follows";
}

TEST(AdvertEntry, ItsRewardedVideoOnlyLogsHowItEnded) {
    for (bool completes : {true, false}) {
        // A new level for each outcome keeps the second pass from starting with the first one's
        // scene.
        testing::HudFixture level;
        level.adverts().rewarded_completes = completes;
        const int coins = PreferenceManager::getPlayerCoins();
        level.engine.find("adsmanager")->get_component<bannerads>()->Showreward();
        // The fake's advert stays up for zero seconds by default, so two frames are enough for it
        // to close and report.
        level.engine.run_frames(2);
        EXPECT_TRUE(level.logged(std::string{"Closed rewarded from: FakeNetwork -> Completed "} +
                                 (completes ? "True" : "False")));
        EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins);
    }
}

// Two presses while no video is ready wait side by side; each pays for its own video.
TEST(CoinVideo, TwoPressesBeforeAVideoIsReadyPayOnceEachWhenWatched) {
    engine::Engine engine;
    auto fake = std::make_unique<testing::FakeAdvertService>(engine);
    // The service is handed over to the engine on the next line, so this reference is what the
    // test steers it by afterwards.
    auto& adverts = *fake;
    engine.set_adverts(std::move(fake));
    adverts.rewarded_is_ready = false;
    auto& coins = engine.create_object("Coins").add_component<engine::Text>();
    auto& video = engine.create_object("CoinVideo").add_component<WatchVideo>();
    video.coinCurrency = &coins;
    engine.run_frames(1);
    video.onClick();
    // The second request comes in while the first is still waiting; it must neither replace the
    // first nor be dropped.
    video.Showreward();
    engine.run_frames(5);
    EXPECT_EQ(adverts.rewarded_shown, 0);
    adverts.rewarded_is_ready = true;
    // Both waits see the service become ready, show their videos and get paid within these three
    // frames.
    engine.run_frames(3);
    EXPECT_EQ(adverts.rewarded_shown, 2);
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), 9) << "five to start, two per video";
    EXPECT_EQ(coins.text, "9");
}

}  // namespace
}  // namespace hg
