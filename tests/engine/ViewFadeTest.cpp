/*
 * Checks that marked walls between the main camera and the object it keeps in view fade, and that
 * they return once they no longer stand in the way. The fixture sets up the camera, wall() adds
 * boxes, and watch_for() steps the fade by hand with a fixed time step. The tests then read
 * MeshRenderer::fade, where 0 is fully shown and 1 is fully faded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/ViewFade.h"

namespace hg::engine {
namespace {

// A camera up and behind the origin, where the one it keeps in view stands; walls 3 m high and
// 4 m wide across the line of sight in front of him, behind him and beside it.
class ViewFadeTest : public ::testing::Test {
protected:
    ViewFadeTest() {
        auto& eye = engine.create_object("Eye");
        eye.set_tag("MainCamera");
        eye.transform().set_position({0.0f, 8.0f, -8.0f});
        eye.add_component<Camera>().keep_in_view.reset(&inmate);
    }

    MeshRenderer& wall(const std::string& name, const glm::vec3& center, bool fades = true) {
        auto& object = engine.create_object(name);
        object.transform().set_position(center);
        auto& look = object.add_component<MeshRenderer>();
        look.size = {4.0f, 3.0f, 0.2f};
        look.fades_in_the_way = fades;
        return look;
    }

    void watch_for(float seconds) {
        // The scene view is built anew for each step, so a moved inmate counts from the next step
        // on.
        for (float passed = 0.0f; passed < seconds; passed += 0.05f)
            update_view_fades(engine, scene_view(engine, 16.0f / 9.0f), 0.05f);
    }

    Engine engine;
    // Must stay below engine, because its initializer already calls create_object on it.
    SceneObject& inmate = engine.create_object("Inmate");
};

TEST_F(ViewFadeTest, OnlyMarkedShapesBetweenTheEyeAndTheInmateFadeAndTheyComeBackWhenHeMoves) {
    MeshRenderer& in_front = wall("InFront", {0.0f, 1.5f, -2.0f});
    MeshRenderer& behind = wall("Behind", {0.0f, 1.5f, 2.0f});
    MeshRenderer& aside = wall("Aside", {6.0f, 1.5f, -2.0f});
    MeshRenderer& unmarked = wall("Unmarked", {0.0f, 1.5f, -3.0f}, false);

    watch_for(0.1f);
    EXPECT_GT(in_front.fade, 0.2f);
    EXPECT_LT(in_front.fade, 0.8f) << "it fades over a moment, not at once";
    watch_for(0.3f);
    EXPECT_EQ(in_front.fade, 1.0f);
    for (const MeshRenderer* kept : {&behind, &aside, &unmarked})
        EXPECT_EQ(kept->fade, 0.0f) << kept->object().name();

    // The line from the eye to (6, 0, 0) crosses z = -2 at x = 4.5, y = 2: inside Aside, which
    // spans x from 4 to 8, and clear of InFront, which ends at x = 2.
    inmate.transform().set_position({6.0f, 0.0f, 0.0f});
    watch_for(0.4f);
    EXPECT_EQ(in_front.fade, 0.0f);
    EXPECT_EQ(aside.fade, 1.0f);
}

TEST_F(ViewFadeTest, WithNoOneToKeepInViewEveryWallComesBack) {
    MeshRenderer& in_front = wall("InFront", {0.0f, 1.5f, -2.0f});
    watch_for(0.4f);
    ASSERT_EQ(in_front.fade, 1.0f);
    // Nothing clears the camera's keep_in_view, so the fade has to cope with a target that is
    // gone.
    engine.destroy(inmate);
    engine.run_frames(1);
    watch_for(0.4f);
    EXPECT_EQ(in_front.fade, 0.0f);
}

}  // namespace
}  // namespace hg::engine
