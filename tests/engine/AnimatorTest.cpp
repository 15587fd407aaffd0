/*
 * Tests the animator's state machine: which transitions are taken and when, which events fire, how
 * root motion is applied and what faulty names or data do. A typical test builds an
 * AnimatorController from states and transitions, hands it over, sets parameters and steps the
 * engine by frames or seconds. Events arrive as messages on a Listener beside the animator, which
 * writes them down in order. Several tests rely on what fits into one frame: events crossed by the
 * step fire before the transition that ends it, and at most one transition is taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RootMotionTarget.h"
#include "support/WiringErrors.h"

namespace hg::engine {
namespace {

using Calls = std::vector<std::string>;

// Answers animation events by writing their names down, then doing what the test asks.
struct Listener : Component {
    Calls heard;
    void listen(const std::string& name, std::function<void()> also = {}) {
        // The handler outlives this call, so name and also are copied into it. The name is
        // recorded before also runs, so a change of state made there cannot hide the event.
        register_message(name, [this, name, also] {
            heard.push_back(name);
            if (also) also();
        });
    }
};

// Takes root motion in place of the transform: reached through the RootMotionTarget interface on
// the animator's object, it adds up the deltas without moving anything.
struct Body : Component, RootMotionTarget {
    glm::vec3 travelled{0.0f};
    int moves = 0;
    void apply_root_motion(const glm::vec3& world_delta, const glm::quat&) override {
        travelled += world_delta;
        ++moves;
    }
};

// One second long, so at speed 1 normalised time and seconds agree and event times can be read as
// either.
AnimatorState looping(std::string name, std::vector<AnimationEvent> events = {}) {
    return {.name = std::move(name), .length = 1.0f, .loop = true, .events = std::move(events)};
}

AnimatorState once(std::string name, std::vector<AnimationEvent> events = {}) {
    return {.name = std::move(name), .length = 1.0f, .loop = false, .events = std::move(events)};
}

class AnimatorTest : public ::testing::Test {
protected:
    Engine engine;
    SceneObject& body = engine.create_object("body");
    Animator& animator = body.add_component<Animator>();
    Listener& listener = body.add_component<Listener>();

    void use(AnimatorController controller) {
        animator.set_controller(std::make_shared<const AnimatorController>(std::move(controller)));
    }
    void listen(std::initializer_list<const char*> names) {
        for (const char* name : names) listener.listen(name);
    }
    // Runs the clock up to `seconds` since the test began.
    void run_until(double seconds, double dt = 1.0 / 60.0) {
        // run_for takes a span, so the target time is turned into what is left until it;
        // successive calls in a test therefore need rising times.
        engine.run_for(seconds - engine.time().real_time(), dt);
    }
};

TEST_F(AnimatorTest, EachConditionKindGatesItsTransition) {
    struct Case {
        const char* name;
        Condition condition;
        std::function<void(Animator&)> set;
        bool taken;
    };
    // The comparisons are strict: a float of exactly 0.5 is neither above nor below 0.5, and an
    // integer 2 is neither above nor below 2.
    const std::vector<Case> cases{
        {"float above", Condition::float_greater("p", 0.5f), [](Animator& a) { a.set_float("p", 0.6f); },
         true},
        {"float at", Condition::float_greater("p", 0.5f), [](Animator& a) { a.set_float("p", 0.5f); }, false},
        {"float below", Condition::float_less("p", 0.5f), [](Animator& a) { a.set_float("p", 0.4f); }, true},
        {"float not below", Condition::float_less("p", 0.5f), [](Animator& a) { a.set_float("p", 0.5f); },
         false},
        {"int equal", Condition::int_equals("p", 2), [](Animator& a) { a.set_integer("p", 2); }, true},
        {"int unequal", Condition::int_equals("p", 2), [](Animator& a) { a.set_integer("p", 3); }, false},
        {"int not equal", Condition::int_not_equals("p", 2), [](Animator& a) { a.set_integer("p", 3); },
         true},
        {"int not unequal", Condition::int_not_equals("p", 2), [](Animator& a) { a.set_integer("p", 2); },
         false},
        {"int above", Condition::int_greater("p", 2), [](Animator& a) { a.set_integer("p", 3); }, true},
        {"int at", Condition::int_greater("p", 2), [](Animator& a) { a.set_integer("p", 2); }, false},
        {"int below", Condition::int_less("p", 2), [](Animator& a) { a.set_integer("p", 1); }, true},
        {"int not below", Condition::int_less("p", 2), [](Animator& a) { a.set_integer("p", 2); }, false},
        {"bool true", Condition::bool_true("p"), [](Animator& a) { a.set_bool("p", true); }, true},
        {"bool not true", Condition::bool_true("p"), [](Animator& a) { a.set_bool("p", false); }, false},
        {"bool false", Condition::bool_false("p"), [](Animator& a) { a.set_bool("p", false); }, true},
        {"bool not false", Condition::bool_false("p"), [](Animator& a) { a.set_bool("p", true); }, false},
        {"trigger set", Condition::trigger_set("p"), [](Animator& a) { a.set_trigger("p"); }, true},
        {"trigger reset", Condition::trigger_set("p"),
         [](Animator& a) {
             a.set_trigger("p");
             a.reset_trigger("p");
         },
         false},
    };
    for (const auto& [name, condition, set, taken] : cases) {
        // A controller and an object per case keep the parameter p from carrying its kind or value
        // over to the next case.
        auto controller = std::make_shared<AnimatorController>();
        controller->add_state(looping("A"));
        controller->add_state(looping("B"));
        controller->add_transition("A", "B", {.conditions = {condition}});
        auto& subject = engine.create_object(name).add_component<Animator>();
        subject.set_controller(controller);
        set(subject);
        engine.run_frames(1);
        EXPECT_EQ(subject.is_in_state("B"), taken) << name;
    }
}

TEST_F(AnimatorTest, TheTransitionThatUsesATriggerConsumesIt) {
    AnimatorController controller;
    controller.add_state(looping("A"));
    controller.add_state(looping("B"));
    controller.add_transition("A", "B", {.conditions = {Condition::trigger_set("go")}});
    // The way back waits on the same trigger, so a trigger left set would make the states swap on
    // each frame.
    controller.add_transition("B", "A", {.conditions = {Condition::trigger_set("go")}});
    use(std::move(controller));
    animator.set_trigger("go");
    engine.run_frames(1);
    EXPECT_TRUE(animator.is_in_state("B"));
    EXPECT_FALSE(animator.get_bool("go"));
    // Three is odd: with go still set the states would run A, B, A and the check below would find
    // A.
    engine.run_frames(3);
    EXPECT_TRUE(animator.is_in_state("B"));
}

TEST_F(AnimatorTest, OneTransitionPerFrameAndAnyStateFirst) {
    AnimatorController controller;
    controller.add_state(looping("A"));
    controller.add_state(looping("B"));
    controller.add_state(looping("C"));
    controller.add_state(looping("Hit"));
    // With neither condition nor exit time both steps are open at once, so finding B after the
    // first frame rather than C shows the limit of one.
    controller.add_transition("A", "B");
    controller.add_transition("B", "C");
    controller.add_any_state_transition("Hit", {.conditions = {Condition::trigger_set("hit")}});
    use(std::move(controller));
    for (const char* expected : {"B", "C", "C"}) {
        engine.run_frames(1);
        EXPECT_TRUE(animator.is_in_state(expected)) << expected;
    }
    // Back in A, the move to B and the any-state move to Hit are both open, and Hit wins.
    animator.play("A");
    animator.set_trigger("hit");
    engine.run_frames(1);
    EXPECT_TRUE(animator.is_in_state("Hit"));
    // Without the self flag an any-state transition leaves its own state alone and the
    // trigger waits.
    animator.set_trigger("hit");
    engine.run_frames(1);
    EXPECT_GT(animator.normalized_time(), 0.0);
    EXPECT_TRUE(animator.get_bool("hit"));
}

TEST_F(AnimatorTest, AnyStateTransitionToSelfRestartsWhenAllowed) {
    AnimatorController controller;
    controller.add_state(looping("Hit", {{0.0f, "OnHit"}}));
    controller.add_any_state_transition(
        "Hit", {.conditions = {Condition::trigger_set("hit")}, .can_transition_to_self = true});
    use(std::move(controller));
    listen({"OnHit"});
    run_until(0.5);
    animator.set_trigger("hit");
    engine.run_frames(1);
    // The restart lands on exactly 0: the state gains no time within the frame that enters it.
    EXPECT_DOUBLE_EQ(animator.normalized_time(), 0.0);
    // A further frame gives the event at 0 of the restarted state its turn, which makes the second
    // entry in the list.
    engine.run_frames(1);
    EXPECT_EQ(listener.heard, (Calls{"OnHit", "OnHit"}));
}

TEST_F(AnimatorTest, ExitTimeHoldsTheTransitionUntilThen) {
    AnimatorController controller;
    controller.add_state(once("Attack"));
    controller.add_state(looping("Idle"));
    controller.add_state(looping("Walk"));
    controller.add_state(looping("Run"));
    // With no condition, Attack leaves by itself at 0.5 s, and Idle's clock starts there.
    controller.add_transition("Attack", "Idle", {.exit_time = 0.5f});
    controller.add_transition("Idle", "Walk",
                              {.conditions = {Condition::bool_true("go")}, .exit_time = 0.75f});
    // Above 1 the exit time counts loops since entry: Walk must play twice before it may leave.
    controller.add_transition("Walk", "Run",
                              {.conditions = {Condition::bool_true("run")}, .exit_time = 2.0f});
    controller.add_transition("Run", "Idle",
                              {.conditions = {Condition::bool_true("stop")}, .exit_time = 0.5f});
    use(std::move(controller));
    struct Check {
        double at;
        const char* state;
    };
    for (auto [at, state] : {Check{0.45, "Attack"}, {0.55, "Idle"}}) {
        run_until(at);
        EXPECT_TRUE(animator.is_in_state(state)) << at;
    }
    // Below 1 on a looping state: once per loop, so a wish in the early part of a loop waits.
    run_until(1.75);
    animator.set_bool("go", true);
    animator.set_bool("run", true);
    // Idle began at about 0.5 s and was 1.25 loops in at 1.75 s, so its next 0.75 mark falls at
    // about 2.25 s. Walk starts there and needs 2 loops, which puts Run at about 4.25 s.
    for (auto [at, state] : {Check{2.2, "Idle"}, {2.35, "Walk"}, {4.2, "Walk"}, {4.4, "Run"}}) {
        run_until(at);
        EXPECT_TRUE(animator.is_in_state(state)) << at;
    }
    // A wish later in a loop than the exit time needs no wait.
    run_until(6.0);
    animator.set_bool("go", false);
    animator.set_bool("stop", true);
    // Run, entered near 4.25 s, is about 1.75 loops in; 0.75 of a loop is past its 0.5 mark, so
    // one frame is enough.
    engine.run_frames(1);
    EXPECT_TRUE(animator.is_in_state("Idle"));
    // Nor is the exit time missed when one frame plays past it into the next loop.
    animator.play("Idle", 0.5);
    animator.set_speed(3.0f);
    animator.set_bool("go", true);
    // 0.3 s at speed 3 moves Idle from 0.5 to 1.4, across the 0.75 mark and on to 0.4 of the next
    // loop.
    engine.run_frames(1, 0.3);
    EXPECT_TRUE(animator.is_in_state("Walk"));
}

TEST_F(AnimatorTest, EventsFireOncePerLoopInOrderWhateverTheFrameLength) {
    struct Case {
        double dt;
        float speed;
        double seconds;
    };
    // The last case covers 0.6 x 3 = 1.8 loops in two frames of 0.9 each, so a single step must
    // deliver a, b and c together.
    for (auto [dt, speed, seconds] :
         {Case{1.0 / 60.0, 1.0f, 1.95}, {0.3, 1.0f, 1.95}, {0.25, 1.0f, 1.95}, {0.3, 3.0f, 0.6}}) {
        auto controller = std::make_shared<AnimatorController>();
        // b is listed before a, so the expected order follows the event times and not the list; c
        // at 0.7 s equals 0.7 of this one-second loop.
        controller->add_state(
            looping("Walk", {{0.2f, "b"}, {0.1f, "a"}, {.time = 0.7f, .handler = "c", .in_seconds = true}}));
        SceneObject& walker = engine.create_object("walker");
        auto& walking = walker.add_component<Animator>();
        auto& heard = walker.add_component<Listener>();
        for (const char* name : {"a", "b", "c"}) heard.listen(name);
        walking.set_controller(controller);
        walking.set_speed(speed);
        engine.run_for(seconds, dt);
        EXPECT_EQ(heard.heard, (Calls{"a", "b", "c", "a", "b", "c"})) << dt << " x" << speed;
        engine.destroy(walker);
    }
}

TEST_F(AnimatorTest, EventsOfAStateLeftBeforeTheirTimeStaySilentUnlessInTheTransitionTail) {
    struct Case {
        float duration;
        Calls expected;
    };
    // Attack is left at about 0.6. With a 0.3 s transition it plays on to about 0.9, which takes
    // in late at 0.8 but not last at 0.95; with 0 it stops at once.
    for (const auto& [duration, expected] :
         {Case{0.0f, {"early", "enter"}}, {0.3f, {"early", "enter", "late"}}}) {
        auto controller = std::make_shared<AnimatorController>();
        controller->add_state(once("Attack", {{0.1f, "early"}, {0.8f, "late"}, {0.95f, "last"}}));
        controller->add_state(once("Idle", {{0.0f, "enter"}}));
        controller->add_transition("Attack", "Idle",
                                   {.conditions = {Condition::bool_true("go")}, .duration = duration});
        SceneObject& fighter = engine.create_object("fighter");
        auto& animating = fighter.add_component<Animator>();
        auto& heard = fighter.add_component<Listener>();
        for (const char* name : {"early", "late", "last", "enter"}) heard.listen(name);
        animating.set_controller(controller);
        engine.run_for(0.6);
        animating.set_bool("go", true);
        engine.run_frames(1);
        EXPECT_TRUE(animating.is_in_state("Idle")) << duration;
        EXPECT_EQ(animating.is_in_transition(), duration > 0.0f) << duration;
        engine.run_for(1.0);
        EXPECT_EQ(heard.heard, expected) << duration;
        EXPECT_FALSE(animating.is_in_transition()) << duration;
        engine.destroy(fighter);
    }
}

TEST_F(AnimatorTest, AnEventHandlerMayChangeTheStateOrTheParameters) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
        Calls expected;
    };
    // Playing another state or switching off drops the rest of the step's events. A trigger does
    // not: transitions are weighed after the events, so second still fires before the move to
    // Other.
    const std::vector<Case> cases{
        {"plays another state", [](Animator& a) { a.play("Other"); }, {"first"}},
        {"fires a trigger", [](Animator& a) { a.set_trigger("go"); }, {"first", "second"}},
        {"switches the animator off", [](Animator& a) { a.set_enabled(false); }, {"first"}},
    };
    for (const auto& [name, act, expected] : cases) {
        auto controller = std::make_shared<AnimatorController>();
        controller->add_state(looping("Walk", {{0.1f, "first"}, {0.2f, "second"}}));
        controller->add_state(looping("Other"));
        controller->add_transition("Walk", "Other", {.conditions = {Condition::trigger_set("go")}});
        SceneObject& walker = engine.create_object(name);
        auto& walking = walker.add_component<Animator>();
        auto& heard = walker.add_component<Listener>();
        heard.listen("first", [&walking, act] { act(walking); });
        heard.listen("second");
        walking.set_controller(controller);
        // One frame of 0.3 s crosses both events, so first acts while second is still due.
        engine.run_for(0.3, 0.3);
        EXPECT_EQ(heard.heard, expected) << name;
        // Both sides are true in the first two cases and false in the third, where the animator is
        // off and stays in Walk.
        EXPECT_EQ(walking.is_in_state("Other"), walking.enabled()) << name;
        engine.destroy(walker);
    }
}

TEST_F(AnimatorTest, RootMotionMovesTheTransformBySpeedTimesTime) {
    AnimatorController controller;
    controller.add_state({.name = "Walk",
                          .length = 1.0f,
                          .loop = true,
                          .speed = 2.0f,
                          .root_motion_velocity = {0.0f, 0.0f, 1.5f},
                          .root_motion_turn_rate = 45.0f});
    use(std::move(controller));
    body.transform().set_euler_angles({0.0f, 90.0f, 0.0f});
    animator.apply_root_motion = true;
    // The move is 1.5 x 2 x 0.25 = 0.75, and the turn 45 x 2 x 0.25 = 22.5 on top of 90.
    engine.run_frames(1, 0.25);
    // Local forward of a body turned 90° is world +x; the state plays at twice its speed.
    EXPECT_NEAR(body.transform().position().x, 0.75f, 1e-4);
    // Zero here shows that the move follows the heading held before the turn; with the new
    // heading, part of the step would go into z.
    EXPECT_NEAR(body.transform().position().z, 0.0f, 1e-4);
    EXPECT_NEAR(body.transform().euler_angles().y, 112.5f, 1e-3);
    animator.apply_root_motion = false;
    engine.run_for(1.0);
    EXPECT_NEAR(body.transform().position().x, 0.75f, 1e-4);
    EXPECT_NEAR(body.transform().euler_angles().y, 112.5f, 1e-3);
}

TEST_F(AnimatorTest, RootMotionGoesThroughAnActiveTarget) {
    AnimatorController controller;
    controller.add_state({.name = "Walk", .root_motion_velocity = {0.0f, 0.0f, 2.0f}});
    use(std::move(controller));
    Body& target = body.add_component<Body>();
    animator.apply_root_motion = true;
    engine.run_for(1.0);
    EXPECT_NEAR(target.travelled.z, 2.0f, 1e-3);
    EXPECT_NEAR(body.transform().position().z, 0.0f, 1e-6);
    animator.apply_root_motion = false;
    int moves = target.moves;
    engine.run_for(0.5);
    EXPECT_EQ(target.moves, moves);
    // A switched-off target leaves the motion to the transform.
    target.set_enabled(false);
    animator.apply_root_motion = true;
    // 2 units a second for 0.5 s give the 1.0 checked below, counted from 0 because the transform
    // has not moved until now.
    engine.run_for(0.5);
    EXPECT_EQ(target.moves, moves);
    EXPECT_NEAR(body.transform().position().z, 1.0f, 1e-3);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTheAnimator) {
    AnimatorController controller;
    controller.add_state({.name = "Walk",
                          .length = 1.0f,
                          .root_motion_velocity = {0.0f, 0.0f, 1.0f},
                          .events = {{0.1f, "step"}}});
    controller.add_state(looping("Idle"));
    // Open from the start and without a condition, so remaining in Walk at scale 0 shows that
    // transitions stand still too.
    controller.add_transition("Walk", "Idle", {.exit_time = 0.0f});
    use(std::move(controller));
    listen({"step"});
    animator.apply_root_motion = true;
    engine.time().set_time_scale(0.0f);
    engine.run_for(1.0);
    EXPECT_TRUE(animator.is_in_state("Walk"));
    EXPECT_DOUBLE_EQ(animator.normalized_time(), 0.0);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(body.transform().position(), glm::vec3{0.0f});
    engine.time().set_time_scale(1.0f);
    // The 0.2 s step crosses the event at 0.1, which fires before the same frame moves on to Idle.
    engine.run_frames(1, 0.2);
    EXPECT_EQ(listener.heard, Calls{"step"});
    EXPECT_TRUE(animator.is_in_state("Idle"));
}

TEST_F(AnimatorTest, AnimatorsRunAfterFrameHooksAndBeforeLateOnes) {
    // One hook on each side of the animator: the trigger set in update must have been acted on by
    // the time late_update reads the state.
    struct Driver : Component {
        Animator* animator = nullptr;
        std::string seen_late;
        void update() override { animator->set_trigger("go"); }
        void late_update() override { seen_late = animator->state(); }
    };
    AnimatorController controller;
    controller.add_state(looping("A"));
    controller.add_state(looping("B"));
    controller.add_transition("A", "B", {.conditions = {Condition::trigger_set("go")}});
    use(std::move(controller));
    Driver& driver = body.add_component<Driver>();
    driver.animator = &animator;
    engine.run_frames(1);
    EXPECT_EQ(driver.seen_late, "B");
}

TEST_F(AnimatorTest, FaultyDataIsLoggedAndChangesNothing) {
    log::capture();
    log::clear_recent();
    AnimatorController controller;
    controller.add_state(looping("A"));
    controller.add_state(looping("A"));
    controller.add_state({.name = "Zero", .length = 0.0f});
    controller.add_transition("A", "Nowhere");
    controller.add_transition("Nowhere", "A");
    controller.add_transition("A", "Zero", {.conditions = {Condition::bool_true("Mode")}});
    controller.add_transition("Zero", "A", {.conditions = {Condition::float_greater("Mode", 1.0f)}});
    // The second A is refused and Zero is kept, as index 1, with a positive length in place of 0.
    EXPECT_EQ(controller.state_count(), 2u);
    EXPECT_GT(controller.state(1).state.length, 0.0f);
    // Mode was already used as a bool, so the transition that reads it as a float is not added.
    EXPECT_TRUE(controller.state(1).transitions.empty());
    controller.declare_parameter("Translate", ParameterKind::Int);
    use(std::move(controller));
    animator.set_float("Mode", 3.0f);
    animator.set_integer("Translate", 2);
    // The wrong kind is set three times yet reported once, and the integer keeps its 2.
    for (int frame = 0; frame < 3; ++frame) animator.set_float("Translate", 1.5f);
    animator.play("Missing");
    engine.run_frames(1);
    EXPECT_FALSE(animator.get_bool("Mode"));
    EXPECT_EQ(animator.get_integer("Translate"), 2);
    EXPECT_TRUE(animator.is_in_state("A"));
    // Five messages come from building: the repeated A, the zero length, the two Nowhere
    // transitions and the clash over Mode. Three come from use: floats set on Mode and on
    // Translate, and playing Missing.
    EXPECT_EQ(log::recent().size(), 8u);
}

// A name the controller does not know is a misspelling, not a new parameter: reported once,
// naming the parameter and the object, and it sets and reads nothing.
TEST_F(AnimatorTest, ANameItsControllerLacksIsAWiringError) {
    AnimatorController controller;
    controller.add_state(looping("A"));
    controller.add_state(looping("B"));
    controller.add_transition("A", "B", {.conditions = {Condition::bool_true("Running")}});
    controller.declare_parameter("Speed", ParameterKind::Float);
    auto shared = std::make_shared<const AnimatorController>(std::move(controller));
    auto& early = engine.create_object("early").add_component<Animator>();
    testing::CollectedWiringErrors errors;
    // early has no controller at this point; the misspelt name is still reported, ahead of the
    // errors of body.
    early.set_float("Sped", 1.0f);
    early.set_controller(shared);
    animator.set_controller(shared);
    for (int frame = 0; frame < 3; ++frame) animator.set_bool("Runing", true);
    animator.set_trigger("Jump");
    // Reading a misspelt name reports it too. Sped appears a second time in the list because
    // reports are kept per object.
    EXPECT_EQ(animator.get_float("Sped"), 0.0f);
    animator.set_float("Speed", 2.0f);
    engine.run_frames(1);
    EXPECT_TRUE(animator.is_in_state("A"));
    EXPECT_EQ(animator.get_float("Speed"), 2.0f);
    EXPECT_EQ(errors.messages,
              (std::vector<std::string>{
                  "animator parameter \"Sped\" of early is not one of its controller's; ignored",
                  "animator parameter \"Runing\" of body is not one of its controller's; ignored",
                  "animator parameter \"Jump\" of body is not one of its controller's; ignored",
                  "animator parameter \"Sped\" of body is not one of its controller's; ignored",
              }));
}

}  // namespace
}  // namespace hg::engine
