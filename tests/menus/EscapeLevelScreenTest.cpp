/*
 * Taps through the menu to the escape level screen and checks which tiles open, what a start costs
 * and how the back button leaves. A test stores the escape level first and then calls
 * open_escape_levels, which opens the scene anew and walks from the play button to the level
 * screen. Stored preferences and the static Constants sit outside the fixture, so they carry over
 * from one opening to the next within a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "menus/EnergyManagerNew.h"
#include "menus/LevelButtonController.h"
#include "menus/MainMenu.h"
#include "menus/MenuDriving.h"

namespace hg {
namespace {

// The escape road of the "Menu" scene, driven through its controls.
class EscapeLevelScreenTest : public ::testing::Test {
protected:
    EscapeLevelScreenTest() { testing::register_menu_scenes(engine, builds); }

    void open_escape_levels() {
        engine.open_first_scene("Menu");
        engine.run_frames(2);
        menu = MainMenu::Instance();
        ASSERT_NE(menu, nullptr);
        press("PlayButton");
        press("EscapeModeButton");
    }

    void press(const char* name, double settle = 1.5) { testing::press(engine, name, settle); }
    // The pointer from find is used unchecked, so the screen must stay active even when out of
    // view; its x tells whether it has slid in (about 0) or away (past 1000).
    float screen_x() { return engine.find("EscapeLevelScreen")->transform().local_position.x; }
    bool shown(const std::string& name) { return testing::shown(engine, name.c_str()); }
    float energy() { return EnergyManagerNew::Instance().CurrentEnergy(); }

    // Declared before engine and so destroyed after it: the scene builders registered there keep a
    // reference to this map.
    std::map<std::string, int> builds;
    engine::Engine engine{{.seed = 3}};
    MainMenu* menu = nullptr;
};

TEST_F(EscapeLevelScreenTest, TheScreenOffersEveryEscapeLevelUpToTheStoredOne) {
    struct Case {
        int stored;
        int open_up_to;
    };
    for (auto [stored, open_up_to] : {Case{0, 1}, {7, 7}, {24, 24}, {30, 24}}) {
        // 0 means nothing stored yet, so that row has to run first, before a later row writes a
        // level.
        if (stored > 0) PreferenceManager::setEscapeLevel(stored);
        // Without this reset the row for 30 would find the 24 left by the row before it and pass
        // even if the menu had set nothing.
        LevelButtonController::MaxUnlockedLevel = 1;
        open_escape_levels();
        EXPECT_EQ(menu->currentView, MainMenu::View::LEVELS) << stored;
        EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE) << stored;
        EXPECT_NEAR(screen_x(), 0.0f, 1.0f) << "the level screen has slid in";
        for (int level = 1; level <= 24; ++level) {
            const std::string tile = "EscapeLevel" + std::to_string(level);
            EXPECT_EQ(shown(tile + "Button"), level <= open_up_to) << stored << ": " << level;
            EXPECT_EQ(shown(tile + "Locked"), level > open_up_to) << stored << ": " << level;
        }
        EXPECT_FALSE(shown("EscapeLevel25Button"));
        EXPECT_EQ(LevelButtonController::MaxUnlockedLevel, open_up_to) << stored;
    }
    EXPECT_EQ(PreferenceManager::getEscapeLevel(), 24) << "the mode caps what it offers";
}

TEST_F(EscapeLevelScreenTest, ALevelTilePaysOneEnergyOnceAndLoadsTheOfficePrison) {
    PreferenceManager::setEscapeLevel(3);
    open_escape_levels();
    const float before = energy();
    // Settles for 0.1 s instead of 1.5, so the tap on level 2 lands while level 3 is still
    // starting.
    press("EscapeLevel3Button", 0.1);
    press("EscapeLevel2Button", 0.1);
    EXPECT_NEAR(energy(), before - 1.0f, 0.02f) << "one unit paid for one start";
    engine.run_for(3.0);
    EXPECT_EQ(engine.active_scene(), "office environment");
    EXPECT_EQ(builds["office environment"], 1);
    EXPECT_EQ(builds["hintMode"], 0);
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::ESCAPE);
    EXPECT_EQ(Constants::Selected_Level, 3) << "the second tap came while the first level started";
    EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::GAMEPLAY);
}

TEST_F(EscapeLevelScreenTest, BackLeavesTheLevelScreenForTheModes) {
    open_escape_levels();
    press("BackButton");
    EXPECT_EQ(menu->currentView, MainMenu::View::MODES);
    EXPECT_GT(screen_x(), 1000.0f) << "the level screen slid away";
    press("EscapeModeButton");
    EXPECT_NEAR(screen_x(), 0.0f, 1.0f) << "and comes back for the next choice";
}

}  // namespace
}  // namespace hg
