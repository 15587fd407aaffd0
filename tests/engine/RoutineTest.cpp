/*
 * Checks how coroutines started on a component are suspended, resumed and stopped as an engine is
 * stepped by hand. The fixture builds an engine, one object and one component; a test starts
 * routines on that component, advances the engine by seconds or frames, then looks at counters,
 * flags or an event list the routines wrote to through references. Nothing moves between those
 * calls, so the counts are exact. The expected numbers rest on 60 frames and 50 physics steps per
 * second of game time at normal scale.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace hg::engine {
namespace {

// Routines in these tests are captureless lambdas taking what they touch as parameters:
// a coroutine copies its parameters into its frame, while a capture would dangle.
using Events = std::vector<std::string>;

struct Owner : Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Declaration order matters: members are initialized from top to bottom, and object needs
    // engine just as owner needs object.
    Engine engine;
    SceneObject& object = engine.create_object("owner");
    Owner& owner = object.add_component<Owner>();
    Events events;
};

Routine note_and_wait(Events& events, double seconds) {
    events.push_back("started");
    co_await wait_seconds(seconds);
    events.push_back("resumed");
}

Routine count_frames(int& frames) {
    for (;;) {
        co_await next_frame();
        ++frames;
    }
}

Routine count_steps(int& steps) {
    for (;;) {
        co_await next_physics_step();
        ++steps;
    }
}

Routine count_frame_ends(int& ends) {
    for (;;) {
        co_await end_of_frame();
        ++ends;
    }
}

// Counts before it waits, unlike count_frames, so starting it already adds one: after n frames
// ticks is n + 1.
Routine tick_each_frame(int& ticks) {
    for (;;) {
        ++ticks;
        co_await next_frame();
    }
}

Routine set_after(bool& flag, double seconds, bool real) {
    if (real)
        co_await wait_real_seconds(seconds);
    else
        co_await wait_seconds(seconds);
    flag = true;
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenWaitsGameSeconds) {
    owner.start_routine(note_and_wait(events, 0.5));
    EXPECT_EQ(events, Events{"started"});
    // Stops just short of the 0.5 s wait; the next run brings the total to 0.55 s, past it by more
    // than one frame of 1/60 s, so rounding cannot decide the result.
    engine.run_for(0.45);
    EXPECT_EQ(events, Events{"started"});
    engine.run_for(0.1);
    EXPECT_EQ(events, (Events{"started", "resumed"}));
}

TEST_F(RoutineTest, GameSecondsHoldWhileTimeScaleIsZeroButRealSecondsGoOn) {
    bool game_done = false, real_done = false;
    owner.start_routine(set_after(game_done, 1.0, false));
    owner.start_routine(set_after(real_done, 1.0, true));
    // Set after both routines have begun waiting, so the scale has to act on waits already under
    // way. The two seconds run here add nothing to the game wait, which still needs its full
    // second afterwards.
    engine.time().set_time_scale(0.0f);
    engine.run_for(2.0);
    EXPECT_FALSE(game_done);
    EXPECT_TRUE(real_done);
    engine.time().set_time_scale(1.0f);
    engine.run_for(1.05);
    EXPECT_TRUE(game_done);
}

TEST_F(RoutineTest, FramePhysicsStepEndOfFrameAndConditionWaits) {
    int frames = 0, steps = 0, frame_ends = 0;
    bool flag = false, condition_met = false;
    owner.start_routine(count_frames(frames));
    owner.start_routine(count_steps(steps));
    owner.start_routine(count_frame_ends(frame_ends));
    owner.start_routine([](bool& when, bool& met) -> Routine {
        // The condition reads the caller's flag through a reference, so a change made between
        // frames is seen at the next check, one frame later.
        co_await wait_until([&when] { return when; });
        met = true;
    }(flag, condition_met));
    engine.run_for(1.0);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(frame_ends, 60);
    EXPECT_FALSE(condition_met);
    flag = true;
    engine.run_frames(1);
    EXPECT_TRUE(condition_met);
}

TEST_F(RoutineTest, TimeScaleZeroStopsPhysicsSteps) {
    int steps = 0;
    owner.start_routine(count_steps(steps));
    engine.time().set_time_scale(0.0f);
    engine.run_for(1.0);
    EXPECT_EQ(steps, 0);
}

// The name is taken by value so that the frame owns the string, which is read again after the
// wait.
Routine child(Events& events, std::string name) {
    events.push_back(name + " begins");
    co_await wait_seconds(0.2);
    events.push_back(name + " ends");
}

Routine instant(Events& events) {
    events.push_back("instant");
    // Finishes without ever suspending, which covers awaiting a child that is already done when
    // its parent would start to wait.
    co_return;
}

Routine parent(Events& events) {
    co_await child(events, "first");
    co_await instant(events);
    co_await child(events, "second");
    events.push_back("parent ends");
}

TEST_F(RoutineTest, AwaitedRoutinesRunAsChildrenAndResumeTheirParent) {
    owner.start_routine(parent(events));
    // The two children wait 0.2 s each, so the whole chain needs about 0.4 s and fits well within
    // the second.
    engine.run_for(1.0);
    EXPECT_EQ(events, (Events{"first begins", "first ends", "instant", "second begins", "second ends",
                              "parent ends"}));
}

TEST_F(RoutineTest, StoppingAParentStopsTheChildItAwaits) {
    RoutineHandle handle = owner.start_routine(parent(events));
    engine.run_for(0.1);
    // At 0.1 s the parent is suspended on its first child, which is halfway through its 0.2 s
    // wait. Had only the parent been stopped, "first ends" would still appear.
    owner.stop_routine(handle);
    engine.run_for(1.0);
    EXPECT_EQ(events, Events{"first begins"});
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
    bool worker_done = false;
    RoutineHandle worker = owner.start_routine(set_after(worker_done, 0.3, false));
    double waited_until = -1;
    owner.start_routine([](RoutineHandle other, double& until, Engine& e) -> Routine {
        co_await other;
        until = e.time().time();
    }(worker, waited_until, engine));
    engine.run_for(0.25);
    EXPECT_TRUE(worker.running());
    engine.run_for(0.1);
    EXPECT_FALSE(worker.running());
    // A wait ends on a frame, not at the exact moment, so the tolerance of 0.02 s is a little more
    // than one frame (about 0.0167 s).
    EXPECT_NEAR(waited_until, 0.3, 0.02);
}

TEST_F(RoutineTest, StopsByHandleByNameAndWhenTheObjectIsDeactivated) {
    int ticks_a = 0, ticks_b = 0, ticks_c = 0;
    RoutineHandle a = owner.start_routine(tick_each_frame(ticks_a));
    // This lambda may capture because it is no coroutine itself: it only passes the reference on
    // as a parameter of tick_each_frame.
    owner.register_routine("b", [&ticks_b] { return tick_each_frame(ticks_b); });
    owner.start_routine("b");
    owner.start_routine(tick_each_frame(ticks_c));
    engine.run_frames(2);
    owner.stop_routine(a);
    owner.stop_routine("b");
    engine.run_frames(2);
    // One tick at the start and one for each of the two frames before the stop make 3; the third
    // routine runs through all four frames and reaches 5.
    EXPECT_EQ(ticks_a, 3);
    EXPECT_EQ(ticks_b, 3);
    EXPECT_EQ(ticks_c, 5);
    object.set_active(false);
    // Activating the object again must not revive what deactivation stopped, so the third count
    // stays at 5.
    object.set_active(true);
    engine.run_frames(2);
    EXPECT_EQ(ticks_c, 5);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsObject) {
    bool after_stop = false, after_destroy = false;
    owner.start_routine([](Owner& self, bool& after) -> Routine {
        co_await next_frame();
        // The routine is running while it is stopped: it goes on to its next co_await and is not
        // resumed from there.
        self.stop_all_routines();
        co_await next_frame();
        after = true;
    }(owner, after_stop));
    engine.run_frames(3);
    EXPECT_FALSE(after_stop);

    owner.start_routine([](Owner& self, bool& after) -> Routine {
        co_await next_frame();
        // From here on the fixture's object and owner refer to something destroyed, so the rest of
        // the test goes through the engine alone.
        self.engine().destroy(self.object());
        co_await next_frame();
        after = true;
    }(owner, after_destroy));
    engine.run_frames(3);
    EXPECT_FALSE(after_destroy);
    EXPECT_EQ(engine.find("owner"), nullptr);
}

TEST_F(RoutineTest, AFailingRoutineIsStoppedAndTheGameGoesOn) {
    owner.start_routine([]() -> Routine {
        co_await next_frame();
        throw std::runtime_error("broken");
    }());
    // The throw comes on resumption inside the first frame, not in start_routine; the other two
    // frames show that the engine can still be stepped.
    EXPECT_NO_THROW(engine.run_frames(3));
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveObject) {
    object.set_active(false);
    RoutineHandle handle = owner.start_routine(note_and_wait(events, 1.0));
    // note_and_wait records an event before its first wait, so an empty list proves that its body
    // never began.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(handle.running());
}

}  // namespace
}  // namespace hg::engine
