/*
 * Checks that the built HUD contains the controls other code looks up by name, and that touch
 * input gets through them. Simulated pointer presses drive the sticks and buttons, and the results
 * are read from the input axes and from the static sneak flag.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Stick.h"
#include "hud/LevelWinFail.h"
#include "player/Controller3DExample.h"
#include "tests/hud/HudTestSupport.h"

namespace hg {
namespace {

class HudLayoutTest : public ::testing::Test, public testing::HudFixture {};

TEST_F(HudLayoutTest, EveryNamedControlAndPanelIsThere) {
    auto& root = named("Hud");
    EXPECT_EQ(root.tag(), "Hud");
    for (const char* name :
         {"MissionContinueButton", "PunchButton", "KickButton", "SneakButton", "SuperMoveButton",
          "PauseButton", "ResumeButton", "ReviveVideoButton", "ReviveNoButton", "MenuButton", "NextButton",
          "RetryButton", "MissionScreen", "ReviveScreen", "PausePanel", "LevelFailComplete"}) {
        // Walks the tree breadth first instead of using the engine's find, which doesn't return
        // inactive objects, and several of these panels start hidden. The loop goes by index
        // because the vector grows while it is being read.
        std::vector<engine::SceneObject*> tree{&root};
        bool found = false;
        for (std::size_t i = 0; i < tree.size() && !found; ++i) {
            found = tree[i]->name() == name;
            for (auto* child : tree[i]->children()) tree.push_back(child);
        }
        EXPECT_TRUE(found) << name;
    }
    EXPECT_NE(root.find_child("LevelFailComplete")->get_component<LevelWinFail>(), nullptr);
}

TEST_F(HudLayoutTest, TheSticksPublishTheirAxes) {
    // The fighting controls are hidden until the mission is started, so the sticks can't be found
    // before this.
    press("MissionContinueButton");
    struct Case {
        const char* stick;
        const char* x;
        const char* y;
    };
    for (auto [stick, x, y] :
         {Case{"MovementStick", "Horizontal", "Vertical"}, {"FiringStick", "FiringX", "FiringY"}}) {
        auto* widget = named(stick).get_component<engine::Stick>();
        engine.input().press_pointer(widget->center());
        engine.run_frames(1);
        // Dragging by the full reach to the right gives a deflection of (1, 0), so x must read 1
        // and y must stay at 0.
        engine.input().move_pointer(widget->center() + glm::vec2{widget->reach(), 0.0f});
        engine.run_frames(2);
        EXPECT_NEAR(engine.input().axis(x), 1.0f, 1e-3f) << stick;
        EXPECT_NEAR(engine.input().axis(y), 0.0f, 1e-3f) << stick;
        // Lets go before the next stick is pressed, so the second drag starts with a free pointer.
        engine.input().release_pointer();
        engine.run_frames(2);
    }
}

TEST_F(HudLayoutTest, FightingControlsReachThePlayerController) {
    // The fixture's player has only a health controller. The movement controller is added here and
    // given a frame before a button addresses it.
    engine.find_with_tag(Constants::BRASK_TAG_PLAYER)->add_component<Controller3DExample>();
    engine.run_frames(1);
    press("MissionContinueButton");
    Constants::isSneakMode = 0;
    press("StandButton");
    EXPECT_EQ(Constants::isSneakMode, 1) << "sneak did not reach the controller";
}

}  // namespace
}  // namespace hg
