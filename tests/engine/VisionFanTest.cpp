/*
 * Checks the distances that cast_vision_fan measures for a guard's vision cone, and what sight_ray
 * finds from his eye, in a world of a few simple colliders. The tests pose the guard with stand(),
 * cast against engine.physics() and compare the reach of single rays with geometry worked out by
 * hand. No frame is run, so both queries must work from the transforms and colliders just as the
 * test has set them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/VisionCone.h"
#include "engine/render/VisionFan.h"

namespace hg::engine {
namespace {

// A wall across the world at z = 5, its near face at 4.9, 3 m high and 20 m wide; a guard of
// one capsule with an eye in his head and a cone at his feet, 60 degrees wide and 6 long.
class VisionFanTest : public ::testing::Test {
protected:
    static constexpr float wall_face = 4.9f;
    static constexpr float wall_half_width = 10.0f;
    static constexpr float eye_height = 1.6f;

    VisionFanTest() {
        auto& wall = engine.create_object("Wall");
        wall.transform().local_position = {0.0f, 1.5f, 5.0f};
        wall.add_component<BoxCollider>().size = {2.0f * wall_half_width, 3.0f, 0.2f};
        guard.add_component<CapsuleCollider>().center = {0.0f, 1.0f, 0.0f};
        eye.transform().local_position = {0.0f, eye_height, 0.0f};
        cone.angle = 60.0f;
        cone.range = 6.0f;
        cone.eye.reset(&eye);
        cone.seer.reset(&guard);
    }

    // The eye and the cone are children of the guard, so posing him carries both along. A yaw of 0
    // faces +z, towards the wall, and 90 faces +x.
    void stand(const glm::vec3& at, float yaw_degrees) {
        guard.transform().local_position = at;
        guard.transform().local_rotation = glm::angleAxis(glm::radians(yaw_degrees), glm::vec3{0, 1, 0});
    }

    // Where a look from the eye along `direction` meets the wall's face, or the cone's range.
    float expected_reach(const glm::vec3& from, const glm::vec3& direction) const {
        // A look along the wall or away from it never meets the face. Leaving here also keeps the
        // division below clear of zero.
        if (direction.z <= 1e-4f) return cone.range;
        // With a direction of unit length this is a distance: from z = 2 straight ahead it is (4.9
        // - 2) / 1 = 2.9.
        const float along = (wall_face - from.z) / direction.z;
        const float x = from.x + direction.x * along;
        // A hit counts only within the wall's 20 m: from x = 10.5 straight ahead the look passes
        // the end at x = 10 and runs to the full range.
        return along < cone.range && std::abs(x) <= wall_half_width ? along : cone.range;
    }

    Engine engine;
    SceneObject& guard = engine.create_object("Guard");
    SceneObject& eye = engine.create_object("Eye", &guard);
    VisionCone& cone = engine.create_object("Cone", &guard).add_component<VisionCone>();
};

TEST_F(VisionFanTest, EachRayReachesTheWallOrTheConesRange) {
    struct Case {
        const char* pose;
        glm::vec3 at;
        float yaw;
    };
    // Only the first entry has to name Case; that fixes the element type for the rest. From z = -1
    // the wall is 5.9 ahead, just inside the range of 6, but 5.9 / cos 30 = 6.81 along the edge
    // rays, so that one pose covers both outcomes.
    for (auto [pose, at, yaw] : {Case{"facing the wall close up", {0, 0, 2}, 0.0f},
                                 {"facing the wall from its range", {0, 0, -1.0f}, 0.0f},
                                 {"facing the wall at a slant", {0, 0, 1}, 35.0f},
                                 {"along the wall, turned a little to it", {0, 0, 3}, 80.0f},
                                 {"beside the wall's end", {10.5f, 0, 2}, 0.0f},
                                 {"with his back to the wall", {0, 0, 3}, 180.0f},
                                 {"far from it", {0, 0, -8}, 0.0f}}) {
        stand(at, yaw);
        const VisionFan fan = cast_vision_fan(engine.physics(), cone);
        ASSERT_EQ(fan.reach.size(), VisionFan::rays) << pose;
        const glm::vec3 from = eye.transform().position();
        EXPECT_NEAR(fan.apex.x, from.x, 1e-4f) << pose;
        EXPECT_NEAR(fan.apex.z, from.z, 1e-4f) << pose;
        for (std::size_t ray = 0; ray < VisionFan::rays; ++ray)
            EXPECT_NEAR(fan.reach[ray], expected_reach(from, fan.direction(ray)), 0.02f)
                << pose << ", ray " << ray;
    }
}

TEST_F(VisionFanTest, TheFanSpansTheConesAngleAroundTheGuardsForward) {
    stand({0, 0, -8}, 90.0f);
    const VisionFan fan = cast_vision_fan(engine.physics(), cone);
    const glm::vec3 forward{1, 0, 0};
    // A dot product within 1e-4 of 1 allows the middle ray to be about 0.8 degrees off his
    // forward.
    EXPECT_NEAR(glm::dot(fan.direction(VisionFan::rays / 2), forward), 1.0f, 1e-4f);
    // The cone's 60 degrees split evenly, 30 to each side; acos gives no sign, so both edges
    // compare with the same number.
    for (std::size_t edge : {std::size_t{0}, VisionFan::rays - 1})
        EXPECT_NEAR(glm::degrees(std::acos(glm::dot(fan.direction(edge), forward))), 30.0f, 0.01f) << edge;
}

TEST_F(VisionFanTest, NeitherTheGuardsOwnPartsNorTriggerVolumesBlockHisSight) {
    stand({0, 0, 2}, 0.0f);
    auto& own_shield = engine.create_object("Shield", &guard);
    // Both boxes stand at eye height between the guard and the wall, the shield at z = 3 as his
    // child and the zone at z = 3.5. A ray stopped by them would reach 0.9 or 1.4 instead of 2.9.
    own_shield.transform().local_position = {0.0f, eye_height, 1.0f};
    own_shield.add_component<BoxCollider>().size = {3.0f, 1.0f, 0.2f};
    auto& alarm_zone = engine.create_object("AlarmZone");
    alarm_zone.transform().local_position = {0.0f, eye_height, 3.5f};
    auto& zone = alarm_zone.add_component<BoxCollider>();
    zone.size = {3.0f, 1.0f, 0.2f};
    zone.is_trigger = true;

    const VisionFan fan = cast_vision_fan(engine.physics(), cone);
    EXPECT_NEAR(fan.reach[VisionFan::rays / 2], wall_face - 2.0f, 0.02f);
    // The guard is passed along so that his own shield does not count as the thing seen.
    const auto seen = sight_ray(engine.physics(), eye.transform().position(), {0, 0, 1}, 50.0f, guard);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->object().name(), "Wall");
}

// A crate in the way hides what lies behind it from both; a man in the way hides it from the
// guard's sight ray, but the drawn cone goes on past him.
TEST_F(VisionFanTest, ACrateCutsTheConeAndAManInItDoesNot) {
    stand({0, 0, -2}, 0.0f);
    auto& crate = engine.create_object("Crate");
    crate.transform().local_position = {-1.0f, 1.0f, 1.0f};
    crate.add_component<BoxCollider>().size = {0.6f, 2.0f, 0.6f};
    auto& man = engine.create_object("Man");
    man.transform().local_position = {1.0f, 1.0f, 1.0f};
    man.add_component<CapsuleCollider>().radius = 0.3f;
    man.add_component<Animator>();

    const VisionFan fan = cast_vision_fan(engine.physics(), cone);
    const glm::vec3 from = eye.transform().position();
    // The crate's near face is at z = 0.7, 2.7 ahead of the eye; on the slanted line to its centre
    // that is 2.7 * 3.162 / 3 = 2.85. Past the man the ray ends at its range of 6, still short of
    // the wall.
    for (auto [what, at, reach] :
         {std::tuple{"crate", glm::vec3{-1, 0, 1}, 2.85f}, {"man", {1, 0, 1}, 6.0f}}) {
        const glm::vec3 towards = glm::normalize(at - glm::vec3{from.x, 0.0f, from.z});
        // The fan has rays at fixed angles only, so the one closest to the target's direction,
        // with the largest dot product, stands in for it. That is why the reach is compared with a
        // tolerance of 0.1.
        std::size_t nearest = 0;
        for (std::size_t ray = 1; ray < VisionFan::rays; ++ray)
            if (glm::dot(fan.direction(ray), towards) > glm::dot(fan.direction(nearest), towards))
                nearest = ray;
        EXPECT_NEAR(fan.reach[nearest], reach, 0.1f) << what;
        const auto seen = sight_ray(engine.physics(), from, towards, cone.range, guard);
        ASSERT_TRUE(seen) << what;
        // Both centres lie 3.16 away on the ground plane, so a hit under 3.2 must be the crate or
        // the man and not the wall behind.
        EXPECT_LT(seen->distance, 3.2f) << what;
    }
}

}  // namespace
}  // namespace hg::engine
