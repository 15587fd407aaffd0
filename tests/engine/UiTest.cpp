/*
 * Feeds pointer and touch input to an engine and checks which widget reacts. Widgets live under
 * canvases, and a press is routed to the topmost one that accepts it, by canvas order first and
 * then by place in the hierarchy. Input is queued between frames and takes effect when a frame
 * runs, so each step is followed by one. The later tests check draw order, the mapping from window
 * pixels to canvas units, and how anchors place and stretch widgets within the safe area.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Tweens.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace hg::engine {
namespace {

// Member order matters: the input reference and the hud canvas are made from the engine, so the
// engine has to be declared first.
class UiTest : public ::testing::Test {
protected:
    Engine engine;
    Input& input = engine.input();
    SceneObject& hud = make_canvas("hud", 0);
    std::vector<std::string> clicks;

    SceneObject& make_canvas(const std::string& name, int sort_order) {
        SceneObject& object = engine.create_object(name);
        object.add_component<Canvas>().sort_order = sort_order;
        return object;
    }

    // Positions are centres, so the default size reaches 100 units to either side and 50 up and
    // down. The click handler copies the name but reaches the click list through the fixture,
    // which must outlive the button.
    Button& make_button(const std::string& name, SceneObject& parent, glm::vec2 at = {},
                        glm::vec2 size = {200, 100}) {
        SceneObject& object = engine.create_object(name, &parent);
        object.transform().local_position = {at, 0.0f};
        auto& button = object.add_component<Button>();
        button.size = size;
        button.on_click = [this, name] { clicks.push_back(name); };
        return button;
    }

    // The press and the release each get a frame of their own, which lets routing see the button
    // held before it is let go.
    void tap(glm::vec2 at) {
        input.press_pointer(at);
        engine.run_frames(1);
        input.release_pointer();
        engine.run_frames(1);
    }
};

// Each case builds its own engine, because objects left over from an earlier case would change the
// stacking.
TEST(UiRouting, ThePressGoesToTheTopMostWidget) {
    enum class Place { Sibling, Child, OtherCanvas };
    struct Case {
        const char* name;
        Place place;
        int first_order, second_order;
        const char* expected;
    };
    // Sort order outranks creation order: the first canvas wins with 1 against 0 although it was
    // made earlier. With equal orders the later canvas is on top. Within a canvas, a later sibling
    // and a child both lie over what came before.
    for (auto [name, place, first_order, second_order, expected] :
         {Case{"later sibling", Place::Sibling, 0, 0, "second"},
          {"child over parent", Place::Child, 0, 0, "second"},
          {"higher canvas made first", Place::OtherCanvas, 1, 0, "first"},
          {"equal canvases, later on top", Place::OtherCanvas, 0, 0, "second"},
          {"lower canvas made first", Place::OtherCanvas, -1, 0, "second"}}) {
        Engine engine;
        std::vector<std::string> clicks;
        auto make_button = [&](const char* label, SceneObject& parent) -> SceneObject& {
            SceneObject& object = engine.create_object(label, &parent);
            object.add_component<Button>().on_click = [&clicks, label] { clicks.push_back(label); };
            return object;
        };
        SceneObject& first_canvas = engine.create_object("first canvas");
        first_canvas.add_component<Canvas>().sort_order = first_order;
        SceneObject& first = make_button("first", first_canvas);
        // The second button hangs under the first one for the child case and beside it for the
        // sibling case. Both buttons stand at the same position, so only the stacking decides who
        // gets the press.
        SceneObject* second_parent = place == Place::Child ? &first : &first_canvas;
        if (place == Place::OtherCanvas) {
            second_parent = &engine.create_object("second canvas");
            second_parent->add_component<Canvas>().sort_order = second_order;
        }
        make_button("second", *second_parent);
        engine.input().press_pointer({10, 10});
        engine.run_frames(1);
        engine.input().release_pointer();
        engine.run_frames(1);
        EXPECT_EQ(clicks, std::vector<std::string>{expected}) << name;
    }
}

// Two buttons overlap, and each case changes the upper one or lays something over the lower one.
// An empty expectation means the press was swallowed and reached neither. A button that is not
// interactable still blocks what lies beneath it, whereas one that is no raycast target lets the
// press through.
TEST_F(UiTest, HiddenDisabledAndPassThroughWidgetsLetThePressReachTheButtonBelow) {
    using Cover = std::function<void(Engine&, SceneObject & canvas, Button & top_button)>;
    struct Case {
        const char* name;
        Cover cover;
        std::vector<std::string> clicks;
    };
    const std::vector<Case> cases{
        {"top hidden", [](Engine&, SceneObject&, Button& top) { top.object().set_active(false); }, {"below"}},
        {"top component disabled",
         [](Engine&, SceneObject&, Button& top) { top.set_enabled(false); },
         {"below"}},
        {"top not a raycast target",
         [](Engine&, SceneObject&, Button& top) { top.raycast_target = false; },
         {"below"}},
        {"top not interactable", [](Engine&, SceneObject&, Button& top) { top.interactable = false; }, {}},
        {"top interactable", [](Engine&, SceneObject&, Button&) {}, {"top"}},
        {"a text over the button",
         [](Engine& e, SceneObject& canvas, Button& top) {
             // The top button is hidden first, so the text is the only thing above the lower
             // button. Text does not take presses by default; the image in the next case does.
             top.object().set_active(false);
             e.create_object("label", &canvas).add_component<Text>().text = "PLAY";
         },
         {"below"}},
        {"a panel image over the button",
         [](Engine& e, SceneObject& canvas, Button& top) {
             top.object().set_active(false);
             e.create_object("panel", &canvas).add_component<Image>();
         },
         {}},
        {"an icon inside the top button",
         [](Engine& e, SceneObject&, Button& top) {
             // The icon takes the hit but has no click of its own, so the press goes up to the
             // button that holds it.
             e.create_object("icon", &top.object()).add_component<Image>();
         },
         {"top"}},
        {"canvas disabled",
         [](Engine&, SceneObject& canvas, Button&) { canvas.get_component<Canvas>()->set_enabled(false); },
         {}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        // The loop walks a copy of the child list, so destroying a child cannot disturb the
        // iteration.
        for (SceneObject* child : std::vector<SceneObject*>(hud.children())) engine.destroy(*child);
        hud.get_component<Canvas>()->set_enabled(true);
        engine.run_frames(1);
        make_button("below", hud);
        // The lower button spans x from -100 to 100 and this one from -80 to 120, so the tap at
        // the origin falls inside both.
        Button& top = make_button("top", hud, {20, 0});
        c.cover(engine, hud, top);
        tap({0, 0});
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(UiTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    Button& play = make_button("play", hud, {0, 0});
    make_button("store", hud, {0, 200});
    std::vector<std::string> held;
    play.on_pointer_down = [&] { held.push_back("down"); };
    play.on_pointer_up = [&] { held.push_back("up"); };
    struct Case {
        const char* name;
        std::vector<glm::vec2> path;
        std::vector<std::string> clicks;
    };
    // The path starts with the press and ends where the pointer is released. Only the button under
    // the press can be clicked, and only if the release is over it too. Leaving the button in
    // between does no harm.
    for (const auto& [name, path, expected] :
         {Case{"release inside", {{0, 0}, {50, 20}}, {"play"}},
          Case{"release outside", {{0, 0}, {500, 0}}, {}},
          Case{"release on another button", {{0, 0}, {0, 200}}, {}},
          Case{"out and back in", {{0, 0}, {500, 0}, {10, 0}}, {"play"}},
          Case{"press outside, release inside", {{500, 0}, {0, 0}}, {}}}) {
        clicks.clear();
        held.clear();
        input.press_pointer(path.front());
        engine.run_frames(1);
        // A frame after each move makes routing see every point of the path, not just the last
        // one.
        for (std::size_t i = 1; i < path.size(); ++i) {
            input.move_pointer(path[i]);
            engine.run_frames(1);
        }
        input.release_pointer();
        engine.run_frames(1);
        EXPECT_EQ(clicks, expected) << name;
        // Down and up come as a pair and depend only on where the press began: a button that was
        // pressed hears the release even when the pointer has left it.
        bool pressed_play = path.front() == glm::vec2{0, 0};
        EXPECT_EQ(held, pressed_play ? (std::vector<std::string>{"down", "up"}) : std::vector<std::string>{})
            << name;
    }
}

TEST_F(UiTest, TwoFingersPressTwoButtonsAndATapBetweenFramesStillClicks) {
    input.multi_touch_enabled = true;
    make_button("punch", hud, {-300, 0});
    make_button("kick", hud, {300, 0});
    input.begin_touch(0, {-300, 0});
    input.begin_touch(1, {300, 0});
    // The second finger is down and up again before a frame has run. The first frame delivers its
    // press and the second its release, so the click comes a frame later and is not lost. The
    // other finger stays down throughout and clicks when it lifts.
    input.end_touch(1);
    engine.run_frames(1);
    EXPECT_TRUE(clicks.empty());
    engine.run_frames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"kick"});
    input.end_touch(0);
    engine.run_frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"kick", "punch"}));
}

TEST_F(UiTest, ButtonsFollowTheirPanelsAndTheirWorldScale) {
    SceneObject& panel = engine.create_object("panel", &hud);
    make_button("ok", panel, {0, 0}, {100, 100});
    panel.transform().local_scale = {2, 2, 1};
    // At scale 2 the 100-unit button reaches 100 units from its centre, so x = 90 hits it.
    // Unscaled, it would reach only 50.
    tap({90, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    engine.tweens().move_local_y(panel, 538.4f, 0.5f);
    engine.run_for(0.5);
    clicks.clear();
    // The panel now stands at y = 538.4, and the button covers about 438 to 638. The first tap
    // hits the empty place it left, and only the second one clicks.
    tap({0, 0});
    tap({0, 538});
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    // Turned by 90 degrees about x, the button has no height left on the canvas. Hit testing has
    // to cope with such a flattened transform.
    panel.transform().set_local_euler_angles({90, 0, 0});
    tap({0, 538});
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"}) << "a button turned edge-on covers nothing";
}

TEST_F(UiTest, ASliderTakesItsValueFromThePointer) {
    SceneObject& object = engine.create_object("music", &hud);
    object.transform().local_position = {100, 0, 0};
    auto& slider = object.add_component<Slider>();
    slider.size = {200, 20};
    slider.min_value = 0.0f;
    slider.max_value = 10.0f;
    std::vector<float> changes;
    slider.on_value_changed = [&](float value) { changes.push_back(value); };
    // The track runs from x = 0 to 200, centred on 100. A press at 50 is a quarter of the way,
    // which gives 2.5 in the range 0 to 10, and the press alone already sets the value.
    input.press_pointer({50, 0});
    engine.run_frames(1);
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    struct Case {
        float x;
        float value;
    };
    // With y at 300 the pointer is far off the slider, but the drag holds until release. Positions
    // beyond the track clamp to its ends: 400 gives 10 and -500 gives 0.
    for (auto [x, value] : {Case{100, 5.0f}, {400, 10.0f}, {-500, 0.0f}, {150, 7.5f}}) {
        input.move_pointer({x, 300});
        engine.run_frames(1);
        EXPECT_FLOAT_EQ(slider.value(), value) << x;
    }
    input.release_pointer();
    input.move_pointer({0, 0});
    engine.run_frames(2);
    EXPECT_FLOAT_EQ(slider.value(), 7.5f) << "a released slider no longer follows";
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 5.0f, 10.0f, 0.0f, 7.5f}));
    // The silent change adds nothing to the five recorded values. The next call clamps 42 to 10
    // and reports that, which makes six.
    slider.set_value_without_notify(3.0f);
    slider.set_value(42.0f);
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    EXPECT_EQ(changes.back(), 10.0f);
    EXPECT_EQ(changes.size(), 6u);
}

TEST_F(UiTest, WidgetsDrawInHierarchyOrderCanvasByCanvas) {
    SceneObject& popup = make_canvas("popup", 5);
    auto& dialog = engine.create_object("dialog", &popup).add_component<Image>();
    auto& timer = engine.create_object("timer", &hud).add_component<Image>();
    timer.fill = Image::Fill::Radial;
    timer.fill_amount = 0.25f;
    auto& cash = engine.create_object("cash", &hud).add_component<Text>();
    cash.text = "200";
    SceneObject& hidden = engine.create_object("hidden", &hud);
    hidden.add_component<Text>();
    hidden.set_active(false);
    // The dialog was created before the other widgets but is drawn last, since its canvas has the
    // higher sort order. Within the hud, creation order holds, and the inactive text is left out
    // altogether.
    EXPECT_EQ(engine.ui().widgets_back_to_front(), (std::vector<Widget*>{&timer, &cash, &dialog}));
}

TEST_F(UiTest, WindowPixelsToCanvasUnits) {
    struct Case {
        glm::vec2 window, pixel, canvas;
    };
    // The canvas has its origin in the middle of the window and y pointing up, while pixels start
    // at the top left. The scale is the smaller of width / 1280 and height / 720, so 1920x720 has
    // scale 1 and pixel 320 lies at 320 - 960 = -640.
    for (auto [window, pixel, canvas] : {Case{{1280, 720}, {0, 0}, {-640, 360}},
                                         {{1280, 720}, {640, 360}, {0, 0}},
                                         {{2560, 1440}, {2560, 1440}, {640, -360}},
                                         {{1920, 720}, {320, 360}, {-640, 0}},
                                         {{1280, 1440}, {640, 0}, {0, 720}},
                                         {{0, 0}, {10, 10}, {0, 0}}}) {
        CanvasView view{window};
        EXPECT_EQ(view.to_canvas(pixel), canvas) << window.x << "x" << window.y;
        // An empty window has scale zero. It maps every pixel to the origin, so there is no way
        // back to check.
        if (view.scale() > 0.0f) {
            EXPECT_EQ(view.to_window(canvas), pixel) << window.x << "x" << window.y;
        }
    }
}

TEST_F(UiTest, TheSafeAreaRunsFromFourThirdsToTwentyOneNinths) {
    struct Case {
        glm::vec2 window, safe;
    };
    // The extent is the window in canvas units, limited to 960 high and 1680 wide. At 1024x768 the
    // scale is 0.8 and the height 768 / 0.8 = 960. At 3840x1080 the scale is 1.5 and the width of
    // 2560 is cut to 1680. An empty window falls back to 1280x720.
    for (auto [window, safe] : {Case{{1280, 720}, {1280, 720}},
                                {{1024, 768}, {1280, 960}},
                                {{1280, 1024}, {1280, 960}},
                                {{2520, 1080}, {1680, 720}},
                                {{3840, 1080}, {1680, 720}},
                                {{640, 400}, {1280, 800}},
                                {{0, 0}, {1280, 720}}}) {
        EXPECT_EQ(CanvasView{window}.safe_extent(), safe) << window.x << "x" << window.y;
    }
}

TEST_F(UiTest, AnchorsFollowTheSafeAreasEdgesAndStretchAcrossIt) {
    SceneObject& slider = engine.create_object("slider", &hud);
    auto& corner = engine.create_object("corner", &slider).add_component<Anchor>();
    // A point of 1 or -1 is an edge of the safe area, and the offset is added to it. For 1280x720
    // that makes 640 - 50 = 590 and -360 + 40 = -320.
    corner.point = {1.0f, -1.0f};
    corner.offset = {-50.0f, 40.0f};
    auto& strip = engine.create_object("strip", &hud).add_component<Anchor>();
    strip.point = {0.0f, 1.0f};
    // Only the width follows the safe area; the height of 60 set on the image is kept.
    strip.stretch = Anchor::Stretch::Across;
    auto& strip_look = strip.object().add_component<Image>();
    strip_look.size = {100.0f, 60.0f};
    auto& cover = engine.create_object("cover", &hud).add_component<Anchor>();
    cover.stretch = Anchor::Stretch::Whole;
    auto& cover_look = cover.object().add_component<Image>();
    // Hidden before the first frame, so its size must be set while it is inactive.
    cover.object().set_active(false);
    // The anchor writes a local position. Moving the holder by 500 therefore shifts the corner's
    // world position and leaves its local one as computed.
    slider.transform().local_position = {0.0f, 500.0f, 0.0f};
    struct Case {
        glm::vec2 window, corner, strip, cover;
    };
    for (auto [window, at, strip_size, cover_size] : {Case{{1280, 720}, {590, -320}, {1280, 60}, {1280, 720}},
                                                      {{1024, 768}, {590, -440}, {1280, 60}, {1280, 960}},
                                                      {{2520, 1080}, {790, -320}, {1680, 60}, {1680, 720}}}) {
        engine.ui().set_window_size(window);
        // Anchors are checked after a frame has run with the new window size.
        engine.run_frames(1);
        EXPECT_EQ(glm::vec2{corner.transform().local_position}, at) << window.x << "x" << window.y;
        EXPECT_EQ(corner.transform().position().y, at.y + 500.0f) << "a holder still slides it";
        EXPECT_EQ(strip_look.size, strip_size) << window.x << "x" << window.y;
        EXPECT_EQ(cover_look.size, cover_size) << "a hidden cover is in place before it shows";
    }
}

}  // namespace
}  // namespace hg::engine
