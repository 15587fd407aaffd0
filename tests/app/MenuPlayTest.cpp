/*
 * Plays the game from its first scene by simulated pointer presses and checks which scene, mode
 * and level they lead to. Both tests let the menu settle, accept the consent question, then press
 * buttons by object name, with engine time passing between presses so that the next panel can come
 * up. The chosen mode and level are read back from Constants, which the autopilot helper also uses
 * for its settings. The escape test goes further: it wins a level, returns to the menu and enters
 * the level that the win opened.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "app/Autopilot.h"
#include "app/LevelRun.h"
#include "content/scenes/GameScenes.h"
#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/ui/Widget.h"
#include "menus/LevelButtonController.h"
#include "menus/MainMenu.h"

namespace hg {
namespace {

class MenuPlayTest : public ::testing::Test {
protected:
    // The scenes must be registered before the engine can be asked for the first of them.
    MenuPlayTest() {
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(engine.scenes().first());
    }

    // Holds the pointer down for one frame so that the engine sees the press, then releases it and
    // runs 1.5 seconds for the menu to respond. A missing name throws, which ends the whole test;
    // a failed assertion here would only leave this helper.
    void press(const char* name) {
        engine::SceneObject* found = engine.find(name);
        if (!found) throw std::runtime_error(std::string{"no active object "} + name);
        engine.input().press_pointer(found->get_component<engine::Widget>()->center());
        engine.run_frames(1);
        engine.input().release_pointer();
        engine.run_for(1.5);
    }

    bool shown(const char* name) { return engine.find(name) != nullptr; }

    // The autopilot plays the loaded level through its controls until its result shows.
    std::optional<std::string> play_to_the_end(double seconds) {
        // The settings follow the selected mode, so a level must have been chosen before this is
        // called.
        app::Autopilot pilot{engine, app::AutopilotSettings::for_mode(Constants::SelectedGameMode, true)};
        app::LevelOutcomeWatch watch;
        // The limit counts engine time, not the time the test machine takes.
        const double until = engine.time().real_time() + seconds;
        while (engine.time().real_time() < until) {
            pilot.step();
            engine.run_frames(1);
            if (auto outcome = watch.poll(engine)) return outcome;
        }
        // An empty result means the time ran out, and the caller's assertion on it then fails.
        return std::nullopt;
    }

    engine::Engine engine{{.seed = 7}};
};

TEST_F(MenuPlayTest, APersonPressesFromTheMenuIntoRiotLevelOne) {
    engine.run_for(0.5);
    ASSERT_EQ(engine.active_scene(), "Menu");
    // A fresh installation asks about adverts before anything else.
    press("ConsentAcceptButton");
    press("PlayButton");
    press("RiotModeButton");
    press("RiotLevel1Button");
    engine.run_for(1.5);
    EXPECT_EQ(engine.active_scene(), "hintMode");
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::RIOT);
    EXPECT_EQ(Constants::Selected_Level, 1);
    EXPECT_TRUE(engine.find_with_tag("Hud")) << "the level is being played";
}

TEST_F(MenuPlayTest, APersonPlaysFromTheMenuThroughEscapeLevelOneAndFindsLevelTwoOpen) {
    engine.run_for(0.5);
    press("ConsentAcceptButton");
    press("PlayButton");
    press("EscapeModeButton");
    EXPECT_TRUE(shown("EscapeLevel1Button"));
    EXPECT_TRUE(shown("EscapeLevel2Locked")) << "a fresh game offers the first level only";
    press("EscapeLevel1Button");
    engine.run_for(1.5);
    ASSERT_EQ(engine.active_scene(), "office environment");
    EXPECT_EQ(Constants::Selected_Level, 1);

    const auto outcome = play_to_the_end(240.0);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->starts_with("outcome won at ")) << *outcome;
    EXPECT_EQ(PreferenceManager::getEscapeLevel(), 2);

    press("MenuButton");
    engine.run_for(1.5);
    ASSERT_EQ(engine.active_scene(), "Menu");
    press("PlayButton");
    press("EscapeModeButton");
    EXPECT_TRUE(shown("EscapeLevel2Button")) << "the won level opened the next";
    EXPECT_TRUE(shown("EscapeLevel3Locked"));
    press("EscapeLevel2Button");
    engine.run_for(1.5);
    EXPECT_EQ(engine.active_scene(), "office environment");
    EXPECT_EQ(Constants::Selected_Level, 2);
}

}  // namespace
}  // namespace hg
