/*
 * Checks the two health displays by the GUI commands they leave after a frame: the small bar that
 * follows a character on screen, and the fixed HUD frame with its three textured layers. The
 * fixture supplies an engine and a main camera, and each test adds the component it needs, sets
 * its fields and runs frames before reading the commands. Commands are compared by position in the
 * list, so the drawing order is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"
#include "player/HealthBarScript.h"
#include "player/HealthScript.h"

namespace hg {
namespace {

using engine::GuiCommand;
using engine::GuiRect;
using engine::TextureScaling;

// Keeps the drawing order, so a whole frame can be compared with one expected list.
std::vector<GuiRect> drawn_rects(const engine::Gui& gui) {
    std::vector<GuiRect> rects;
    for (const GuiCommand& command : gui.commands()) rects.push_back(command.rect);
    return rects;
}

// A camera ten units behind the origin looking along +z, so the origin shows at the canvas's
// centre (640, 360).
class HealthBars : public ::testing::Test {
protected:
    engine::Engine engine;

    HealthBars() {
        // Lines logged by an earlier test are dropped here, so a test that counts reports sees
        // only its own.
        engine::log::capture();
        engine::log::clear_recent();
        auto& camera = engine.create_object("camera");
        camera.set_tag("MainCamera");
        camera.transform().set_position({0.0f, 0.0f, -10.0f});
        camera.add_component<engine::Camera>();
    }

    HealthScript& make_character_bar(const glm::vec3& at) {
        auto& character = engine.create_object("guard");
        character.transform().set_position(at);
        return character.add_component<HealthScript>();
    }
};

TEST_F(HealthBars, CharacterBarSitsAtTheScreenPointAndShowsTheHealth) {
    HealthScript& bar = make_character_bar({0.0f, 0.0f, 0.0f});
    bar.positionOffset = {-14.0f, -30.0f};
    bar.setHealth(0.5f);
    engine.run_frames(1);
    // The origin projects to (640, 360), and the offset moves the corner to (626, 330). Inside the
    // 28 by 8 background, the filling starts 2 pixels lower, is 4 high, and at half health is 14
    // wide.
    const std::vector<GuiRect> expected{{626.0f, 330.0f, 28.0f, 8.0f}, {626.0f, 332.0f, 14.0f, 4.0f}};
    ASSERT_EQ(engine.gui().commands().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const GuiCommand& drawn = engine.gui().commands()[i];
        EXPECT_EQ(drawn.kind, GuiCommand::Kind::Rectangle) << i;
        EXPECT_NEAR(drawn.rect.x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(drawn.rect.y, expected[i].y, 0.01f) << i;
        EXPECT_EQ(drawn.rect.width, expected[i].width) << i;
        EXPECT_EQ(drawn.rect.height, expected[i].height) << i;
    }
}

TEST_F(HealthBars, CharacterBarIsHiddenWhileTheGameIsOverOrBehindTheCamera) {
    HealthScript& bar = make_character_bar({0.0f, 0.0f, 0.0f});
    Constants::isGameOver = true;
    engine.run_frames(1);
    EXPECT_TRUE(engine.gui().commands().empty());

    // The flag is static and outlives this fixture, so it has to be cleared again; here that also
    // shows that the bar comes back.
    Constants::isGameOver = false;
    engine.run_frames(1);
    EXPECT_EQ(engine.gui().commands().size(), 2u);

    // The camera stands at z = -10 and looks along +z, so z = -20 is behind it.
    bar.transform().set_position({0.0f, 0.0f, -20.0f});
    engine.run_frames(1);
    EXPECT_TRUE(engine.gui().commands().empty());
}

TEST_F(HealthBars, SetHealthKeepsNoNegativeHealth) {
    HealthScript& bar = make_character_bar({0.0f, 0.0f, 0.0f});
    struct Case {
        float given, stored;
    };
    // Health is limited only from below: -0.5 is stored as 0, but 1.5 stays 1.5 and draws a
    // filling of 42 pixels, wider than the 28-pixel background. At zero health both rectangles are
    // still drawn, the filling with no width.
    for (auto [given, stored] :
         {Case{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.5f, 1.5f}}) {
        bar.setHealth(given);
        EXPECT_EQ(bar.health, stored) << given;
        engine.run_frames(1);
        ASSERT_EQ(engine.gui().commands().size(), 2u) << given;
        EXPECT_FLOAT_EQ(engine.gui().commands()[1].rect.width, stored * 28.0f) << given;
    }
}

HealthBarScript& make_frame(engine::Engine& engine) {
    auto& frame = engine.create_object("health frame").add_component<HealthBarScript>();
    frame.backgroundTexture = "back";
    frame.foregroundTexture = "fore";
    frame.frameTexture = "frame";
    return frame;
}

TEST_F(HealthBars, HudFrameDrawsItsThreeLayersFromItsMargins) {
    struct Case {
        const char* name;
        float margin_left, margin_top, health_width;
        GuiRect frame, strip;
    };
    // The frame grows with its margins: a left margin of 10 gives a width of 276 and 20 gives 286,
    // while a top margin of 10 gives a height of 75 and 5 gives 70. The strip stays at (41, 38)
    // whatever the margins are, and its width is the health width plus 41: 199 gives 240 and 100
    // gives 141.
    for (auto [name, margin_left, margin_top, health_width, frame_rect, strip_rect] :
         {Case{
              "defaults", 10.0f, 10.0f, 199.0f, {10.0f, 10.0f, 276.0f, 75.0f}, {41.0f, 38.0f, 240.0f, 30.0f}},
          {"wider margins",
           20.0f,
           5.0f,
           100.0f,
           {20.0f, 5.0f, 286.0f, 70.0f},
           {41.0f, 38.0f, 141.0f, 30.0f}}}) {
        HealthBarScript& frame = make_frame(engine);
        frame.frameMarginLeft = margin_left;
        frame.frameMarginTop = margin_top;
        frame.healthWidth = health_width;
        engine.run_frames(1);
        const std::vector<GuiCommand>& drawn = engine.gui().commands();
        ASSERT_EQ(drawn.size(), 3u) << name;
        const std::vector<std::string> textures{drawn[0].texture, drawn[1].texture, drawn[2].texture};
        EXPECT_EQ(textures, (std::vector<std::string>{"back", "fore", "frame"})) << name;
        // The back and the frame share one rectangle, with the health strip drawn between them.
        EXPECT_EQ(drawn_rects(engine.gui()), (std::vector<GuiRect>{frame_rect, strip_rect, frame_rect}))
            << name;
        EXPECT_EQ(drawn[0].scaling, TextureScaling::Fit) << name;
        EXPECT_EQ(drawn[1].scaling, TextureScaling::Crop) << name;
        EXPECT_EQ(drawn[2].scaling, TextureScaling::Fit) << name;
        // Without this the next case would also count this frame's three commands.
        engine.destroy(frame.object());
    }
}

TEST_F(HealthBars, HudFrameWithoutATextureSaysSoOnceAndDrawsTheRest) {
    HealthBarScript& frame = make_frame(engine);
    frame.foregroundTexture.clear();
    // Three frames are run so that a report repeated per frame would be counted three times.
    engine.run_frames(3);
    ASSERT_EQ(engine.gui().commands().size(), 2u);
    // With the strip left out, the frame texture moves up from third place to second.
    EXPECT_EQ(engine.gui().commands()[1].texture, "frame");
    int reports = 0;
    for (const std::string& line : engine::log::recent())
        if (line.find("HealthBarScript on \"health frame\" has no foregroundTexture") != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace hg
