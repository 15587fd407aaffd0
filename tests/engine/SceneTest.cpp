/*
 * Checks when scenes replace one another, what outlives a switch and how background loading
 * proceeds. The fixture registers three scenes, each of which builds one marked object named after
 * it, and opens the first, so the presence of an object tells which scenes are in place. Tests
 * request a load and then run frames, because a request alone changes nothing until the engine is
 * stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace hg::engine {
namespace {

struct Marker : Component {};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        for (const char* name : {"One", "Two", "Overlay"})
            engine.scenes().add(name, [name](Engine& e) {
                e.create_object(std::string{name} + " object").add_component<Marker>();
            });
        // Set before the first scene opens, so that "One" is recorded too.
        engine.on_scene_loaded = [this](const std::string& scene) { switches.push_back(scene); };
        engine.open_first_scene("One");
    }
    Engine engine;
    std::vector<std::string> switches;
};

TEST_F(SceneTest, ALoadSwitchesAtTheEndOfTheFrame) {
    struct Requester : Component {
        // Must point at a bool before the first frame, since update writes through it
        // unconditionally.
        bool* seen_after_request = nullptr;
        void update() override {
            engine().load_scene("Two");
            *seen_after_request = engine().find("One object") != nullptr;
        }
    };
    bool seen_after_request = false;
    engine.find("One object")->add_component<Requester>().seen_after_request = &seen_after_request;
    engine.run_frames(1);
    EXPECT_TRUE(seen_after_request);
    EXPECT_EQ(engine.active_scene(), "Two");
    EXPECT_EQ(engine.find("One object"), nullptr);
    EXPECT_NE(engine.find("Two object"), nullptr);
    EXPECT_EQ(switches, (std::vector<std::string>{"One", "Two"}));
}

TEST_F(SceneTest, KeptObjectsSurviveSwitches) {
    engine.find("One object")->keep_across_scenes();
    engine.load_scene("Two");
    engine.run_frames(1);
    EXPECT_NE(engine.find("One object"), nullptr);
    // One marker comes from the kept object and one from the new scene.
    EXPECT_EQ(engine.find_objects_of_type<Marker>().size(), 2u);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressAndCompletesOverFrames) {
    auto load = engine.load_scene_async("Two");
    // The half is exact only while frames_to_load is even, as integer division would otherwise
    // round it down.
    engine.run_frames(SceneLoad::frames_to_load / 2);
    EXPECT_FLOAT_EQ(load->progress(), 0.5f);
    EXPECT_EQ(engine.active_scene(), "One");
    // More frames than the remaining half needs, so the load has surely completed.
    engine.run_frames(SceneLoad::frames_to_load);
    EXPECT_TRUE(load->done());
    EXPECT_EQ(engine.active_scene(), "Two");
}

TEST_F(SceneTest, HeldActivationWaitsAtFullProgress) {
    auto load = engine.load_scene_async("Two");
    load->allow_activation = false;
    // Twice the frames a load takes: progress must stop at 1.0 and the switch must still not
    // happen.
    engine.run_frames(SceneLoad::frames_to_load * 2);
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(engine.active_scene(), "One");
    load->allow_activation = true;
    // The loading work is already done, so a single frame is enough to switch.
    engine.run_frames(1);
    EXPECT_EQ(engine.active_scene(), "Two");
}

TEST_F(SceneTest, AddedScenesSitOnTopUntilTheNextSwitch) {
    engine.add_scene("Overlay");
    engine.run_frames(1);
    EXPECT_EQ(engine.loaded_scenes(), (std::vector<std::string>{"One", "Overlay"}));
    EXPECT_NE(engine.find("One object"), nullptr);
    EXPECT_NE(engine.find("Overlay object"), nullptr);
    engine.load_scene("Two");
    engine.run_frames(1);
    // A plain load replaces the whole stack, the overlay included, not just the scene at the
    // bottom.
    EXPECT_EQ(engine.loaded_scenes(), (std::vector<std::string>{"Two"}));
}

TEST_F(SceneTest, AnUnknownSceneLeavesTheCurrentOne) {
    engine.load_scene("Nowhere");
    engine.run_frames(1);
    EXPECT_EQ(engine.active_scene(), "One");
    EXPECT_NE(engine.find("One object"), nullptr);
}

}  // namespace
}  // namespace hg::engine
