/*
 * Exercises two parts of the GUI through an Engine that is run frame by frame: the drawing pass
 * and the mapping of world points onto the canvas. For the first, components issue rectangles from
 * on_gui while run_frames is under way, and the tests afterwards read the collected list from
 * engine.gui().commands(), telling the drawers apart by the x of their rectangles. For the second,
 * a camera is put at a known spot and world_to_screen is compared with positions worked out by
 * hand from its view angle. Each test has a fixture, and so an engine, of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"

namespace hg::engine {
namespace {

// Notes its frame hooks and draws one rectangle per pass at its own x.
class Sketcher : public Component {
public:
    // Null for a sketcher whose hooks no test follows; it still draws. When set, it points at the
    // fixture's own list.
    std::vector<std::string>* calls = nullptr;
    float x = 0.0f;

    void update() override { note("update"); }
    void late_update() override { note("late_update"); }
    void on_gui() override {
        note("on_gui");
        engine().gui().fill_rect({x, 0.0f, 10.0f, 10.0f}, glm::vec4{1.0f});
    }

private:
    void note(const std::string& hook) {
        if (calls) calls->push_back(hook);
    }
};

// Keeps the order of the commands, so comparing the result checks the drawing order as well as who
// drew.
std::vector<float> drawn_xs(const Gui& gui) {
    std::vector<float> xs;
    for (const GuiCommand& command : gui.commands()) xs.push_back(command.rect.x);
    return xs;
}

class GuiPass : public ::testing::Test {
protected:
    Engine engine;
    std::vector<std::string> calls;

    Sketcher& make_sketcher(float x, SceneObject* parent = nullptr) {
        auto& sketcher =
            engine.create_object("sketcher " + std::to_string(x), parent).add_component<Sketcher>();
        sketcher.x = x;
        return sketcher;
    }
};

TEST_F(GuiPass, RunsAfterTheTweensAndBeforeDrawing) {
    // Both sketchers draw, but only the second notes its hooks. The expected list therefore holds
    // each hook once while its last entry counts two rectangles.
    SceneObject& owner = make_sketcher(0.0f).object();
    make_sketcher(0.0f).calls = &calls;
    engine.run_frames(1);
    // Drops the notes of the first frame, so that the expected list covers exactly one frame.
    calls.clear();
    // With a duration of zero the tween completes in the very next frame, which puts its note into
    // the one frame under test.
    engine.tweens().value(owner, 0.0f, 1.0f, 0.0f, [](float) {}).on_complete([this] {
        calls.push_back("tween");
    });
    engine.on_draw = [this] {
        calls.push_back("draw with " + std::to_string(engine.gui().commands().size()));
    };
    engine.run_frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "late_update", "tween", "on_gui", "draw with 2"}));
}

TEST_F(GuiPass, OnlyEnabledComponentsOfActiveObjectsDraw) {
    make_sketcher(1.0f);
    make_sketcher(2.0f).set_enabled(false);
    make_sketcher(3.0f).object().set_active(false);
    SceneObject& hidden_parent = engine.create_object("hidden parent");
    // This sketcher's own object stays active; only the parent is switched off, so it shows that
    // the state of the parent counts too.
    make_sketcher(4.0f, &hidden_parent);
    hidden_parent.set_active(false);
    engine.run_frames(1);
    EXPECT_EQ(drawn_xs(engine.gui()), std::vector<float>{1.0f});
}

TEST_F(GuiPass, EachPassStartsFromNothing) {
    Sketcher& first = make_sketcher(1.0f);
    make_sketcher(2.0f);
    // Two sketchers over three frames would leave six commands if the list were carried over.
    // Finding two shows that it is emptied for each pass, yet stays readable once the frame is
    // done.
    engine.run_frames(3);
    EXPECT_EQ(drawn_xs(engine.gui()), (std::vector<float>{1.0f, 2.0f}));
    first.set_enabled(false);
    engine.run_frames(1);
    EXPECT_EQ(drawn_xs(engine.gui()), std::vector<float>{2.0f});
}

TEST_F(GuiPass, DrawingOutsideThePassOrWithoutATextureIsDroppedAndLogged) {
    log::capture();
    // Forgets lines logged by earlier tests, so the searches below can only find what this test
    // caused.
    log::clear_recent();
    engine.gui().fill_rect({0.0f, 0.0f, 5.0f, 5.0f}, glm::vec4{1.0f});
    EXPECT_TRUE(engine.gui().commands().empty());

    struct Painter : Component {
        void on_gui() override {
            engine().gui().draw_texture({1.0f, 2.0f, 3.0f, 4.0f}, "");
            engine().gui().draw_texture({1.0f, 2.0f, 3.0f, 4.0f}, "Frame", TextureScaling::Crop);
        }
    };
    engine.create_object("painter").add_component<Painter>();
    engine.run_frames(1);
    // Has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(engine.gui().commands().size(), 1u);
    const GuiCommand& drawn = engine.gui().commands().front();
    EXPECT_EQ(drawn.kind, GuiCommand::Kind::Texture);
    EXPECT_EQ(drawn.texture, "Frame");
    EXPECT_EQ(drawn.scaling, TextureScaling::Crop);
    EXPECT_EQ(drawn.rect, (GuiRect{1.0f, 2.0f, 3.0f, 4.0f}));
    const std::vector<std::string> lines = log::recent();
    auto logged = [&lines](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("GUI drawing outside on_gui is dropped"));
    EXPECT_TRUE(logged("a GUI texture without a name is not drawn"));
}

// A camera ten units behind the origin looking along +z with a 60 degree view: the edges of its
// picture at the origin's depth are 10 tan 30 up and 16 / 9 times that across.
class WorldToScreen : public ::testing::Test {
protected:
    Engine engine;
    const float half_height = 10.0f * std::tan(glm::radians(30.0f));
    // Computed from half_height, so it must stay declared after it. The values are about 5.77 and
    // 10.26.
    const float half_width = half_height * 16.0f / 9.0f;

    // The tag decides whether the GUI looks through this camera: one tagged otherwise is passed
    // over, as the test with two cameras shows.
    SceneObject& make_camera(const glm::vec3& at, const std::string& tag = "MainCamera") {
        SceneObject& object = engine.create_object("camera");
        object.set_tag(tag);
        object.transform().set_position(at);
        object.add_component<Camera>().field_of_view = 60.0f;
        return object;
    }
};

// A failed ASSERT leaves only this helper, so an empty result is never dereferenced and the caller
// goes on with its next case. The tolerance is in canvas pixels.
void expect_near(std::optional<glm::vec2> seen, glm::vec2 expected, const char* name) {
    ASSERT_TRUE(seen) << name;
    EXPECT_NEAR(seen->x, expected.x, 0.05f) << name;
    EXPECT_NEAR(seen->y, expected.y, 0.05f) << name;
}

TEST_F(WorldToScreen, PlacesPointsOnTheReferenceCanvasFromTheTopLeft) {
    make_camera({0.0f, 0.0f, -10.0f});
    struct Case {
        const char* name;
        glm::vec3 point;
        glm::vec2 expected;
    };
    // The canvas is 1280 by 720 with y growing downwards, so its centre is (640, 360). The last
    // point lies at depth 20, where the view is twice as wide: -half_width is then only half way
    // to the left edge, and 640 - 320 gives 320.
    for (auto [name, point, expected] :
         {Case{"centre", {0.0f, 0.0f, 0.0f}, {640.0f, 360.0f}},
          {"top edge", {0.0f, half_height, 0.0f}, {640.0f, 0.0f}},
          {"bottom right corner", {half_width, -half_height, 0.0f}, {1280.0f, 720.0f}},
          {"left half way, twice as far", {-half_width, 0.0f, 10.0f}, {320.0f, 360.0f}}})
        expect_near(engine.gui().world_to_screen(point), expected, name);
}

TEST_F(WorldToScreen, PointsBehindTheEyeHaveNoPlace) {
    make_camera({0.0f, 0.0f, -10.0f});
    EXPECT_FALSE(engine.gui().world_to_screen({0.0f, 0.0f, -11.0f}));
    // Level with the eye the depth is zero, which leaves nothing to divide by, so this counts as
    // behind it even though the point is off to the side.
    EXPECT_FALSE(engine.gui().world_to_screen({3.0f, 1.0f, -10.0f}));
}

TEST_F(WorldToScreen, FollowsTheTaggedCameraThroughItsTurn) {
    make_camera({0.0f, 0.0f, -10.0f}, "Untagged");
    SceneObject& main = make_camera({20.0f, 0.0f, 0.0f});
    // Turned to look along -x, back at the origin; its right is then +z.
    main.transform().set_rotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3{0.0f, 1.0f, 0.0f}));
    expect_near(engine.gui().world_to_screen({0.0f, 0.0f, 0.0f}), {640.0f, 360.0f}, "origin");
    // The origin is in the centre for both cameras, so this point tells them apart. From x = 20 it
    // lies at depth 10, where half_width along +z is exactly the right edge.
    expect_near(engine.gui().world_to_screen({10.0f, 0.0f, half_width}), {1280.0f, 360.0f}, "right edge");
}

TEST_F(WorldToScreen, AWindowOfAnotherShapeLetterboxesTheCanvas) {
    make_camera({0.0f, 0.0f, -10.0f});
    // The world fills the square window while the canvas spans its width with bars above and
    // below, so the view's top edge lies 280 canvas pixels above the canvas.
    engine.gui().set_window_size({640.0f, 640.0f});
    // The canvas is scaled by 640 / 1280 = 0.5 and so is 360 window pixels high. That leaves bars
    // of 140 window pixels, which are 280 canvas pixels.
    expect_near(engine.gui().world_to_screen({0.0f, half_height, 0.0f}), {640.0f, -280.0f}, "top edge");
    expect_near(engine.gui().world_to_screen({0.0f, 0.0f, 0.0f}), {640.0f, 360.0f}, "centre");
}

TEST_F(WorldToScreen, WithoutACameraTheFixedViewLooksAtTheOrigin) {
    expect_near(engine.gui().world_to_screen({0.0f, 0.0f, 0.0f}), {640.0f, 360.0f}, "origin");
}

}  // namespace
}  // namespace hg::engine
