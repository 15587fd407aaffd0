/*
 * Checks the mode and level screens of the menu: level numbers on the mode buttons, the survival
 * record and announcement, buying episode 2 and the way from the last riot level to survival.
 * Tests store progress first and then call open_modes, which opens the scene again so that the
 * menu takes up the stored values, and taps play. What is stored outlives the reopening, so rows
 * that expect nothing stored, or something shown once, depend on their place in the table.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/desktop/HouseAdvertService.h"
#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "menus/LevelUnlock.h"
#include "menus/MainMenu.h"
#include "menus/MenuDriving.h"

namespace hg {
namespace {

// The mode and level screens of the shipped menu, driven through their controls.
class ModeScreenTest : public ::testing::Test {
protected:
    ModeScreenTest() {
        engine::log::capture();
        testing::register_menu_scenes(engine, builds);
    }

    void open_modes() {
        engine.open_first_scene("Menu");
        engine.run_frames(2);
        press("PlayButton");
    }

    void press(const char* name, double settle = 1.5) { testing::press(engine, name, settle); }
    bool shown(const char* name) { return testing::shown(engine, name); }
    engine::SceneObject& named(const char* name) { return testing::named(engine, name); }
    // Looks inside the holder, because more than one button has a child called LevelValue. Neither
    // the child nor its Text is checked for null, so both must exist.
    std::string label(const char* holder, const char* child) {
        return named(holder).find_child(child)->get_component<engine::Text>()->text;
    }
    void press_back() {
        engine.input().press_back();
        engine.run_frames(1);
        // Ends the key press, so that a later back is seen as a new one.
        engine.input().release(engine::Key::Escape);
        engine.run_for(1.0);
    }

    std::map<std::string, int> builds;
    engine::Engine engine{{.seed = 3}};
};

TEST_F(ModeScreenTest, ModeButtonsShowTheLevelReachedWithinTheirEpisode) {
    struct Case {
        int riot, episode2;
        const char *riot_shown, *episode2_shown;
    };
    PreferenceManager::set_unlock_mode2(1);
    // Levels are held within their episode: 15 shows as 10 in the first and 25 as 20 in the
    // second. 0 writes nothing, which shows the first level of each, 1 and 11.
    for (auto [riot, episode2, riot_shown, episode2_shown] :
         {Case{0, 0, "1", "11"}, {4, 11, "4", "11"}, {15, 12, "10", "12"}, {24, 25, "10", "20"}}) {
        if (riot > 0) PreferenceManager::setRiotLevel(riot);
        if (episode2 > 0) PreferenceManager::set_episode2_level(episode2);
        open_modes();
        EXPECT_EQ(label("RiotModeButton", "LevelValue"), riot_shown) << riot;
        EXPECT_EQ(label("Episode2ModeButton", "LevelValue"), episode2_shown) << episode2;
    }
}

TEST_F(ModeScreenTest, TheSurvivalPanelKeepsTheBestRun) {
    struct Case {
        int best, last;
        const char *best_shown, *last_shown;
        int stored_best;
    };
    PreferenceManager::setRiotLevel(6);
    // Opening the modes compares the last run with the best: 15 beats 12 and is stored as the new
    // best, while 3 leaves 12 as it is.
    for (auto [best, last, best_shown, last_shown, stored_best] :
         {Case{12, 15, "15", "15", 15}, {12, 3, "12", "3", 12}}) {
        PreferenceManager::setSurvivalMax(best);
        PreferenceManager::setSurvLast(last);
        open_modes();
        EXPECT_EQ(label("SurvivalModeButton", "BestValue"), best_shown) << last;
        EXPECT_EQ(label("SurvivalModeButton", "LastValue"), last_shown) << last;
        EXPECT_EQ(PreferenceManager::getSurvivalMax(), stored_best) << last;
    }
}

TEST_F(ModeScreenTest, SurvivalIsAnnouncedOnceAfterRiotLevelSixAndTheAnnouncementTakesItselfAway) {
    struct Case {
        int riot;
        bool announced;
    };
    // 7 comes twice: the first opening announces survival and records that in transition, so the
    // second stays silent.
    for (auto [riot, announced] : {Case{6, false}, {7, true}, {7, false}}) {
        PreferenceManager::setRiotLevel(riot);
        open_modes();
        EXPECT_EQ(named("SurvivalBanner").transform().local_scale.x > 0.5f, announced) << riot;
        EXPECT_EQ(engine.tweens().is_tweening(named("SurvivalPanel")), announced)
            << "the survival panel pulses";
        engine.run_for(1.0);
        EXPECT_FALSE(shown("ModesDialog")) << riot;
    }
    EXPECT_EQ(PreferenceManager::transition(), 1);
}

TEST_F(ModeScreenTest, EpisodeTwoBoughtForCoinsIsGreetedAndOpensItsLevelsOneByOne) {
    PreferenceManager::setPlayerCoins(49);
    open_modes();
    press("Episode2UnlockButton");
    EXPECT_EQ(testing::text_of(engine, "ModeNotice"),
              "50 COINS NEEDED, YOU HAVE 49: A VIDEO UNDER GET COINS PAYS 2");
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), 49);
    EXPECT_FALSE(shown("Episode2UnlockDialog"));

    // Set with the modes still open, so the unlock button has to read the coins at the tap.
    PreferenceManager::setPlayerCoins(50);
    press("Episode2UnlockButton");
    EXPECT_NEAR(named("Episode2UnlockDialog").transform().local_position.x, 0.0f, 1.0f);
    for (int level = 11; level <= 20; ++level) {
        EXPECT_TRUE(shown(("Open" + std::to_string(level)).c_str())) << level;
        EXPECT_FALSE(shown(("Locked" + std::to_string(level)).c_str())) << level;
    }
    press("UnlockContinueButton");
    EXPECT_FALSE(shown("Episode2UnlockDialog")) << "sent away";
    EXPECT_TRUE(engine.tweens().is_tweening(named("Episode2ModeButton")))
        << "the new episode's button pulses";
    // The episode is bought by now, so the dialog is brought up again by a direct call.
    engine.find_objects_of_type<LevelUnlock>(true).front()->show();
    engine.run_for(1.0);
    EXPECT_NEAR(named("Episode2UnlockDialog").transform().local_position.x, 0.0f, 1.0f);
    press_back();
    EXPECT_FALSE(shown("Episode2UnlockDialog")) << "back sends the dialog away first";
    EXPECT_EQ(testing::named(engine, "MainMenu").get_component<MainMenu>()->currentView,
              MainMenu::View::MODES);

    struct Case {
        int reached;
        int last_open;
    };
    // Levels from 11 up to the stored one are open: 15 opens five of them, and 25 stops at 20, the
    // last of the episode. The level screen of the last row is used after the loop.
    for (auto [reached, last_open] : {Case{11, 11}, {15, 15}, {25, 20}}) {
        PreferenceManager::set_episode2_level(reached);
        open_modes();
        press("Episode2ModeButton");
        for (int level = 11; level <= 20; ++level)
            EXPECT_EQ(shown(("Episode2Level" + std::to_string(level) + "Button").c_str()), level <= last_open)
                << level << " with " << reached << " reached";
    }
    press("Episode2Level11Button", 3.0);
    EXPECT_EQ(engine.active_scene(), "hintMode");
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::RIOT);
    EXPECT_EQ(Constants::Selected_Level, 11);
}

// The first episode pays 7 coins: 5 to start and 2 at the level-up to 2 (its levels pay 183
// experience, short of level 3 at 600). Coin videos pay the rest of episode 2.
TEST_F(ModeScreenTest, EpisodeTwoIsBoughtWithTheCoinsOfPlayAndVideosAlone) {
    engine.set_adverts(std::make_unique<app::desktop::HouseAdvertService>(
        engine, app::desktop::HouseAdvertSettings{.video_seconds = 5.0}));
    PreferenceManager::setPlayerCoins(7);
    PreferenceManager::setRiotLevel(11);
    open_modes();
    // Gives the advert over the modes time to come up, so that its close button is there to tap
    // before the way back.
    engine.run_for(3.5);
    press("AdvertCloseButton", 0.5);
    press("BackButton");
    press("CoinOfferButton", 0.6);
    // 7 coins and 22 videos of 2 each make 51, enough for the price of 50 with 1 left; 21 videos
    // would end at 49.
    for (int video = 0; video < 22; ++video) {
        press("CoinVideoButton", 0.1);
        // 5.1 s outlast the 5 s video, so it has paid before the next tap.
        engine.run_for(5.1);
    }
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), 51);
    press("IAPCloseButton", 0.6);
    press("PlayButton");
    press("Episode2UnlockButton");
    EXPECT_EQ(PreferenceManager::unlock_mode2(), 1);
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), 1);
    EXPECT_EQ(testing::text_of(engine, "CoinText"), "1");
}

TEST_F(ModeScreenTest, WithEveryRiotLevelWonTheNextMissionOffersSurvival) {
    PreferenceManager::set_unlock_mode2(1);
    // At 20 the last level is still to be won; 21 means all twenty are.
    PreferenceManager::setRiotLevel(20);
    open_modes();
    press("Episode2ModeButton");
    EXPECT_TRUE(shown("Mission11Locked"));
    EXPECT_FALSE(shown("Mission11Button"));

    PreferenceManager::setRiotLevel(21);
    open_modes();
    press("Episode2ModeButton");
    press("Mission11Button");
    EXPECT_NEAR(named("Mission11PopUp").transform().local_position.y, 0.0f, 1.0f);
    // Back must take away the pop-up alone and leave the level view in place behind it.
    press_back();
    EXPECT_LT(named("Mission11PopUp").transform().local_position.y, -100.0f) << "back closes the pop-up";
    EXPECT_EQ(testing::named(engine, "MainMenu").get_component<MainMenu>()->currentView,
              MainMenu::View::LEVELS);
    press("Mission11Button");
    press("Mission11NoButton");
    EXPECT_LT(named("Mission11PopUp").transform().local_position.y, -100.0f);
    press("Mission11Button");
    press("Mission11YesButton", 3.0);
    EXPECT_EQ(engine.active_scene(), "office environment");
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::SURVIVAL);
}

}  // namespace
}  // namespace hg
