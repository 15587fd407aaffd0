/*
 * Plays whole levels of the escape mode and checks what their switches change: barriers, doors,
 * laser fences and the guiding arrow. Each test calls play() with a level number and, where
 * needed, a json layout, then moves the inmate with the stand_at, stand_on and step_away helpers
 * and reads the scene objects afterwards. Progress kept in PreferenceManager carries over from one
 * play() to the next inside a test, and two tests replay a level to see its effect. The order of
 * moves matters in the door and arrow tests, since the checkpoint is visited before the key button
 * is pressed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/PreferenceManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "player/DoneLaserBlinking.h"
#include "player/EscapeScene.h"
#include "player/NewGuidingArrow.h"

namespace hg {
namespace {

using nlohmann::json;
using testing::marker;

class EscapeSwitchesTest : public ::testing::Test, public testing::EscapeScene {
protected:
    engine::SceneObject& arrow() const { return *spawner().guidingArrow; }
    // How far the arrow's heading is from the straight line to `goal`: 1 when it points there.
    float arrow_toward(const glm::vec3& goal) const {
        glm::vec3 way = goal - inmate().transform().position();
        // Both vectors lose their height before they are normalized, so a goal above or below the
        // inmate doesn't lower the result. A goal exactly over or under him would leave a zero
        // vector, and the comparison would then fail.
        way.y = 0.0f;
        glm::vec3 heading = arrow().transform().forward();
        heading.y = 0.0f;
        return glm::dot(glm::normalize(way), glm::normalize(heading));
    }
    // Yaw in degrees, taken from the world rotation. GLM gets this angle from an arcsine, so it
    // stays within -90..90: a door turned 100 degrees would read as 80.
    float heading_of(const std::string& name) const {
        return glm::degrees(glm::eulerAngles(engine.find(name)->transform().rotation()).y);
    }
};

TEST_F(EscapeSwitchesTest, EachLevelShowsOnlyItsOwnBarriersDoorsAndBars) {
    struct Case {
        int level;
        std::vector<std::string> shown, hidden;
    };
    // Every piece in this list that a case doesn't name in `shown` must be hidden. Level 1 names
    // only Level1Barrier from it, so the other five are checked as hidden, and level 9 expects all
    // six gone. BreakRoomDoor isn't in the list, which is why the cases name it in `hidden`
    // themselves.
    const std::vector<std::string> level_pieces{"Level1Barrier",     "Level2Barrier",      "Level4Barrier",
                                                "Level3BarrierWall", "BreakRoomSwingDoor", "CellTwoBars"};
    for (const auto& [level, on, off] :
         {Case{1, {"Level1Barrier", "BreakRoomDoor"}, {}},
          Case{2, {"Level2Barrier", "CellTwoBars", "BreakRoomDoor"}, {"BreakRoomSwingDoor"}},
          Case{3, {"Level3BarrierWall", "BreakRoomSwingDoor"}, {"BreakRoomDoor"}},
          Case{4, {"Level4Barrier", "BreakRoomDoor"}, {}}, Case{8, {"BreakRoomSwingDoor"}, {"BreakRoomDoor"}},
          Case{9, {"BreakRoomDoor"}, {}}}) {
        SCOPED_TRACE(level);
        play(level);
        for (const auto& name : on) EXPECT_TRUE(shown(name)) << name;
        for (const auto& name : off) EXPECT_FALSE(shown(name)) << name;
        for (const auto& name : level_pieces)
            if (std::find(on.begin(), on.end(), name) == on.end()) {
                EXPECT_FALSE(shown(name)) << name;
            }
        EXPECT_TRUE(shown("ExitSign"));
        if (level == 2) {
            // The bars must also block the way, which their visibility alone doesn't prove.
            EXPECT_TRUE(engine.find("CellTwoBars")->get_component<engine::BoxCollider>()->enabled());
        }
    }
}

TEST_F(EscapeSwitchesTest, TheBatLevelsBarrierGoesOnceTheBatWasFirstCollected) {
    play(4);
    ASSERT_TRUE(shown("Level4Barrier"));
    // Set while the level is already running, so the barrier has to react within a frame and not
    // just when the level is built.
    PreferenceManager::SetFirstTimeBat();
    engine.run_frames(1);
    EXPECT_FALSE(shown("Level4Barrier"));
    play(4);
    EXPECT_FALSE(shown("Level4Barrier")) << "a replay after the bat never shows it";
}

TEST_F(EscapeSwitchesTest, CrossingTheMarkedHallOfLevelThreeSpeedsItsFencesUpForGood) {
    const json level = {
        {"LaserFencePos", {json{{"position", {4, 0, -14}}, {"onTime", 2}, {"offTime", 2}, {"x_scale", 4}}}}};
    play(3, level);
    EXPECT_TRUE(shown("Level3BarrierWall"));
    EXPECT_EQ(spawner().LaserFence[0]->get_component<DoneLaserBlinking>()->onTime, 2.0f);
    // Standing here stores the force-fail flag. Nothing on the running level is checked after
    // that; the effect is looked for in the next play.
    stand_at({4.0f, 0.0f, -7.5f});
    EXPECT_EQ(PreferenceManager::force_fail(), 1);

    // The same json is played again, still asking for 2 s on and 2 s off, so the new timing can
    // only come from the stored flag. The cycle stays 4 s long but becomes 3 s on and 1 s off.
    play(3, level);
    EXPECT_FALSE(shown("Level3BarrierWall"));
    const auto& beam = *spawner().LaserFence[0]->get_component<DoneLaserBlinking>();
    EXPECT_EQ(beam.onTime, 3.0f);
    EXPECT_EQ(beam.offTime, 1.0f);
}

TEST_F(EscapeSwitchesTest, ASlidingDoorSinksWhenTheInmateWalksAtItAndRisesWhenHeIsGone) {
    play(5);
    std::vector<engine::SceneObject*> doors = engine.find_all_with_tag("SlidingDoor");
    ASSERT_EQ(doors.size(), 2u);
    auto height = [](const engine::SceneObject* door) { return door->transform().position().y; };
    engine::SceneObject* near = doors[0];
    engine::SceneObject* far = doors[1];
    // The order in which tagged objects are found isn't relied on: the door standing at (8, 1,
    // -11) becomes `near`, whichever came first.
    if (glm::distance(near->transform().position(), glm::vec3{8, 1, -11}) > 0.5f) std::swap(near, far);

    stand_at({6.6f, 0.0f, -11.0f}, 0.0f);
    engine.run_for(0.5);
    EXPECT_NEAR(height(near), 1.0f, 1e-3f) << "the inmate looks past it";
    // Same spot as before, 1.4 m from the door along x, but now turned to face it. Only the
    // heading differs, so the heading is what opens the door.
    stand_at({6.6f, 0.0f, -11.0f}, 90.0f);
    engine.run_for(0.5);
    EXPECT_NEAR(height(near), -5.0f, 1e-3f);
    EXPECT_NEAR(height(far), 1.0f, 1e-3f);
    // About 2.8 m from the door on the ground and facing away: nearness alone must hold an opened
    // door down.
    stand_at({6.0f, 0.0f, -13.0f}, 180.0f);
    engine.run_for(0.5);
    EXPECT_NEAR(height(near), -5.0f, 1e-3f) << "within 5 m it stays open";
    step_away();
    engine.run_for(1.2);
    EXPECT_NEAR(height(near), 1.0f, 1e-3f);
}

TEST_F(EscapeSwitchesTest, TheBreakRoomDoorSwingsItsOwnWayOnceAKeyOpenedADoor) {
    struct Case {
        int level;
        float heading;
    };
    for (auto [level, heading] : {Case{3, -90.0f}, Case{13, 90.0f}}) {
        SCOPED_TRACE(level);
        play(level, {{"initaL_check_point", true},
                     {"initaL_check_pos", marker(-4, -14)},
                     {"lockedDoor", marker(0, 0, 90)}});
        engine.run_for(1.0);
        EXPECT_NEAR(heading_of("BreakRoomSwingDoor"), 0.0f, 0.5f) << "shut while every door is locked";
        // The checkpoint comes first and the locked door at the origin second; the key button is
        // pressed only when he stands beside that door.
        stand_on(*spawner().inital_checkPoint);
        stand_at({-1.2f, 0.0f, 0.0f});
        ASSERT_TRUE(press("KeyButton"));
        engine.run_for(2.0);
        EXPECT_NEAR(heading_of("BreakRoomSwingDoor"), heading, 3.0f);
    }
}

TEST_F(EscapeSwitchesTest, TheArrowLeadsToEachGoalInTurnAndHidesWhenTheInmateFalls) {
    play(5, {{"initaL_check_point", true},
             {"initaL_check_pos", marker(-4, -12)},
             {"lockedDoor", marker(0, 0, 90)},
             {"EscapeCheckPint", marker(4, 16)}});
    const glm::vec3 doorway{0.0f, 0.0f, 0.0f};
    stand_at({-4.0f, 0.0f, -18.0f});
    EXPECT_GT(arrow_toward(spawner().inital_checkPoint->transform().position()), 0.95f) << "the key first";
    stand_on(*spawner().inital_checkPoint);
    // The doorway lies at 45 degrees from here, so an arrow still pointing along the hall would
    // score about 0.7 and fail.
    stand_at({-4.0f, 0.0f, -4.0f});
    EXPECT_GT(arrow_toward(doorway), 0.9f) << "then the locked door";
    stand_at({-1.2f, 0.0f, 0.0f});
    ASSERT_TRUE(press("KeyButton"));
    // From here the way out at (4, 16) lies ahead and the doorway behind to the right. An arrow
    // aimed straight at the way out would score about -0.2, so passing proves that it leads
    // through the door first.
    stand_at({-4.0f, 0.0f, 4.0f});
    EXPECT_GT(arrow_toward(doorway), 0.9f) << "then through the open door to the way out";

    health().getHitWithDamage(1000.0f, 0);
    engine.run_frames(2);
    EXPECT_FALSE(arrow().active_self());
}

TEST_F(EscapeSwitchesTest, OnAHintTrailTheArrowLosesRedNearTheHintAndGreenFarFromIt) {
    const glm::vec3 hint{-4.0f, 0.0f, -16.0f};
    play(5, {{"PopUpDes",
              {json{{"position", {hint.x, 0, hint.z}}, {"rotation", {0, 0, 0}}, {"desc", "Look here."}}}}});
    auto& guide = *arrow().get_component<NewGuidingArrow>();
    ASSERT_TRUE(guide.enabled());
    EXPECT_NEAR(guide.startingDistance, glm::distance(hint, testing::level_start), 0.05f)
        << "measured from where the level starts him";
    // Copied before the inmate moves, so the green read near the hint can be compared with the
    // untouched colour.
    const glm::vec4 start = guide.arrowSprite->color;
    // With a fifth of the starting distance left, red is 0.2 * 2.55 = 0.51, while green keeps its
    // starting value.
    stand_at(hint + glm::vec3{0.0f, 0.0f, 0.2f * guide.startingDistance}, 0.0f);
    EXPECT_GT(arrow_toward(hint), 0.95f);
    EXPECT_NEAR(guide.arrowSprite->color.r, 0.2f * 2.55f, 0.01f) << "a fifth of the way is left";
    EXPECT_EQ(guide.arrowSprite->color.g, start.g);
    stand_at({-4.0f, 0.0f, 0.0f});
    EXPECT_EQ(guide.arrowSprite->color.g, 1.0f) << "a little beyond the start the colour saturates";
    step_away();
    EXPECT_EQ(guide.arrowSprite->color.g, 0.0f) << "past twice the starting distance";
}

}  // namespace
}  // namespace hg
