/*
 * Runs a patrolling guard in a simulated scene and checks its position, its Translate animation
 * value and its two flags at chosen moments. The fixture builds a guard that isn't chasing and
 * gives it two points. The first test steps the clock through one continuous run, so what a check
 * expects depends on the sum of the earlier steps; the second makes its own guards.
 */
#include "enemies/EnemyPetrol.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/enemies/GuardScene.h"

namespace hg {
namespace {

// A guard at the origin with a two-point route: it sets off for the first point at 2 s, halts
// short of it by its stopping distance, looks around for 2 s, rests 4 s, and so on.
class PatrolTest : public GuardScene {
protected:
    const glm::vec3 first{5.0f, 0.0f, 0.0f};
    const glm::vec3 second{5.0f, 0.0f, 5.0f};

    PatrolTest() {
        walker = &guard(punch);
        ai(*walker).isNeedToChase = false;
        patrol = walker->get_component<EnemyPetrol>();
        patrol->points = {first, second};
    }

    float from(const glm::vec3& point) const { return glm::distance(walker->transform().position(), point); }
    float translate() const { return anim(*walker).get_float("Translate"); }

    engine::SceneObject* walker = nullptr;
    EnemyPetrol* patrol = nullptr;
};

TEST_F(PatrolTest, TheGuardWalksItsRouteRestingAtEachPointAndLoops) {
    // The agent halts short of a point by its stopping distance, so arrival means being within
    // that distance plus a 0.2 tolerance.
    const float near = walker->get_component<engine::NavMeshAgent>()->stopping_distance + 0.2f;
    engine.run_for(1.9);
    EXPECT_LT(glm::length(walker->transform().position()), 0.01f) << "it waits 2 s before the route";
    EXPECT_EQ(translate(), patrol->movementSpeed);
    // The clock now stands at 1.9 + 3.6 = 5.5 s: the walk is over and the look-around is still
    // running.
    engine.run_for(3.6);
    EXPECT_LT(from(first), near);
    EXPECT_EQ(translate(), 0.0f);
    EXPECT_TRUE(patrol->flag2) << "looking around";
    engine.run_for(2.5);
    EXPECT_FALSE(patrol->flag) << "resting";
    EXPECT_LT(from(first), near);
    engine.run_for(4.0);
    EXPECT_EQ(translate(), patrol->movementSpeed) << "walking to the second point";
    EXPECT_GT(from(first), near);
    EXPECT_GT(from(second), near);
    engine.run_for(2.5);
    EXPECT_LT(from(second), near);
    EXPECT_TRUE(patrol->flag2);
    engine.run_for(6.5);
    EXPECT_EQ(translate(), patrol->movementSpeed) << "the route loops";
    EXPECT_EQ(patrol->destPoint, 1);
    EXPECT_GT(from(second), near);
}

TEST_F(PatrolTest, AChasingGuardNeverPausesAndAnEmptyRouteGoesNowhere) {
    struct Case {
        bool chasing, route;
    };
    for (auto [chasing, route] : {Case{true, true}, {false, false}}) {
        walker = &guard(punch, {20.0f, 0.0f, 0.0f});
        ai(*walker).isNeedToChase = chasing;
        // The fixture's patrol member still belongs to the guard made in the constructor, so the
        // new guard's component is fetched here.
        auto& own = *walker->get_component<EnemyPetrol>();
        own.points.clear();
        if (route) own.points.push_back({20.0f, 0.0f, 1.0f});
        // Stepping one frame at a time means even a pause of a single frame would be seen.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            engine.run_frames(1);
            EXPECT_FALSE(own.flag2) << chasing;
        }
        EXPECT_EQ(own.flag, true);
        if (!route) {
            EXPECT_LT(glm::distance(walker->transform().position(), glm::vec3{20.0f, 0.0f, 0.0f}), 0.01f);
        }
    }
}

}  // namespace
}  // namespace hg
