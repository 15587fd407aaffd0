/*
 * Feeds touches, pointer presses and axis values into Input between frames and checks what the
 * game sees once run_frames has taken them in. Fed touch and pointer events wait in order for the
 * next frame, and events for one finger that would hide a phase are spread over several frames,
 * whereas set_axis shows at once. The stick tests build on this: a finger or the pointer deflects
 * a Stick on a Canvas, and the Stick's axes are read back through the same Input. Because of the
 * waiting, the number of frames run after each feed matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stick.h"

namespace hg::engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    Engine engine;
    Input& input = engine.input();

    // Reads as Stationary when no touch has this id, so a test that must know the touch exists
    // asks find_touch itself.
    TouchPhase phase_of(int id) const {
        const Touch* touch = input.find_touch(id);
        return touch ? touch->phase : TouchPhase::Stationary;
    }
};

TEST_F(InputTest, ATouchShowsEachPhaseInAFrameOfItsOwn) {
    input.begin_touch(3, {10, 20});
    EXPECT_TRUE(input.touches().empty()) << "fed input waits for the next frame";
    engine.run_frames(1);
    EXPECT_EQ(phase_of(3), TouchPhase::Began);
    engine.run_frames(1);
    EXPECT_EQ(phase_of(3), TouchPhase::Stationary);
    input.move_touch(3, {15, 20});
    // Two moves before one frame merge into one: the position is the last one fed, and the delta
    // runs from the last frame's (10, 20) to (30, 25), which is (20, 5).
    input.move_touch(3, {30, 25});
    engine.run_frames(1);
    ASSERT_NE(input.find_touch(3), nullptr);
    EXPECT_EQ(input.find_touch(3)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.find_touch(3)->position, (glm::vec2{30, 25}));
    EXPECT_EQ(input.find_touch(3)->delta, (glm::vec2{20, 5}));
    input.end_touch(3);
    engine.run_frames(1);
    EXPECT_EQ(phase_of(3), TouchPhase::Ended);
    engine.run_frames(1);
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTest, ATapBetweenTwoFramesStillBeginsAndEnds) {
    input.begin_touch(0, {0, 0});
    input.move_touch(0, {40, 0});
    input.end_touch(0);
    // The same id is used again before its first touch has been seen to end. The new touch has to
    // wait until the Ended frame of the old one is over.
    input.begin_touch(0, {90, 0});
    std::vector<std::pair<TouchPhase, float>> seen;
    // Four events fed at once take four frames, one phase each. Running fewer would leave the
    // second Began waiting.
    for (int frame = 0; frame < 4; ++frame) {
        engine.run_frames(1);
        if (const Touch* touch = input.find_touch(0)) seen.emplace_back(touch->phase, touch->position.x);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<TouchPhase, float>>{{TouchPhase::Began, 0.0f},
                                                               {TouchPhase::Moved, 40.0f},
                                                               {TouchPhase::Ended, 40.0f},
                                                               {TouchPhase::Began, 90.0f}}));
}

TEST(TouchInput, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    for (bool multi_touch : {false, true}) {
        Engine local;
        Input& device = local.input();
        device.multi_touch_enabled = multi_touch;
        device.begin_touch(0, {0, 0});
        device.begin_touch(1, {100, 0});
        device.move_touch(1, {120, 0});
        // Two frames, because the second finger's begin and move each need one where it is
        // accepted.
        local.run_frames(2);
        EXPECT_EQ(device.touches().size(), multi_touch ? 2u : 1u) << multi_touch;
        // Lifting a finger that was ignored must do no harm, so both are lifted in either mode.
        // The frames that follow let the Ended phases show and pass.
        device.end_touch(1);
        device.end_touch(0);
        local.run_frames(3);
        EXPECT_TRUE(device.touches().empty()) << multi_touch;
    }
}

TEST_F(InputTest, ThePointerPressesForAFrameAndIsNotATouch) {
    input.move_pointer({5, 5});
    engine.run_frames(1);
    EXPECT_EQ(input.pointer_position(), (glm::vec2{5, 5}));
    EXPECT_FALSE(input.pointer_held());
    input.press_pointer({50, 60});
    input.release_pointer();
    struct Frame {
        bool down, held, up;
    };
    // Press and release were fed together, yet the press still gets a full frame: down and held
    // first, then up alone, then nothing.
    for (auto [down, held, up] : {Frame{true, true, false}, {false, false, true}, {false, false, false}}) {
        engine.run_frames(1);
        EXPECT_EQ(input.pointer_down(), down);
        EXPECT_EQ(input.pointer_held(), held);
        EXPECT_EQ(input.pointer_up(), up);
    }
    // The position stays where the pointer was last pressed, after the release as well.
    EXPECT_EQ(input.pointer_position(), (glm::vec2{50, 60}));
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTest, TouchesThatMakeNoSenseAreLoggedAndIgnored) {
    log::capture();
    log::clear_recent();
    input.move_touch(4, {1, 1});
    input.end_touch(5);
    input.begin_touch(-1, {0, 0});
    input.begin_touch(2, {0, 0});
    input.begin_touch(2, {9, 9});
    engine.run_frames(1);
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].position, (glm::vec2{0, 0}));
    // One line for each refused call: moving and ending ids that never began, a negative id, and a
    // second begin of touch 2, which leaves the first one's position alone.
    EXPECT_EQ(log::recent().size(), 4u);
}

TEST_F(InputTest, AxesSetDirectlyReadBackAndUnknownOnesReadZero) {
    input.set_axis("Horizontal", 0.5f);
    input.set_axis("Horizontal", -0.25f);
    // No frame has been run: a directly set axis can be read straight away, and the later value
    // replaces the earlier.
    EXPECT_EQ(input.axis("Horizontal"), -0.25f);
    EXPECT_EQ(input.axis("Vertical"), 0.0f);
}

class StickTest : public InputTest {
protected:
    // The members are initialised in this order, and make_stick uses hud as the parent, so hud has
    // to come before the sticks.
    SceneObject& hud = make_hud();
    Stick& movement = make_stick("movement", {-400, -200}, "Horizontal", "Vertical");
    Stick& firing = make_stick("firing", {400, -200}, "FiringX", "FiringY");

    SceneObject& make_hud() {
        // Without this a second finger would be ignored and two sticks could not be held at once.
        input.multi_touch_enabled = true;
        SceneObject& object = engine.create_object("hud");
        object.add_component<Canvas>();
        return object;
    }
    Stick& make_stick(const std::string& name, glm::vec2 at, std::string horizontal, std::string vertical) {
        SceneObject& object = engine.create_object(name, &hud);
        object.transform().local_position = {at, 0};
        auto& stick = object.add_component<Stick>();
        // Half of this size, 100 units, is the distance from the centre that gives full
        // deflection, so an offset of 50 reads as 0.5.
        stick.size = {200, 200};
        stick.horizontal_axis = std::move(horizontal);
        stick.vertical_axis = std::move(vertical);
        return stick;
    }
    glm::vec2 axes(const Stick& stick) const {
        return {input.axis(stick.horizontal_axis), input.axis(stick.vertical_axis)};
    }
};

void expect_near(glm::vec2 actual, glm::vec2 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << label;
}

TEST_F(StickTest, DeflectionPublishesTheAxesWithinTheUnitCircle) {
    input.begin_touch(0, {-400, -200});
    engine.run_frames(1);
    EXPECT_TRUE(movement.held());
    struct Case {
        glm::vec2 offset, axes;
    };
    // Offsets are divided by 100, and a result longer than 1 is shortened to length 1 with its
    // direction kept: (300, 400) has length 500 and becomes (0.6, 0.8). The last two cases lie far
    // outside the stick, which keeps hold of the finger all the same.
    for (auto [offset, expected] : {Case{{50, 0}, {0.5f, 0}},
                                    {{0, -100}, {0, -1}},
                                    {{30, 40}, {0.3f, 0.4f}},
                                    {{300, 400}, {0.6f, 0.8f}},
                                    {{-1000, 0}, {-1, 0}}}) {
        input.move_touch(0, glm::vec2{-400, -200} + offset);
        engine.run_frames(1);
        expect_near(axes(movement), expected, std::to_string(offset.x) + "," + std::to_string(offset.y));
    }
    expect_near(axes(firing), {0, 0}, "the other stick");
    input.end_touch(0);
    engine.run_frames(1);
    EXPECT_FALSE(movement.held());
    expect_near(axes(movement), {0, 0}, "released");
}

TEST_F(StickTest, TwoFingersHoldTwoSticksAtOnce) {
    input.begin_touch(0, {-350, -200});
    input.begin_touch(1, {400, -150});
    engine.run_frames(1);
    expect_near(axes(movement), {0.5f, 0}, "movement");
    expect_near(axes(firing), {0, 0.5f}, "firing");
    // Finger 1 slides 100 to the left of the firing stick's centre, giving -1, while the other
    // finger lifts. Each stick must follow only the finger that pressed it.
    input.move_touch(1, {300, -200});
    input.end_touch(0);
    engine.run_frames(2);
    expect_near(axes(movement), {0, 0}, "movement released");
    expect_near(axes(firing), {-1, 0}, "firing still held");
    EXPECT_EQ(firing.contact(), 1);
}

TEST_F(StickTest, AHeldStickOwnsItsAxesOverDirectValues) {
    input.set_axis("Horizontal", 0.9f);
    // The pointer can hold a stick just as a finger does; 50 to the left of the centre gives -0.5.
    input.press_pointer({-450, -200});
    engine.run_frames(1);
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), -0.5f);
    // The value set during the hold is hidden but not lost: it replaces 0.9 and shows once the
    // stick is let go.
    input.set_axis("Horizontal", 0.7f);
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), -0.5f);
    input.release_pointer();
    engine.run_frames(1);
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.7f);
}

TEST_F(StickTest, ResetCentresTheStickAndZeroesItsAxes) {
    input.set_axis("Vertical", 1.0f);
    input.begin_touch(0, {-400, -200});
    input.move_touch(0, {-320, -200});
    engine.run_frames(2);
    // The finger is still down at this point. The reset takes effect without a frame, but the hold
    // goes on, so the next move deflects the stick again.
    movement.reset();
    EXPECT_EQ(movement.deflection(), (glm::vec2{0, 0}));
    expect_near(axes(movement), {0, 0}, "after reset");
    input.move_touch(0, {-400, -100});
    engine.run_frames(1);
    expect_near(axes(movement), {0, 1}, "the finger moves it again");
    input.end_touch(0);
    engine.run_frames(1);
    // Once released, the direct value would show again. Vertical was set to 1 at the start, so
    // reading 0 proves that the reset cleared it.
    expect_near(axes(movement), {0, 0}, "the direct value was reset too");
}

TEST_F(StickTest, ASwitchedOffStickIgnoresPressesAndHoldsItsAxesAtZero) {
    input.begin_touch(0, {-400, -200});
    input.move_touch(0, {-300, -200});
    engine.run_frames(2);
    movement.disable();
    // Set while the stick is off, this value stays hidden until the stick is enabled and free
    // again.
    input.set_axis("Horizontal", 1.0f);
    input.move_touch(0, {-400, -300});
    engine.run_frames(1);
    expect_near(axes(movement), {0, 0}, "disabled while held");
    input.end_touch(0);
    input.begin_touch(1, {-350, -200});
    engine.run_frames(2);
    EXPECT_FALSE(movement.held());
    expect_near(axes(movement), {0, 0}, "pressed while disabled");
    input.end_touch(1);
    movement.enable();
    engine.run_frames(2);
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), 1.0f) << "enabled and free, the direct value shows";
    movement.object().set_active(false);
    // No frame runs after set_active, so the axis must look at the stick's state when it is read.
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.0f) << "hidden";
}

TEST_F(StickTest, AStickUnderAButtonGetsNoPress) {
    SceneObject& object = engine.create_object("sneak", &hud);
    // The button shares the centre of the movement stick, so the touch 20 units to its right falls
    // on both, and only the button may take it.
    object.transform().local_position = {-400, -200, 0};
    bool pressed = false;
    object.add_component<Button>().on_pointer_down = [&] { pressed = true; };
    input.begin_touch(0, {-380, -200});
    engine.run_frames(1);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(movement.held());
}

}  // namespace
}  // namespace hg::engine
