/*
 * Checks what a riot guard sees and hears: the forward ray that sizes its vision cone, the aimed
 * ray that alerts it, and the volumes that notice an inmate. The sight tests step the engine until
 * the guard's own ray counter reaches a value, then compare the cone with a length worked out
 * here. The detection tests use the real inmate template and read CollideToPlayer on the patrol
 * script. The helpers of the sight fixture go through watcher, which each test must set before
 * calling them.
 */
#include <string>

#include "content/templates/Inmate.h"
#include "core/PreferenceManager.h"
#include "enemies/EnemyPetrol.h"
#include "engine/render/VisionCone.h"
#include "player/Controller3DExample.h"
#include "tests/enemies/GuardScene.h"

namespace hg {
namespace {

// A riot guard at the origin facing +z, a wall across z = 8 (its face at 7.75); the eye sits
// 0.3 ahead of the guard.
class GuardSightTest : public GuardScene {
protected:
    // The wall is 0.5 thick and centred on z = 8, so its near face is at 8 - 0.25.
    static constexpr float wall_face = 7.75f;
    static constexpr float eye_ahead = 0.3f;

    GuardSightTest() {
        auto& wall = engine.create_object("Wall");
        wall.transform().set_position({0.0f, 1.5f, 8.0f});
        wall.add_component<engine::BoxCollider>().size = {10.0f, 3.0f, 0.5f};
        // Counting the wall as scenery makes clear() leave it standing between cases.
        scenery.push_back(&wall);
    }

    AIController& brain() const { return ai(*watcher); }
    float cone_length() const { return brain().lineofsight->transform().local_scale.y; }
    // The hit distance is mapped in a straight line from the distance bounds to the scale bounds
    // and held at both ends; a hit halfway between the bounds gives the mean of the two scales.
    // The bounds must differ, so the test with equal bounds does not use it.
    float expected_cone(float hit_distance) const {
        const AIController& b = brain();
        const float t = std::clamp(
            (hit_distance - b.minimumDistance) / (b.maximumDistance - b.minimumDistance), 0.0f, 1.0f);
        return b.minimumDistanceScale + (b.maximumDistanceScale - b.minimumDistanceScale) * t;
    }
    // Stops at the first frame on which the forward ray's counter has reached count. The limit of
    // 600 frames turns a counter that never moves into a failed check instead of an endless loop.
    void run_until_forward_count(int count) {
        for (int frame = 0; frame < 600 && brain().rayCastInterval2 < count; ++frame) engine.run_frames(1);
    }
    // The same for the aimed ray, which has a counter of its own.
    void run_until_aimed_count(int count) {
        for (int frame = 0; frame < 600 && brain().rayCastInterval < count; ++frame) engine.run_frames(1);
    }

    engine::SceneObject* watcher = nullptr;
};

TEST_F(GuardSightTest, OnlyRiotGuardsLookAndOnlyOnEvery25thStep) {
    struct Case {
        Constants::GAME_MODE mode;
        bool looks;
    };
    for (auto [mode, looks] : {Case{Constants::GAME_MODE::RIOT, true},
                               {Constants::GAME_MODE::ESCAPE, false},
                               {Constants::GAME_MODE::SURVIVAL, false}}) {
        Constants::SelectedGameMode = mode;
        watcher = &guard(punch, {}, true);
        // Two seconds are far more than 25 steps would take, so a counter still at 0 and a cone
        // still at scale 1 show that no looking was done at all.
        if (!looks) {
            engine.run_for(2.0);
            EXPECT_EQ(brain().rayCastInterval2, 0);
            EXPECT_EQ(cone_length(), 1.0f);
            clear();
            continue;
        }
        // Stopping one count short pins the first ray to the 25th step: the cone keeps its initial
        // length at 24 and changes at 25.
        run_until_forward_count(AIController::sight_every - 1);
        EXPECT_EQ(cone_length(), 1.0f) << "no ray before the 25th step";
        run_until_forward_count(AIController::sight_every);
        EXPECT_NEAR(cone_length(), expected_cone(wall_face - eye_ahead), 1e-3f);
        EXPECT_FALSE(brain().isAlert) << "the forward ray only sizes the cone";
        clear();
    }
}

TEST_F(GuardSightTest, TheAimedRaySpotsThePlayerInTheOpenButNotBehindAWall) {
    Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
    struct Case {
        float player_at;
        bool spotted;
    };
    // At 5 m the player stands in front of the wall face at 7.75; at 10 m the wall is between him
    // and the guard.
    for (auto [player_at, spotted] : {Case{5.0f, true}, {10.0f, false}}) {
        watcher = &guard(punch, {}, true);
        auto& player = target({0.0f, 0.0f, player_at});
        // The ray needs a collider to hit, which the bare target does not have.
        player.add_component<engine::CapsuleCollider>().center = {0.0f, 1.0f, 0.0f};
        engine.run_frames(1);
        // Raised by hand, since this target lacks the inmate's own parts. The flag makes the guard
        // change from the forward ray to the aimed one.
        watcher->get_component<EnemyPetrol>()->CollideToPlayer = true;
        const int forward_rays = brain().rayCastInterval2;
        run_until_aimed_count(AIController::sight_every);
        // Both cases must hit something, either the player or the wall. The test stops here
        // otherwise, because the next line reads the hit.
        ASSERT_TRUE(brain().hit.has_value()) << player_at;
        EXPECT_NEAR(cone_length(), expected_cone(brain().hit->distance), 1e-4f);
        EXPECT_EQ(brain().isAlert, spotted) << player_at;
        EXPECT_EQ(brain().isNeedToChase, spotted) << player_at;
        const glm::vec4 colour = brain().lineofsight->get_component<engine::VisionCone>()->color;
        EXPECT_EQ(colour == glm::vec4(1.0f, 0.0f, 0.0f, 0.4f), spotted) << player_at;
        // The forward counter must stand still while the aimed ray is in use.
        EXPECT_EQ(brain().rayCastInterval2, forward_rays) << "one ray at a time";
        clear();
    }
}

// Equal distance bounds would divide by zero: the cone is then shortest or longest by the side
// of the bound the hit lies on.
TEST_F(GuardSightTest, EqualDistanceBoundsMakeTheConeShortOrLong) {
    Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
    struct Case {
        float bound;
        bool longest;
    };
    // The ray hits the wall 7.45 from the eye. That is beyond a bound of 5, so the cone is
    // longest, and short of a bound of 10, so it is shortest.
    for (auto [bound, longest] : {Case{5.0f, true}, {10.0f, false}}) {
        watcher = &guard(punch, {}, true);
        brain().minimumDistance = brain().maximumDistance = bound;
        run_until_forward_count(AIController::sight_every);
        EXPECT_EQ(cone_length(), longest ? brain().maximumDistanceScale : brain().minimumDistanceScale)
            << bound;
        clear();
    }
}

// The inmate steps into a guard's volumes from far behind it.
class PlayerDetectionTest : public GuardScene {
protected:
    PlayerDetectionTest() { PreferenceManager::setItemEquipped(Constants::StoreItem::Item1); }
};

TEST_F(PlayerDetectionTest, AnUprightPlayerIsNoticedASneakingOneOnlyWhenCloseEnoughToHear) {
    struct Case {
        float at;
        bool sneaking, noticed;
    };
    // The same 3.5 m is tried sneaking and upright, so only the stance decides there. At 1 m
    // sneaking no longer helps.
    for (auto [at, sneaking, noticed] : {Case{3.5f, true, false}, {3.5f, false, true}, {1.0f, true, true}}) {
        auto& watching = guard(punch, {}, true);
        auto& patrol = *watching.get_component<EnemyPetrol>();
        auto& inmate = engine.instantiate(content::inmate_template(), {0.0f, 0.0f, -20.0f});
        engine.run_frames(2);
        // The stance is set while he is still 20 m behind, so it already holds when he enters the
        // volumes.
        inmate.get_component<Controller3DExample>()->ifSneakMode = sneaking;
        inmate.transform().set_position({0.0f, 0.0f, at});
        engine.run_frames(5);
        EXPECT_EQ(patrol.CollideToPlayer, noticed) << at << " " << sneaking;
        clear();
    }
}

TEST_F(PlayerDetectionTest, LeavingTheHearingVolumeClearsTheFlag) {
    auto& watching = guard(punch, {}, true);
    auto& patrol = *watching.get_component<EnemyPetrol>();
    // He starts inside the hearing volume, and the flag is confirmed first, so that its later fall
    // means something.
    auto& inmate = engine.instantiate(content::inmate_template(), {0.0f, 0.0f, 1.0f});
    engine.run_frames(5);
    ASSERT_TRUE(patrol.CollideToPlayer);
    inmate.transform().set_position({0.0f, 0.0f, -20.0f});
    engine.run_frames(5);
    EXPECT_FALSE(patrol.CollideToPlayer);
}

}  // namespace
}  // namespace hg
