/*
 * Checks that loading a scene bakes a walkable mesh from the colliders standing in it, and that
 * the mesh follows later changes only when it is rebuilt. The fixture registers two scene
 * builders, opens the one with obstacles, and sends path queries through the engine's navigation
 * mesh. Tests read the shape of a route from its corners: two mean a straight line, three or more
 * a detour, none no path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace hg::engine {
namespace {

// Samples each leg at about a hundred points, so on a 16 m leg they lie 0.16 m apart. A path of
// fewer than two corners has no leg and gives false.
bool comes_near(const std::vector<glm::vec3>& corners, const glm::vec3& point, float distance) {
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        for (float t = 0.0f; t <= 1.0f; t += 0.01f)
            if (glm::distance(glm::mix(corners[i], corners[i + 1], t), point) < distance) return true;
    return false;
}

// A floor with a wall across z = 0 (a gap beyond x = 6); along z = -5 things that must not
// block a walk, along z = +5 round obstacles that must.
class NavigationSceneTest : public ::testing::Test {
protected:
    NavigationSceneTest() {
        engine.scenes().add("Yard", [this](Engine& e) {
            // Centred at -0.1 and 0.2 thick, so the walking surface is at y = 0.
            box(e, "floor", {0.0f, -0.1f, 0.0f}, {20.0f, 0.2f, 20.0f});
            // Centre -2 and width 16 give x from -10 to 6. The wall thus meets the floor's edge on
            // one side, and the only way round is between 6 and 10. The pointer belongs to this
            // scene, so use it only before another one is loaded.
            wall = &box(e, "wall", {-2.0f, 1.0f, 0.0f}, {16.0f, 2.0f, 0.5f});
            box(e, "crate", {0.0f, 0.5f, -5.0f}, {1.0f, 1.0f, 1.0f}).object().add_component<Rigidbody>();
            box(e, "alarm zone", {-4.0f, 0.5f, -5.0f}, {1.0f, 1.0f, 1.0f}).is_trigger = true;
            SceneObject& guard = e.create_object("guard");
            guard.transform().set_position({4.0f, 0.0f, -5.0f});
            guard.add_component<NavMeshAgent>();
            guard.add_component<CapsuleCollider>().center = {0.0f, 1.0f, 0.0f};

            SceneObject& boulder = e.create_object("boulder");
            boulder.transform().set_position({-4.0f, 0.0f, 5.0f});
            boulder.add_component<SphereCollider>().radius = 1.0f;
            SceneObject& pipe = e.create_object("pipe");
            pipe.transform().set_position({4.0f, 0.5f, 5.0f});
            auto& lying = pipe.add_component<CapsuleCollider>();
            lying.direction = Axis::X;
            lying.height = 4.0f;
        });
        engine.scenes().add("Open", [](Engine& e) {
            box(e, "floor", {0.0f, -0.1f, 0.0f}, {20.0f, 0.2f, 20.0f});
        });
        engine.open_first_scene("Yard");
    }

    static BoxCollider& box(Engine& e, const char* name, const glm::vec3& at, const glm::vec3& size) {
        SceneObject& object = e.create_object(name);
        object.transform().set_position(at);
        auto& collider = object.add_component<BoxCollider>();
        collider.size = size;
        return collider;
    }
    std::optional<std::vector<glm::vec3>> path(const glm::vec3& from, const glm::vec3& to) {
        return engine.navigation().mesh().calculate_path(from, to);
    }
    // 0 when there is no path.
    std::size_t corner_count(const glm::vec3& from, const glm::vec3& to) {
        return path(from, to).value_or(std::vector<glm::vec3>{}).size();
    }

    Engine engine;
    BoxCollider* wall = nullptr;
};

TEST_F(NavigationSceneTest, TheLoadedSceneIsBakedFromItsStaticColliders) {
    const auto around = path({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
    ASSERT_TRUE(around.has_value());
    EXPECT_GE(around->size(), 3u);
    EXPECT_TRUE(std::any_of(around->begin(), around->end(), [](const glm::vec3& c) { return c.x > 6.0f; }));
    EXPECT_NEAR(around->front().y, 0.0f, 0.05f);
}

TEST_F(NavigationSceneTest, BodiesTriggersAndAgentsDoNotBlock) {
    const auto across = path({-8.0f, 0.0f, -5.0f}, {8.0f, 0.0f, -5.0f});
    ASSERT_TRUE(across.has_value());
    // Two corners are just start and end. Had the crate, the zone or the guard been baked in, the
    // route would need one more.
    EXPECT_EQ(across->size(), 2u);
}

TEST_F(NavigationSceneTest, RoundCollidersBlockAlongTheirAxis) {
    const auto across = path({-8.0f, 0.0f, 5.0f}, {8.0f, 0.0f, 5.0f});
    ASSERT_TRUE(across.has_value());
    EXPECT_FALSE(comes_near(*across, {-4.0f, 0.0f, 5.0f}, 1.0f));
    EXPECT_FALSE(comes_near(*across, {4.0f, 0.0f, 5.0f}, 0.5f));
    // The pipe lies along x from 2 to 6: a walk across it near one end goes round that end.
    const auto over_the_pipe = path({3.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 7.0f});
    ASSERT_TRUE(over_the_pipe.has_value());
    EXPECT_TRUE(std::any_of(over_the_pipe->begin(), over_the_pipe->end(),
                            [](const glm::vec3& c) { return c.x < 2.0f; }));
}

TEST_F(NavigationSceneTest, RebakedOnSceneLoadAndOnRequest) {
    wall->set_enabled(false);
    // Switching the collider off leaves the baked mesh as it was, so the detour stays until the
    // rebuild below.
    EXPECT_GE(corner_count({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}), 3u);
    ASSERT_TRUE(engine.navigation().rebuild());
    EXPECT_EQ(corner_count({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}), 2u);

    // With the wall on again, the straight path after the load can only come from the new scene's
    // floor.
    wall->set_enabled(true);
    engine.load_scene("Open");
    engine.run_frames(1);
    EXPECT_EQ(corner_count({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}), 2u);
    // The row where the boulder and the pipe stood must be clear as well.
    EXPECT_EQ(corner_count({-8.0f, 0.0f, 5.0f}, {8.0f, 0.0f, 5.0f}), 2u);
}

}  // namespace
}  // namespace hg::engine
