/*
 * Plays the opening levels of the ESCAPE mode through LessonPlay and checks which hands, hints and
 * fist buttons show as the lessons go on. The walking tests head for one far point and look for a
 * condition on the way, while the camera tests take the tutorialScripts component from its tagged
 * object and drive it directly. Progress is read from PreferenceManager, which also decides
 * whether a lesson counts as done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/PreferenceManager.h"
#include "enemies/EnemyPetrol.h"
#include "engine/ui/Button.h"
#include "player/CameraFollow.h"
#include "tests/tutorials/LessonPlay.h"
#include "tutorials/EnemyTutorial.h"
#include "tutorials/WalkMovementTutorial.h"
#include "tutorials/tutorialScripts.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;
using Play = testing::PlayedLevel::Play;

// Out of the start, far beyond the lessons' volumes around it.
const glm::vec3 way_out{-4.0f, 0.0f, -14.0f};

// Being shown and being pressable are separate: a locked fist is on screen with its interactable
// flag off. The control has to exist in the scene, since the lookup is used as it comes.
bool pressable(testing::LessonPlay& level, const char* control) {
    return level.engine.find(control)->get_component<engine::Button>()->interactable;
}

float local_y(testing::LessonPlay& level, const char* object) {
    return level.engine.find(object)->transform().local_position.y;
}

TEST(EscapeLesson, TheFirstLevelTeachesWalkingAndLocksTheFistsUntilItIsDone) {
    testing::LessonPlay level{Mode::ESCAPE, 1};
    EXPECT_TRUE(level.shown("StraightHandanim"));
    EXPECT_FALSE(level.shown("RightHandAnim"));
    for (const char* fist : {"PunchButton", "KickButton"}) {
        EXPECT_TRUE(level.shown(fist)) << fist;
        EXPECT_FALSE(pressable(level, fist)) << fist;
    }
    // The result of the press is not asserted, because what matters is that no attack follows from
    // it.
    level.press("PunchButton");
    EXPECT_FALSE(level.controller().isAttacking) << "a locked fist does not punch";

    // Both walks aim at the same point; the condition tells the steps apart, first the turning
    // hand and then the stored lesson.
    ASSERT_TRUE(level.walk_to(way_out, 10.0, 0.5f, [&] { return level.shown("RightHandAnim"); }));
    EXPECT_FALSE(level.shown("StraightHandanim")) << "the turning hand takes over";
    ASSERT_TRUE(
        level.walk_to(way_out, 10.0, 0.5f, [] { return PreferenceManager::getWalkMovementTutorial() == 1; }));
    // The walk ends on the stored preference; the hand and the fists are checked two frames after
    // that.
    level.engine.run_frames(2);
    EXPECT_FALSE(level.shown("RightHandAnim"));
    for (const char* fist : {"PunchButton", "KickButton"}) EXPECT_TRUE(pressable(level, fist)) << fist;
}

TEST(EscapeLesson, TheSecondLevelTeachesSneakThenBringsInPunchAndKick) {
    testing::LessonPlay level{Mode::ESCAPE, 2};
    EXPECT_FALSE(level.shown("PunchButton"));
    EXPECT_FALSE(level.shown("KickButton"));
    EXPECT_TRUE(level.shown("HandAnimCrouch"));
    const glm::vec3 from = level.at();
    // The stick is pushed for 0.6 seconds before the sneak button is pressed, and he may drift
    // less than 0.2 in that time.
    level.push_for({1.0f, 0.0f, 0.0f}, 0.6);
    EXPECT_LT(testing::LessonPlay::flat_distance(from, level.at()), 0.2f) << "he stands until he sneaks";

    ASSERT_TRUE(level.press("StandButton"));
    EXPECT_EQ(Constants::isSneakMode, 1);
    ASSERT_TRUE(level.walk_to(way_out, 10.0, 0.5f, [&] { return level.shown("PunchButton"); }))
        << "the sneak gave him the stick back";
    EXPECT_TRUE(level.shown("PunchHandANim"));
    EXPECT_FALSE(level.shown("KickButton"));
    // Punch comes in before kick: the kick button is still hidden when the punch hand shows, and
    // the punch lesson is stored by the time the kick appears.
    ASSERT_TRUE(level.walk_to(way_out, 10.0, 0.5f, [&] { return level.shown("KickButton"); }));
    EXPECT_TRUE(level.shown("kickanim"));
    EXPECT_EQ(PreferenceManager::getHitPunchTutorial(), 1);
    ASSERT_TRUE(level.press("KickButton"));
    EXPECT_FALSE(level.shown("kickanim")) << "a hand goes once its control is pressed";
}

TEST(EscapeLesson, ALevelPlayedAgainHasNoLesson) {
    for (const int played : {1, 2}) {
        // Play::again is what sets this apart from the lesson tests: the same two levels now start
        // with both fists shown and pressable.
        testing::LessonPlay level{Mode::ESCAPE, played, Play::again};
        const std::string name = "level " + std::to_string(played);
        for (const char* hand :
             {"StraightHandanim", "RightHandAnim", "HandAnimCrouch", "PunchHandANim", "kickanim"})
            EXPECT_FALSE(level.shown(hand)) << name << ": " << hand;
        for (const char* fist : {"PunchButton", "KickButton"}) {
            EXPECT_TRUE(level.shown(fist)) << name << ": " << fist;
            EXPECT_TRUE(pressable(level, fist)) << name << ": " << fist;
        }
        // The punch has to land as an attack here, the opposite of the locked fist in a first play
        // of level 1.
        ASSERT_TRUE(level.press("PunchButton")) << name;
        EXPECT_TRUE(level.controller().isAttacking) << name;
    }
}

// A hand strokes half a second toward its lesson's coordinate and back, on real time.
TEST(EscapeLesson, TheHandsStrokeOnInAPausedGame) {
    testing::LessonPlay level{Mode::ESCAPE, 1};
    Methods::pauseGame();
    float lowest = local_y(level, "StraightHandanim");
    float highest = lowest;
    // Sixty frames cover about one second, which is one stroke of half a second out and half a
    // second back, so the lowest and highest points are both met.
    for (int frame = 0; frame < 60; ++frame) {
        level.engine.run_frames(1);
        lowest = std::min(lowest, local_y(level, "StraightHandanim"));
        highest = std::max(highest, local_y(level, "StraightHandanim"));
    }
    EXPECT_NEAR(highest, WalkMovementTutorial::straight_hand_y, 2.0f);
    // The top alone would also fit a hand standing still at its goal, so the distance covered is
    // checked as well.
    EXPECT_GT(highest - lowest, 50.0f) << "a whole stroke in a second of the paused game";
    // The time scale must still be 0 at the end, or the stroke would not prove that it runs on
    // real time.
    EXPECT_EQ(level.engine.time().time_scale(), 0.0f);
}

// Closing a camera hint enables what waits on the object tagged "CameraTutorial".
TEST(EscapeLesson, TheCameraLessonWaitsForItsHintAndHoldsTheFirstGuardUntilItIsDone) {
    // At riot level 1 the camera lesson ends up stored and the guard is let go; at riot level 2
    // neither happens.
    struct Case {
        int riot_level;
        bool lesson_stored;
    };
    for (const auto& [riot_level, stored] : {Case{1, true}, {2, false}}) {
        testing::LessonPlay level{Mode::ESCAPE, 1, Play::first,
                                  [riot_level] { PreferenceManager::setRiotLevel(riot_level); }};
        engine::SceneObject& holder = *level.engine.find_with_tag(tutorialScripts::object_tag);
        auto& lesson = *holder.get_component<tutorialScripts>();
        // The lesson has to start disabled, or the loop below would not be what sets it off.
        ASSERT_FALSE(lesson.enabled());
        ASSERT_TRUE(lesson.CameraMovement && lesson.Camera);
        // Does by hand what closing the hint does: it enables the components on the tagged object
        // together, the lesson and the guard's hold among them.
        for (const auto& component : holder.components()) component->set_enabled(true);
        level.engine.run_for(1.2);
        EXPECT_EQ(PreferenceManager::getCameraTutorial() == 1, stored) << riot_level;
        EXPECT_TRUE(lesson.CameraMovement->enabled()) << riot_level;
        auto& hold = *holder.get_component<EnemyTutorial>();
        ASSERT_TRUE(hold.obj) << riot_level;
        // The guard's EnemyPetrol is the part held back, so its enabled state has to match whether
        // the lesson was stored.
        EXPECT_EQ(hold.obj->get_component<EnemyPetrol>()->enabled(), stored) << riot_level;
    }
}

TEST(EscapeLesson, TheCameraHintsShowUntilTheCameraHasTurned) {
    testing::LessonPlay level{Mode::ESCAPE, 1};
    auto& lesson = *level.engine.find_with_tag(tutorialScripts::object_tag)->get_component<tutorialScripts>();
    lesson.set_enabled(true);
    struct Case {
        const char* routine;
        const char* hint;
        float turned_y;
    };
    // The two turns mirror each other: the left hint waits for a negative y in the camera's
    // rotation and the right hint for a positive one.
    for (const auto& [routine, hint, turned_y] : {Case{"FirstRotation", "CameraTurnLeftHint", -0.4f},
                                                  {"SecondRotation", "CameraTurnRightHint", 0.4f}}) {
        // Starting the routine by name lets each turn be tested by itself.
        lesson.start_routine(std::string_view{routine});
        level.engine.run_for(1.2);
        EXPECT_TRUE(level.shown(hint)) << routine;
        EXPECT_TRUE(level.shown("CameraLessonMessage")) << routine;
        // The quaternion takes w first, so this is a turn about the y axis: 0.9 and 0.4 give about
        // 48 degrees, to one side or the other by the sign. It is normalized because 0.9 and 0.4
        // alone do not make a unit length.
        lesson.Camera->transform().local_rotation = glm::normalize(glm::quat{0.9f, 0.0f, turned_y, 0.0f});
        // Three frames are allowed for the lesson to notice the turn and take down both the hint
        // and its message.
        level.engine.run_frames(3);
        EXPECT_FALSE(level.shown(hint)) << routine;
        EXPECT_FALSE(level.shown("CameraLessonMessage")) << routine;
    }
}

}  // namespace
}  // namespace hg
