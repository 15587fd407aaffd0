/*
 * Checks at which moments the game asks for an advert and how often. Interstitials are counted by
 * the fake advert service, while the level-end card and its requests are recognised by their log
 * lines. The HUD tests build a new level for each case, whose start has already asked for one
 * interstitial. The list tests need only a QelPlumoHandler on an object, and the menu tests load
 * Menu twice in one engine because the rule they check belongs to the run, not to the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hud/HudScript.h"
#include "menus/MainMenu.h"
#include "menus/MenuDriving.h"
#include "services/QelPlumoHandler.h"
#include "support/FakeAdvertService.h"
#include "support/Logged.h"
#include "tests/hud/HudTestSupport.h"

namespace hg {
namespace {

// Each moment of a level that asks for an interstitial asks for exactly one.
TEST(HudPlacement, EachLevelMomentAsksForOneInterstitial) {
    struct Case {
        const char* moment;
        std::function<void(HudScript&)> act;
    };
    for (const auto& [moment, act] : {Case{"pause", [](HudScript& hud) { hud.OnPausePressed(); }},
                                      {"menu", [](HudScript& hud) { hud.OnMenuPressed(); }},
                                      {"next", [](HudScript& hud) { hud.onNextPressed(); }},
                                      {"retry", [](HudScript& hud) { hud.onRetryPressed(); }},
                                      {"showAd", [](HudScript& hud) { hud.showAd(); }}}) {
        // A new level for each case brings the count back to 1, so the moment under test has to
        // make it exactly 2.
        testing::HudFixture level;
        EXPECT_EQ(level.adverts().interstitials_shown, 1) << "the level's start";
        act(*level.hud);
        level.engine.run_frames(1);
        EXPECT_EQ(level.adverts().interstitials_shown, 2) << moment;
    }
}

TEST(HudPlacement, ShowAdAlsoClearsTheCinematicFlag) {
    testing::HudFixture level;
    // The flag is shared by the whole program, so the test sets it itself and does not rely on
    // what an earlier test left.
    Constants::IsFromCinematics = true;
    level.hud->showAd();
    EXPECT_FALSE(Constants::IsFromCinematics);
}

// The level-end placement: 0.8 s into a lost level and 0.5 s after a won level's panel, the
// overall card shows once, and a second time for levels in neither list.
TEST(HudPlacement, TheLevelEndPlacementByLevelList) {
    struct Case {
        int level;
        bool won;
        int shown;
    };
    // Levels 3, 6 and 12 are in a list and show the card once. Level 4 is in neither and shows it
    // twice, after a loss and after a win alike.
    for (auto [level, won, shown] :
         {Case{3, false, 1}, {6, false, 1}, {4, false, 2}, {4, true, 2}, {12, true, 1}}) {
        testing::HudFixture hud;
        Constants::Selected_Level = level;
        if (won)
            hud.hud->lvlComplete(false);
        else
            hud.hud->gameOver();
        // The two checks close in on the moment from both sides. A lost level is checked at 0.7 s
        // and 0.9 s, around 0.8 s. A won level is checked at 2.4 s and 2.6 s, which puts its panel
        // at about 2 s and the card 0.5 s later.
        hud.engine.run_for(won ? 2.4 : 0.7);
        EXPECT_EQ(hud.times_logged("Show Overall LevelEnd"), 0) << level << " too early";
        hud.engine.run_for(0.2);
        EXPECT_EQ(hud.times_logged("Show Overall LevelEnd"), shown) << level;
    }
}

TEST(LevelEndLists, LevelsAreLookedUpWithTwoDigitsAndAComma) {
    engine::log::capture();
    engine::Engine engine;
    // No advert service is set here; the log alone shows which request the handler chose.
    auto& handler = engine.create_object("Handler").add_component<QelPlumoHandler>();
    struct Case {
        int level;
        const char* requested;
    };
    // The level is looked up as text, so 3 is sought as "03," and 24 as "24,". A level found in a
    // list asks for that list's kind of advert, and one found in neither asks for nothing.
    for (auto [level, requested] : {Case{3, "Request Category LevelEnd"},
                                    {9, "Request Category LevelEnd"},
                                    {6, "Request Overall LevelEnd"},
                                    {24, "Request Overall LevelEnd"},
                                    // The last entry of a list has no comma after it.
                                    {30, nullptr},
                                    {4, nullptr},
                                    {31, nullptr},
                                    {60, nullptr}}) {
        // Without clearing, a request line from an earlier level would satisfy this level's check
        // or spoil the check that nothing was requested.
        engine::log::clear_recent();
        handler.RequestLevelEndAd(level);
        if (requested)
            EXPECT_TRUE(testing::logged(requested)) << level;
        else
            EXPECT_FALSE(testing::logged("Request")) << level;
    }
}

TEST(LevelEndLists, TheSkipRuleSilencesTheCardUpToItsLevel) {
    engine::log::capture();
    engine::Engine engine;
    auto& handler = engine.create_object("Handler").add_component<QelPlumoHandler>();
    // With the rule on and its level at 5, levels 1 to 5 stay silent, 5 included, and 7 shows the
    // card. Level 2 is tried again with the rule off and then shows it, so the silence came from
    // the rule and not from the level.
    handler.skipCpOnSkippedAdsLevels = true;
    handler.skipAdsOnLevel = 5;
    for (int level : {1, 2, 4, 5}) {
        engine::log::clear_recent();
        handler.ShowCrossPromotionOnNoInventory(level);
        EXPECT_FALSE(testing::logged("Show Overall LevelEnd")) << level;
    }
    engine::log::clear_recent();
    handler.ShowCrossPromotionOnNoInventory(7);
    EXPECT_TRUE(testing::logged("Show Overall LevelEnd"));
    handler.skipCpOnSkippedAdsLevels = false;
    engine::log::clear_recent();
    handler.ShowCrossPromotionOnNoInventory(2);
    EXPECT_TRUE(testing::logged("Show Overall LevelEnd")) << "the rule is off";
}

// The menu asks for an interstitial at its first start in a run only, and when settings open.
class MenuPlacementTest : public ::testing::Test {
protected:
    MenuPlacementTest() {
        auto fake = std::make_unique<testing::FakeAdvertService>(engine);
        adverts = fake.get();
        engine.set_adverts(std::move(fake));
        testing::register_menu_scenes(engine, builds);
    }

    // Members are destroyed in reverse order, so this map, handed to the scene registration,
    // outlives the engine that holds the scenes. Keep it declared first.
    std::map<std::string, int> builds;
    engine::Engine engine{{.seed = 3}};
    testing::FakeAdvertService* adverts = nullptr;
};

TEST_F(MenuPlacementTest, OnlyTheFirstMenuOfARunShowsAnInterstitialAndSettingsShowOneEachTime) {
    engine.open_first_scene("Menu");
    engine.run_frames(2);
    EXPECT_EQ(adverts->interstitials_shown, 1) << "the first menu";
    // Loading the scene again in the same engine is a second visit within one run, so the count
    // has to stay at 1.
    engine.load_scene("Menu");
    engine.run_frames(3);
    EXPECT_EQ(adverts->interstitials_shown, 1) << "the second menu of the run";
    testing::press(engine, "SettingsButton", 0.5);
    EXPECT_EQ(adverts->interstitials_shown, 2) << "settings opened";
    // The count rises by only 1 over this closing and the reopening together, so closing the
    // settings asks for nothing.
    testing::press(engine, "CloseSettingButton", 0.5);
    testing::press(engine, "SettingsButton", 0.5);
    EXPECT_EQ(adverts->interstitials_shown, 3) << "settings opened again";
}

}  // namespace
}  // namespace hg
