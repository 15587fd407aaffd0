#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/scenes/GameScenes.h"
#include "core/Constants.h"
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
    MenuPlayTest() {
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(engine.scenes().first());
    }

    void press(const char* name) {
        engine::SceneObject* found = engine.find(name);
        if (!found) throw std::runtime_error(std::string{"no active object "} + name);
        engine.input().press_pointer(found->get_component<engine::Widget>()->center());
        engine.run_frames(1);
        engine.input().release_pointer();
        engine.run_for(1.5);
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

}  // namespace
}  // namespace hg
