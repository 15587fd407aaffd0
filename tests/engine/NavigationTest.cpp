/*
 * Tests the navigation mesh on hand-made geometry, and then agents that walk on it. The fixture
 * bakes one walled floor straight into the engine's mesh, so path queries and agents share the
 * same surface. Agent tests place an object, set a destination, let the engine run for simulated
 * time and then compare position, velocity and path state. Rebaking in the middle of a test
 * changes what the agents of that engine walk on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"

namespace hg::engine {
namespace {

constexpr glm::quat upright{1.0f, 0.0f, 0.0f, 0.0f};
// The agent radius rounded up to whole voxels keeps the mesh off walls and edges.
constexpr float clearance = 0.6f;
// Half of the wall's 0.5 m thickness plus the clearance: 0.25 + 0.6 = 0.85 m from z = 0.
constexpr float wall_clearance = 0.25f + clearance;

// A 20 m floor split along z = 0 by a wall that leaves a gap only beyond x = 6, and a
// separate 4 m island at x = 30.
NavGeometry walled_floor() {
    NavGeometry geometry;
    geometry.add_plane({0.0f, 0.0f, 0.0f}, upright, {20.0f, 20.0f});
    geometry.add_box({-2.0f, 1.0f, 0.0f}, upright, {16.0f, 2.0f, 0.5f});
    geometry.add_plane({30.0f, 0.0f, 0.0f}, upright, {4.0f, 4.0f});
    return geometry;
}

// True when a walk between the points passes through the wall (grown by most of the agent radius).
bool crosses_wall(const glm::vec3& from, const glm::vec3& to) {
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        const glm::vec3 p = glm::mix(from, to, t);
        // Both limits are the wall's own plus 0.4: it ends at x = 6 and reaches 0.25 to either
        // side of z = 0. A point at x = 0, z = 0.5 counts as crossing, one at x = 7, z = 0 is in
        // the gap and does not.
        if (p.x < 6.4f && std::abs(p.z) < 0.65f) return true;
    }
    return false;
}

bool walk_crosses_wall(const std::vector<glm::vec3>& corners) {
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        if (crosses_wall(corners[i], corners[i + 1])) return true;
    return false;
}

class NavigationTest : public ::testing::Test {
protected:
    // EXPECT is used because ASSERT returns from its function, which a constructor does not allow.
    // The member initialisers have run by now, so the mesh reference is already bound.
    NavigationTest() { EXPECT_TRUE(mesh.bake(walled_floor())); }

    NavMeshAgent& place_agent(const glm::vec3& at) {
        SceneObject& body = engine.create_object("guard");
        body.transform().set_position(at);
        return body.add_component<NavMeshAgent>();
    }
    // Drops the height, so that walks can be compared with points at y = 0 whatever small offset
    // the agent has above the floor.
    glm::vec3 flat_position(const NavMeshAgent& agent) const {
        const glm::vec3 p = agent.transform().position();
        return {p.x, 0.0f, p.z};
    }

    Engine engine;
    // A reference into the engine, so the engine must stay declared before it.
    NavMesh& mesh = engine.navigation().mesh();
};

TEST_F(NavigationTest, PathQueriesGoAroundTheWall) {
    const auto corners = mesh.calculate_path({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
    ASSERT_TRUE(corners.has_value());
    ASSERT_GE(corners->size(), 3u);
    EXPECT_NEAR(glm::distance(corners->front(), glm::vec3{0.0f, 0.0f, -5.0f}), 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(corners->back(), glm::vec3{0.0f, 0.0f, 5.0f}), 0.0f, 0.05f);
    EXPECT_FALSE(walk_crosses_wall(*corners));
    // Leaves out the first and last corner, which are the query's own points at x = 0. What lies
    // between must be past the end of the wall.
    for (std::size_t i = 1; i + 1 < corners->size(); ++i) EXPECT_GT((*corners)[i].x, 6.0f) << i;
}

TEST_F(NavigationTest, NoPathToAnUnconnectedIslandOrOffTheMesh) {
    // The floor ends at x = 10 and the island begins at x = 28, so both points are on the mesh but
    // nothing joins them.
    EXPECT_FALSE(mesh.calculate_path({0.0f, 0.0f, -5.0f}, {30.0f, 0.0f, 0.0f}).has_value());
    EXPECT_FALSE(mesh.calculate_path({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 60.0f}).has_value());
    // A path within the island shows that it was baked, so the first failure comes from the
    // missing link.
    EXPECT_TRUE(mesh.calculate_path({29.5f, 0.0f, 0.5f}, {30.5f, 0.0f, -0.5f}).has_value());
}

TEST_F(NavigationTest, PointsOnTheMesh) {
    struct Case {
        glm::vec3 point;
        float max_distance;
        bool found;
        glm::vec3 expected;
    };
    // Row by row: 1.5 m above the floor is within a reach of 2 but not of 1. A point inside the
    // wall at z = 0.1 moves to the nearer side, 0.85, which is 0.75 away against 0.95 for the
    // other. At x = 15 the floor's mesh ends over 5 m away, beyond the reach of 1.
    for (auto [point, max_distance, found, expected] :
         {Case{{2.0f, 1.5f, 3.0f}, 2.0f, true, {2.0f, 0.0f, 3.0f}},
          {{2.0f, 1.5f, 3.0f}, 1.0f, false, {}},
          {{0.0f, 0.0f, 0.1f}, 1.5f, true, {0.0f, 0.0f, wall_clearance}},
          {{15.0f, 0.0f, 5.0f}, 1.0f, false, {}}}) {
        const auto sampled = mesh.sample_position(point, max_distance);
        // Must stop the test on a mismatch, because the value is dereferenced next.
        ASSERT_EQ(sampled.has_value(), found) << point.x << "," << point.y << "," << point.z;
        if (found) {
            EXPECT_NEAR(glm::distance(*sampled, expected), 0.0f, 0.2f) << point.x << "," << point.z;
        }
    }
    // No reach is given here, so the same point that failed above finds the floor's edge near x =
    // 9.4. The island is farther off, more than 13 m.
    const auto nearest = mesh.nearest_point({15.0f, 0.0f, 5.0f});
    ASSERT_TRUE(nearest.has_value());
    EXPECT_NEAR(nearest->x, 10.0f - clearance, 0.25f);
    EXPECT_NEAR(nearest->z, 5.0f, 0.2f);
}

TEST_F(NavigationTest, AnEmptyMeshAnswersNone) {
    NavGeometry too_steep;
    too_steep.add_plane({0.0f, 0.0f, 0.0f}, glm::angleAxis(glm::radians(60.0f), glm::vec3{1, 0, 0}),
                        {10.0f, 10.0f});
    // A bake that finds nothing to walk on returns false and also drops the earlier mesh, so no
    // stale paths are left to follow.
    EXPECT_FALSE(mesh.bake(too_steep));
    EXPECT_TRUE(mesh.empty());
    EXPECT_TRUE(mesh.bake(walled_floor()));
    EXPECT_FALSE(mesh.bake(NavGeometry{}));
    EXPECT_TRUE(mesh.empty());
    EXPECT_FALSE(mesh.calculate_path({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}).has_value());
    EXPECT_FALSE(mesh.nearest_point({0.0f, 0.0f, 0.0f}).has_value());
    // An emptied mesh can be baked again.
    EXPECT_TRUE(mesh.bake(walled_floor()));
    EXPECT_FALSE(mesh.empty());
}

TEST_F(NavigationTest, BadGeometryAndSettingsAreLoggedNotBaked) {
    log::capture();
    // Earlier lines are dropped, so that only messages from this test can match below.
    log::clear_recent();
    NavGeometry broken = walled_floor();
    const float nan = std::nanf("");
    broken.add_box({nan, 1.0f, 0.0f}, upright, {1.0f, 1.0f, 1.0f});
    // A box is six faces of two triangles, and a NaN in its centre reaches every corner, so all 12
    // are left out. The walled floor added before stays usable.
    EXPECT_EQ(broken.left_out(), 12);
    EXPECT_TRUE(mesh.bake(broken));
    EXPECT_TRUE(mesh.calculate_path({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}).has_value());

    mesh.settings.agent_radius = -1.0f;
    // Rebuilding takes no geometry: it bakes the last one again with the current settings. A
    // negative radius makes it fail and empties the mesh, and putting the radius back is enough to
    // recover.
    EXPECT_FALSE(mesh.rebuild());
    EXPECT_TRUE(mesh.empty());
    mesh.settings.agent_radius = 0.5f;
    EXPECT_TRUE(mesh.rebuild());

    NavGeometry vast;
    // A floor this large is still baked, with larger voxels and a log line that says so. The path
    // from corner to corner shows that the coarser mesh holds together.
    vast.add_plane({0.0f, 0.0f, 0.0f}, upright, {300.0f, 300.0f});
    EXPECT_TRUE(mesh.bake(vast));
    EXPECT_TRUE(mesh.calculate_path({-140.0f, 0.0f, -140.0f}, {140.0f, 0.0f, 140.0f}).has_value());

    const auto lines = log::recent();
    for (const char* expected : {"12 triangles with non-finite corners", "slope below 90", "voxels grow"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(expected) != std::string::npos;
        })) << expected;
}

TEST_F(NavigationTest, AnAgentWalksAroundTheWallToItsDestination) {
    NavMeshAgent& agent = place_agent({0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.set_destination({0.0f, 0.0f, 5.0f}));
    // A copy, since the agent's own list may change as it walks.
    const std::vector<glm::vec3> corners = agent.path_corners();
    ASSERT_GE(corners.size(), 3u);
    EXPECT_FALSE(walk_crosses_wall(corners));
    EXPECT_TRUE(agent.has_path());
    EXPECT_FALSE(agent.path_pending());

    glm::vec3 previous = flat_position(agent);
    float farthest_x = previous.x;
    // 120 steps of 0.1 s give 12 s of walking. Each check covers the line between two positions
    // and not just the points, so a jump through the wall in one step would show.
    for (int step = 0; step < 120; ++step) {
        engine.run_for(0.1);
        const glm::vec3 now = flat_position(agent);
        EXPECT_FALSE(crosses_wall(previous, now)) << step;
        farthest_x = std::max(farthest_x, now.x);
        previous = now;
    }
    EXPECT_GT(farthest_x, 6.0f);
    EXPECT_NEAR(glm::distance(flat_position(agent), glm::vec3{0.0f, 0.0f, 5.0f}), 0.0f, 0.01f);
    // Arriving clears the path by itself, and distance and speed drop to exactly zero.
    EXPECT_FALSE(agent.has_path());
    EXPECT_FLOAT_EQ(agent.remaining_distance(), 0.0f);
    EXPECT_FLOAT_EQ(glm::length(agent.velocity()), 0.0f);
}

TEST_F(NavigationTest, RemainingDistanceShrinksAsTheAgentWalks) {
    NavMeshAgent& agent = place_agent({0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.set_destination({0.0f, 0.0f, 5.0f}));
    const std::vector<glm::vec3> corners = agent.path_corners();
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) length += glm::distance(corners[i], corners[i + 1]);
    // What remains is measured along the corners, not as the straight line to the destination.
    EXPECT_NEAR(agent.remaining_distance(), length, 0.01f);

    float previous = agent.remaining_distance();
    // The time limit ends the loop if the agent never arrives, and the check after it then fails.
    while (agent.has_path() && engine.time().time() < 20.0) {
        engine.run_for(0.25);
        EXPECT_LT(agent.remaining_distance(), previous) << engine.time().time();
        previous = agent.remaining_distance();
    }
    EXPECT_FALSE(agent.has_path());
}

TEST_F(NavigationTest, AcceleratesToSpeedAndTurnsAtItsAngularSpeed) {
    NavMeshAgent& agent = place_agent({0.0f, 0.0f, -2.0f});
    agent.speed = 2.0f;
    agent.acceleration = 4.0f;
    agent.angular_speed = 90.0f;
    ASSERT_TRUE(agent.set_destination({0.0f, 0.0f, -9.0f}));  // behind it: it faces +z
    // After 0.25 s: 4 m/s² gives 1 m/s, and 90 degrees per second gives a turn of 22.5. The cosine
    // is the same whichever way the agent turns.
    engine.run_for(0.25);
    EXPECT_NEAR(glm::length(agent.velocity()), 1.0f, 0.1f);
    EXPECT_NEAR(glm::degrees(std::acos(agent.transform().forward().z)), 22.5f, 1.0f);
    // Full speed is reached after 0.5 s, so at 1.25 s the speed must sit at its limit of 2.
    engine.run_for(1.0);
    EXPECT_NEAR(glm::length(agent.velocity()), 2.0f, 1e-3f);
    // The half turn takes 2 s and is over at 2.25 s. The agent has covered about 4 of its 7 m by
    // then, so braking does not disturb the reading.
    engine.run_for(1.0);
    EXPECT_NEAR(std::abs(agent.transform().forward().z + 1.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(agent.velocity().z, -2.0f, 1e-3f);
}

TEST_F(NavigationTest, StopsWithinTheStoppingDistance) {
    for (float stopping : {0.0f, 1.5f, 4.0f}) {
        NavMeshAgent& agent = place_agent({-6.0f, 0.0f, -5.0f});
        agent.stopping_distance = stopping;
        ASSERT_TRUE(agent.set_destination({4.0f, 0.0f, -5.0f}));
        engine.run_for(8.0);
        // It halts short by the stopping distance: with 1.5 it rests at x = 2.5 and still has 1.5
        // m remaining.
        EXPECT_NEAR(agent.transform().position().x, 4.0f - stopping, 0.05f) << stopping;
        EXPECT_NEAR(agent.remaining_distance(), stopping, 0.05f) << stopping;
        EXPECT_FLOAT_EQ(glm::length(agent.velocity()), 0.0f) << stopping;
        // Removed so that the next agent starts from the same spot without another one in its way.
        engine.destroy(agent.object());
    }
}

TEST_F(NavigationTest, StaysPutWithoutAPath) {
    NavMeshAgent& agent = place_agent({0.0f, 0.0f, -5.0f});
    EXPECT_FALSE(agent.set_destination({30.0f, 0.0f, 0.0f}));
    engine.run_for(2.0);
    EXPECT_FALSE(agent.has_path());
    // Compared exactly: an agent without a path must not drift or be moved at all.
    EXPECT_EQ(agent.transform().position(), glm::vec3(0.0f, 0.0f, -5.0f));
    EXPECT_FLOAT_EQ(agent.remaining_distance(), 0.0f);

    ASSERT_TRUE(agent.set_destination({0.0f, 0.0f, -8.0f}));
    // Stopping holds the agent but keeps its path, so clearing the flag is enough to walk on
    // without a new destination.
    agent.is_stopped = true;
    engine.run_for(1.0);
    EXPECT_TRUE(agent.has_path());
    EXPECT_EQ(agent.transform().position(), glm::vec3(0.0f, 0.0f, -5.0f));
    agent.is_stopped = false;
    engine.run_for(3.0);
    EXPECT_NEAR(agent.transform().position().z, -8.0f, 0.01f);
}

TEST_F(NavigationTest, WarpPutsTheAgentOnTheMeshAndDropsItsPath) {
    NavMeshAgent& agent = place_agent({0.0f, 0.5f, -5.0f});
    // The object is held this far above the mesh. A warp to y = 0.8 therefore ends at 0.5: the
    // mesh at 0 plus the offset.
    agent.base_offset = 0.5f;
    ASSERT_TRUE(agent.set_destination({0.0f, 0.0f, 5.0f}));
    ASSERT_TRUE(agent.warp({3.0f, 0.8f, 4.0f}));
    EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3{3.0f, 0.5f, 4.0f}), 0.0f, 0.05f);
    EXPECT_FALSE(agent.has_path());
    // Had the old path survived, the agent would walk off towards it during this second.
    engine.run_for(1.0);
    EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3{3.0f, 0.5f, 4.0f}), 0.0f, 0.05f);

    // A target far from the mesh is refused and leaves the agent where it was.
    EXPECT_FALSE(agent.warp({60.0f, 0.0f, 60.0f}));
    EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3{3.0f, 0.5f, 4.0f}), 0.0f, 0.05f);
}

TEST_F(NavigationTest, RootMotionSlidesOverTheMeshAndStopsAtTheWall) {
    NavMeshAgent& agent = place_agent({0.0f, 0.0f, -2.0f});
    const glm::quat quarter_turn = glm::angleAxis(glm::radians(90.0f), glm::vec3{0.0f, 1.0f, 0.0f});
    // Moves at once, without running the engine: from (0, -2) in x and z to (1, -1.5).
    agent.apply_root_motion({1.0f, 0.0f, 0.5f}, quarter_turn);
    EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3{1.0f, 0.0f, -1.5f}), 0.0f, 1e-3f);
    EXPECT_NEAR(agent.transform().euler_angles().y, 90.0f, 1e-3f);
    // The agent now faces along x, yet the push goes along z: the displacement is in world axes.
    // Of the 5 m asked for it gets about 0.65, up to the mesh's edge at z = -0.85.
    agent.apply_root_motion({0.0f, 0.0f, 5.0f}, upright);
    EXPECT_NEAR(agent.transform().position().z, -wall_clearance, 0.15f);
    EXPECT_NEAR(agent.transform().position().x, 1.0f, 1e-3f);
}

TEST_F(NavigationTest, AnAgentReplansWhenTheMeshIsRebaked) {
    NavMeshAgent& agent = place_agent({-6.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.set_destination({-6.0f, 0.0f, 5.0f}));
    NavGeometry open_floor;
    open_floor.add_plane({0.0f, 0.0f, 0.0f}, upright, {20.0f, 20.0f});
    // Bakes under an agent whose path still leads round the wall. One frame later it must have
    // planned again to the same destination, now in a straight line.
    ASSERT_TRUE(mesh.bake(open_floor));
    engine.run_frames(1);
    EXPECT_EQ(agent.path_corners().size(), 2u);
    engine.run_for(5.0);
    EXPECT_NEAR(agent.transform().position().x, -6.0f, 0.01f);
    EXPECT_NEAR(agent.transform().position().z, 5.0f, 0.01f);
}

// Measures on the ground only, as the two objects may have their origins at different heights.
float flat_distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2{b.x - a.x, b.z - a.z});
}

TEST_F(NavigationTest, AgentsSentToOnePointKeepApart) {
    std::vector<NavMeshAgent*> agents;
    // The row starts 1 m apart, from x = -4.5 to 4.5.
    for (int i = 0; i < 10; ++i) agents.push_back(&place_agent({-4.5f + static_cast<float>(i), 0.0f, -8.0f}));
    for (NavMeshAgent* agent : agents) {
        agent->stopping_distance = 1.0f;
        ASSERT_TRUE(agent->set_destination({0.0f, 0.0f, -3.0f}));
    }
    // Larger than any distance on the floor, so the first pair measured replaces it.
    float closest = 100.0f;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        engine.run_frames(1);
        for (std::size_t i = 0; i < agents.size(); ++i)
            for (std::size_t j = i + 1; j < agents.size(); ++j)
                closest = std::min(closest, flat_distance(agents[i]->transform().position(),
                                                          agents[j]->transform().position()));
    }
    // The crowd pushes overlapping agents apart softly, over a few frames.
    EXPECT_GT(closest, 2.0f * mesh.settings.agent_radius * 0.8f);
}

TEST_F(NavigationTest, AnAgentStepsRoundACharacterInItsWay) {
    auto& inmate = engine.create_object("inmate");
    // Stands on the straight line from x = -6 to 4, and nothing moves it during the test.
    inmate.transform().set_position({-1.0f, 0.0f, -5.0f});
    auto& body = inmate.add_component<CharacterController>();
    body.center = {0.0f, 1.0f, 0.0f};
    NavMeshAgent& agent = place_agent({-6.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.set_destination({4.0f, 0.0f, -5.0f}));
    float closest = 100.0f;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        engine.run_frames(1);
        closest =
            std::min(closest, flat_distance(agent.transform().position(), inmate.transform().position()));
    }
    // Unlike between two agents, no overlap is allowed here: the gap must hold the sum of both
    // radii.
    EXPECT_GE(closest, body.radius + mesh.settings.agent_radius - 1e-3f);
    EXPECT_NEAR(flat_distance(agent.transform().position(), {4.0f, 0.0f, -5.0f}), 0.0f, 0.01f);
}

}  // namespace
}  // namespace hg::engine
