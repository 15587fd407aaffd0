/*
 * Checks the life of components in the engine: the order of their hooks, activation, destruction,
 * scheduled steps, messages, lookups and poses. The Hooks component appends its label and the
 * hook's name to the shared list calls, and tests compare that list with the exact order they
 * expect. Many tests run a frame first and then clear the list, so that awake, enable and start
 * don't mix with the calls under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace hg::engine {
namespace {

// Shared by the components below and not owned by a test, so the fixture empties it before each
// one.
std::vector<std::string> calls;

// Records each hook it receives. The label tells several instances apart in the list.
struct Hooks : Component {
    std::string label = "hooks";
    int set_by_builder = 0;
    // Stays -1 until awake runs, so a missing awake can't pass for one that saw the default 0.
    int seen_in_awake = -1;
    void awake() override {
        seen_in_awake = set_by_builder;
        calls.push_back(label + ".awake");
    }
    void on_enable() override { calls.push_back(label + ".enable"); }
    void start() override { calls.push_back(label + ".start"); }
    void update() override { calls.push_back(label + ".update"); }
    void fixed_update() override { calls.push_back(label + ".step"); }
    void late_update() override { calls.push_back(label + ".late"); }
    void on_disable() override { calls.push_back(label + ".disable"); }
    void on_destroy() override { calls.push_back(label + ".destroy"); }
};

// A hook defined by a base class, or kept from outside, still runs.
struct InheritsHooks : Hooks {};
// Overrides no hook, so it leaves no trace in calls.
struct Plain : Component {};
class HidesHooks : public Component {
    void update() override { calls.push_back("hidden.update"); }
    void fixed_update() override { calls.push_back("hidden.step"); }
    void late_update() override { calls.push_back("hidden.late"); }
};

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Engine engine;
};

TEST_F(ComponentTest, HooksFollowTheFrameOrder) {
    engine.create_object("a").add_component<Hooks>();
    // Outside of build, awake and on_enable run within add_component, before any frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"hooks.awake", "hooks.enable"}));
    calls.clear();
    // A frame of 0.02 s brings one fixed step here. Start runs once, ahead of the first step, and
    // isn't repeated in the second frame.
    engine.run_frames(2, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"hooks.start", "hooks.step", "hooks.update", "hooks.late",
                                               "hooks.step", "hooks.update", "hooks.late"}));
}

TEST_F(ComponentTest, HooksOfBaseClassesAndHiddenHooksRun) {
    auto& object = engine.create_object("a");
    object.add_component<InheritsHooks>().label = "inherited";
    object.add_component<HidesHooks>();
    // Gets the inherited start call out of the way before the order of a plain frame is compared.
    engine.run_frames(1, 0.02);
    calls.clear();
    // Components that define no per-frame hook sit between them in the engine's lists.
    for (int i = 0; i < 3; ++i) engine.create_object("plain").add_component<Plain>();
    engine.run_frames(1, 0.02);
    // The engine finishes one phase for both components before the next begins; within a phase
    // they run in the order they were added.
    EXPECT_EQ(calls, (std::vector<std::string>{"inherited.step", "hidden.step", "inherited.update",
                                               "hidden.update", "inherited.late", "hidden.late"}));
}

TEST_F(ComponentTest, BuildersSetFieldsBeforeTheCreatedHook) {
    Hooks* built = nullptr;
    // Within build, awake waits until the function has returned, so fields set on the new
    // component are in place when it runs.
    engine.build([&] {
        built = &engine.create_object("a").add_component<Hooks>();
        built->set_by_builder = 7;
        EXPECT_TRUE(calls.empty());
    });
    EXPECT_EQ(built->seen_in_awake, 7);
}

TEST_F(ComponentTest, ActivationAndEnabledFlagDriveTheHooks) {
    auto& parent = engine.create_object("parent");
    auto& child = engine.create_object("child", &parent);
    auto& hooks = child.add_component<Hooks>();
    // Lets awake, enable and start happen now, so that the list below holds the switches alone.
    engine.run_frames(1);
    calls.clear();

    // Reaches the child's components through the hierarchy, but leaves the child's own flag set.
    parent.set_active(false);
    EXPECT_FALSE(child.active_in_hierarchy());
    EXPECT_TRUE(child.active_self());
    engine.run_frames(1);
    parent.set_active(true);
    hooks.set_enabled(false);
    engine.run_frames(1);
    hooks.set_enabled(true);
    // The first pair comes from the parent, the second from the component's own flag. The frames
    // add nothing because each runs while the component is off, and awake isn't repeated on
    // enabling.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"hooks.disable", "hooks.enable", "hooks.disable", "hooks.enable"}));
}

TEST_F(ComponentTest, AnObjectCreatedInactiveWakesWhenActivated) {
    auto& object = engine.create_object("a");
    object.set_active(false);
    // No hook runs while the object is inactive, not even awake; activation later makes up for it.
    object.add_component<Hooks>();
    engine.run_frames(1);
    EXPECT_TRUE(calls.empty());
    object.set_active(true);
    engine.run_frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"hooks.awake", "hooks.enable", "hooks.start", "hooks.step",
                                               "hooks.update", "hooks.late"}));
}

TEST_F(ComponentTest, DestroyedObjectsLeaveLookupsAtOnceAndAreRemovedAtTheEndOfTheFrame) {
    auto& object = engine.create_object("doomed");
    object.set_tag("Enemy");
    object.add_component<Hooks>();
    Ref<SceneObject> ref{&object};
    engine.run_frames(1);
    calls.clear();
    // The object stays in memory until the end of the next frame, but lookups and Ref already
    // treat it as gone. on_disable runs here, on_destroy only with the removal.
    engine.destroy(object);
    EXPECT_EQ(engine.find("doomed"), nullptr);
    EXPECT_EQ(engine.find_with_tag("Enemy"), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, (std::vector<std::string>{"hooks.disable"}));
    engine.run_frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"hooks.disable", "hooks.destroy"}));
}

TEST_F(ComponentTest, NamedStepsRunAfterTheirDelayOfGameTime) {
    auto& hooks = engine.create_object("a").add_component<Hooks>();
    std::vector<double> ran_at;
    // The step keeps a reference to ran_at, so the list must live as long as the step can run.
    hooks.register_step("ping", [&] { ran_at.push_back(engine.time().time()); });
    hooks.schedule("ping", 0.1);
    EXPECT_TRUE(hooks.is_scheduled("ping"));
    engine.run_for(0.2);
    ASSERT_EQ(ran_at.size(), 1u);
    EXPECT_NEAR(ran_at[0], 0.1, 1e-3);

    hooks.schedule("ping", 0.5);
    hooks.cancel_scheduled("ping");
    // With game time stopped, the delay of 0.1 s makes no progress during the second of real time
    // below.
    engine.time().set_time_scale(0.0f);
    hooks.schedule("ping", 0.1);
    engine.run_for(1.0);
    EXPECT_EQ(ran_at.size(), 1u);
    engine.time().set_time_scale(1.0f);
    // Game time moves again, and 0.2 s is enough to use up the pending 0.1 s.
    engine.run_for(0.2);
    EXPECT_EQ(ran_at.size(), 2u);
}

TEST_F(ComponentTest, RepeatingStepsAndStepsOfDestroyedObjects) {
    auto& object = engine.create_object("a");
    auto& hooks = object.add_component<Hooks>();
    int pings = 0;
    hooks.register_step("ping", [&] { ++pings; });
    hooks.schedule_repeating("ping", 0.0, 0.25);
    engine.run_for(1.0);
    EXPECT_EQ(pings, 5) << "at 0, 0.25, 0.5, 0.75 and 1";
    engine.destroy(object);
    // Four more pings would fall due in this second if the repetition outlived its object.
    engine.run_for(1.0);
    EXPECT_EQ(pings, 5);
}

TEST_F(ComponentTest, MessagesReachEveryComponentThatRegisteredTheName) {
    auto& object = engine.create_object("a");
    auto& first = object.add_component<Hooks>();
    auto& second = object.add_component<Hooks>();
    int answers = 0;
    first.register_message("giveBonus", [&] { ++answers; });
    second.register_message("giveBonus", [&] { ++answers; });
    // The result tells whether a component took the message: true for the two here, false for a
    // name nobody registered.
    EXPECT_TRUE(object.send_message("giveBonus"));
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(object.send_message("nobody"));
}

TEST_F(ComponentTest, LookupsByNameTagAndType) {
    auto& hud = engine.create_object("HUD");
    hud.set_tag("Hud");
    auto& child = engine.create_object("Timer", &hud);
    child.add_component<Hooks>();
    auto& hidden = engine.create_object("Hidden");
    hidden.add_component<Hooks>().label = "hidden";
    hidden.set_active(false);

    EXPECT_EQ(engine.find("Timer"), &child);
    // An inactive object can't be found by name.
    EXPECT_EQ(engine.find("Hidden"), nullptr);
    EXPECT_EQ(engine.find_with_tag("Hud"), &hud);
    EXPECT_EQ(hud.find_child("Timer"), &child);
    EXPECT_EQ(engine.find_objects_of_type<Hooks>().size(), 1u);
    // Passing true includes components on inactive objects, which adds the hidden one to the
    // child's.
    EXPECT_EQ(engine.find_objects_of_type<Hooks>(true).size(), 2u);
    EXPECT_EQ(hud.get_component_in_children<Hooks>(), child.get_component<Hooks>());
}

TEST_F(ComponentTest, WorldPoseGoesThroughTheParents) {
    auto& parent = engine.create_object("parent");
    parent.transform().local_position = {10, 0, 0};
    // A turn of 90 degrees about y carries the child's local z axis onto world x: (0, 0, 1)
    // becomes (1, 0, 0), and the parent's position makes it (11, 0, 0).
    parent.transform().set_euler_angles({0, 90, 0});
    auto& child = engine.create_object("child", &parent);
    child.transform().local_position = {0, 0, 1};
    glm::vec3 world = child.transform().position();
    EXPECT_NEAR(world.x, 11.0f, 1e-5);
    EXPECT_NEAR(world.z, 0.0f, 1e-5);
    // Leaving the parent keeps the world pose, so the local values take over the parent's share: x
    // goes from 0 to 11 and the turn about y from 0 to 90 degrees.
    child.set_parent(nullptr);
    EXPECT_NEAR(child.transform().local_position.x, 11.0f, 1e-5);
    EXPECT_NEAR(child.transform().euler_angles().y, 90.0f, 1e-3);
}

}  // namespace
}  // namespace hg::engine
