/*
 * Plays riot levels 1, 2, 3, 4, 5 and 7 by stick and button, and checks which controls, hands,
 * volumes and guards show at each stage of their lessons. A test builds a LessonPlay, steers the
 * inmate into a lesson's volume or sends the lesson a message, runs a few frames, and then reads
 * what is shown, the saved preferences and the shared values in Constants. The steps of a test
 * build on one another, since each starts from the position and lesson state the last one left, so
 * they can't be reordered freely.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PreferenceManager.h"
#include "enemies/AIController.h"
#include "engine/animation/Animator.h"
#include "player/HealthController.h"
#include "tests/tutorials/LessonPlay.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;
using Play = testing::PlayedLevel::Play;

// The riot levels' lessons as a person meets them on a fresh install.
class RiotLesson : public ::testing::Test {
protected:
    // These values live in Constants, outside any level, so they outlast the LessonPlay that
    // changed them. The gun lesson, for one, leaves EnemiesCountFiringTutorial at 100; putting
    // back 6 keeps that count out of the next test.
    ~RiotLesson() override {
        Constants::isSneakPressedFirstTime = false;
        Constants::EnableSuperMoveBtn = false;
        Constants::EnemiesCountFiringTutorial = 6;
        Constants::isSupermoveEnabled = true;
        Constants::isSuperMovePressed = false;
    }
};

// Walking on while the stick is stopped moves him no farther than he slid.
bool stands_still(testing::LessonPlay& level) {
    // The distance is flat, so a change of height doesn't count, and 0.2 leaves room for the
    // slide. With a free stick this same call walks him on for 0.6 seconds, so a check that
    // expects false also changes where he stands.
    const glm::vec3 from = level.at();
    level.push_for({0.0f, 0.0f, 1.0f}, 0.6);
    return testing::LessonPlay::flat_distance(from, level.at()) < 0.2f;
}

TEST_F(RiotLesson, TheFirstLevelTeachesWalkingSneakingAndPunchingOnItsFirstPlay) {
    testing::LessonPlay level{Mode::RIOT, 1};
    for (const char* hidden : {"SneakControls", "SuperMoveButton", "FireButtons"})
        EXPECT_FALSE(level.shown(hidden)) << hidden;
    EXPECT_TRUE(level.shown("JoystickHandAnim"));

    // Asserted rather than expected, because everything after it needs him inside the volume;
    // walk_to gives up after 5 seconds and returns false if he is still 0.5 or more away.
    ASSERT_TRUE(level.walk_to(level.spot("WalkedVolume"), 5.0));
    level.engine.run_frames(2);
    EXPECT_FALSE(level.shown("JoystickHandAnim")) << "he has walked";

    // Two seconds is an upper bound, not a distance: he walks along +z until the sneak step stops
    // him, and the rest of the push goes into a stopped stick.
    level.push_for({0.0f, 0.0f, 1.0f}, 2.0);
    EXPECT_TRUE(level.shown("SneakHandAnim"));
    EXPECT_TRUE(level.shown("StandButton")) << "the sneak button comes in";
    EXPECT_TRUE(stands_still(level)) << "the sneak step stops him";
    // The barrier has to be seen standing first, or finding it gone after the sneak would prove
    // nothing.
    ASSERT_TRUE(level.shown("SneakBarrier"));

    ASSERT_TRUE(level.press("StandButton"));
    EXPECT_EQ(Constants::isSneakMode, 1);
    EXPECT_FALSE(level.shown("SneakHandAnim"));
    EXPECT_FALSE(level.shown("SneakBarrier")) << "sneaking, he may pass";
    ASSERT_TRUE(level.walk_to(level.spot("PunchVolume"), 6.0, 0.8f)) << "the sneak gave him the stick back";

    // From up to 0.8 short of the volume's position, this push carries him on into the punch step.
    level.push_for({0.0f, 0.0f, 1.0f}, 0.5);
    EXPECT_TRUE(level.shown("HandAttakAnim"));
    EXPECT_FALSE(level.shown("SneakControls")) << "the punch step takes the sneak button away";
    EXPECT_TRUE(stands_still(level)) << "the punch step stops him";
    ASSERT_TRUE(level.press("PunchButton"));
    EXPECT_FALSE(level.shown("HandAttakAnim"));
    EXPECT_TRUE(level.shown("SneakControls"));
    level.engine.run_for(1.0);
    EXPECT_FALSE(stands_still(level)) << "the punch gave him the stick back";
}

TEST_F(RiotLesson, AFirstLevelPlayedAgainHasNoLessonButItsPracticeGuard) {
    testing::LessonPlay level{Mode::RIOT, 1, Play::again};
    for (const char* shown : {"StandButton", "FireButtons", "PunchButton"})
        EXPECT_TRUE(level.shown(shown)) << shown;
    for (const char* lesson :
         {"JoystickHandAnim", "WalkedVolume", "SneakVolume", "SneakBarrier", "PunchVolume"})
        EXPECT_FALSE(level.shown(lesson)) << lesson;
    EXPECT_FALSE(level.shown("SuperMoveButton")) << "never on the first level";
    // Counts only guards whose AIController is enabled. The component is used without a null
    // check, so each object with the enemy tag must carry one.
    int guards = 0;
    for (auto* guard : level.engine.find_all_with_tag(Constants::BRASK_TAG_ENEMY))
        if (guard->get_component<AIController>()->enabled()) ++guards;
    EXPECT_EQ(guards, 4) << "the level's three and the practice guard";
}

// Plays the second level twice, first with its lesson and then as a replay. The inner block
// destroys the first level before the second is built, so the two never exist side by side.
TEST_F(RiotLesson, TheSecondLevelsSneakLessonReturnsTheFistsAtTheFirstSneakAndNotAgain) {
    {
        testing::LessonPlay level{Mode::RIOT, 2, Play::first};
        EXPECT_FALSE(level.shown("PunchButton"));
        EXPECT_FALSE(level.shown("KickButton"));
        EXPECT_TRUE(level.shown("SneakHandAnim")) << "standing, he is shown the sneak";
        level.push_for({0.0f, 0.0f, 1.0f}, 2.0);
        EXPECT_TRUE(stands_still(level)) << "the lesson stops him";
        ASSERT_TRUE(level.press("StandButton"));
        level.engine.run_frames(2);
        EXPECT_TRUE(level.shown("PunchButton"));
        EXPECT_TRUE(level.shown("KickButton"));
        EXPECT_FALSE(level.shown("SneakHandAnim"));
        EXPECT_FALSE(stands_still(level)) << "the sneak gave him the stick back";
        EXPECT_EQ(PreferenceManager::getTutorial2Key(), 1);
    }
    testing::LessonPlay again{Mode::RIOT, 2, Play::again};
    EXPECT_TRUE(again.shown("PunchButton"));
    EXPECT_TRUE(again.shown("KickButton"));
    EXPECT_FALSE(again.shown("SneakHandAnim"));
    EXPECT_FALSE(again.shown("SneakLessonVolume"));
}

// The super move button is hidden until the fourth level's alert zone brings it in; from then on
// it is on offer, and its press is the super move.
TEST_F(RiotLesson, TheSuperMoveComesInWithItsLessonAndStaysReachable) {
    {
        // First half: the lesson itself, from the hidden button to the press that ends it.
        // Entering the alert zone takes the other buttons away, so the super move is the one blow
        // left to press, and that press brings them back.
        testing::LessonPlay level{Mode::RIOT, 4};
        EXPECT_FALSE(level.shown("SuperMoveButton"));
        ASSERT_TRUE(level.shown("SuperMoveGuards"));
        ASSERT_TRUE(level.walk_to(level.spot("SuperMoveAlertZone"), 8.0, 0.6f));
        level.engine.run_frames(2);
        for (const char* hidden : {"PunchButton", "KickButton", "SneakControls", "SuperMoveBarrier"})
            EXPECT_FALSE(level.shown(hidden)) << hidden;
        EXPECT_TRUE(level.shown("SuperMoveHandAnim"));
        EXPECT_EQ(PreferenceManager::getSuperMoveTutorial(), 1);
        ASSERT_TRUE(level.press("SuperMoveButton"));
        EXPECT_EQ(level.controller().playerAnim->get_integer("AttackType"), 3);
        EXPECT_FALSE(level.shown("SuperMoveHandAnim"));
        for (const char* back : {"PunchButton", "KickButton", "SneakControls"})
            EXPECT_TRUE(level.shown(back)) << back;
    }
    // Second half: with the lesson's preference set, the button must be there from the start, both
    // on the lesson's own level and on the one after it. AttackType 3 is the value the lesson's
    // own press gave above.
    for (const int later : {4, 5}) {
        // The super move is ready at the start of a level, as after leaving the last one.
        Constants::isSupermoveEnabled = true;
        testing::LessonPlay level{Mode::RIOT, later, Play::again,
                                  [] { PreferenceManager::SetSuperMoveTutorial(); }};
        EXPECT_FALSE(level.shown("SuperMoveGuards")) << later;
        ASSERT_TRUE(level.press("SuperMoveButton")) << later;
        EXPECT_EQ(level.controller().playerAnim->get_integer("AttackType"), 3) << later;
    }
}

// Checks the rule in EnableAttackingButtonsEpisode2: punch and kick show in all five cases, while
// the super move needs its lesson done and a level other than the first. So level 1 with the
// lesson done expects false, level 3 with it done expects true, and level 3 with only a weapon
// expects false.
TEST_F(RiotLesson, TheAttackButtonsOfTheRiotLevels) {
    struct Case {
        int level;
        bool super_move_lesson_done, weapon, super_move_shown;
    };
    for (const auto& [riot_level, lesson_done, weapon, super_shown] : {Case{1, true, true, false},
                                                                       {3, false, false, false},
                                                                       {3, true, false, true},
                                                                       {3, false, true, false},
                                                                       {7, true, true, true}}) {
        testing::LessonPlay level{Mode::RIOT, riot_level, Play::again, [&] {
                                      if (lesson_done) PreferenceManager::SetSuperMoveTutorial();
                                      if (weapon) PreferenceManager::SetWeaponEquipped();
                                  }};
        const std::string name = "level " + std::to_string(riot_level);
        EXPECT_TRUE(level.shown("PunchButton")) << name;
        EXPECT_TRUE(level.shown("KickButton")) << name;
        EXPECT_EQ(level.shown("SuperMoveButton"), super_shown) << name << " lesson done " << lesson_done;
    }
}

// The seventh level's gun lesson counts the guards shot down; its lock on the controls is the one
// the escape objects take.
TEST_F(RiotLesson, TheGunLessonEndsAtItsCountAndGivesTheControlsBack) {
    testing::LessonPlay level{Mode::RIOT, 7};
    ASSERT_TRUE(level.shown("FiringLessonGuards"));
    engine::SceneObject& lock = *level.engine.find("FiringTutorial");
    // The text must match the name FiringTutorialIntroduction registers in awake(), letter for
    // letter.
    ASSERT_TRUE(lock.send_message("disabelButtons"));
    level.engine.run_frames(2);
    for (const char* hidden : {"PunchButton", "KickButton", "SneakControls", "SuperMoveButton"})
        EXPECT_FALSE(level.shown(hidden)) << hidden;
    EXPECT_TRUE(stands_still(level));

    // Read before the shooting, because the lesson overwrites the counter with 100 as soon as it
    // finds it at zero or below.
    const int count = Constants::EnemiesCountFiringTutorial;
    std::vector<engine::SceneObject*> guards;
    // Takes only guards without a parent, which leaves out those grouped under another object. The
    // lesson's own guards are thus left standing, as the check on FiringLessonGuards further down
    // needs.
    for (auto* guard : level.engine.find_all_with_tag(Constants::BRASK_TAG_ENEMY))
        if (!guard->parent() && guard->get_component<AIController>()->enabled()) guards.push_back(guard);
    ASSERT_GE(guards.size(), static_cast<std::size_t>(count));
    // No frame runs between the hits, so the lesson's update() first looks at the counter after
    // all of them have landed.
    for (int shot = 0; shot < count; ++shot)
        guards[shot]->get_component<HealthController>()->getHitWithDamage(100.0f, 0);
    // Within these frames update() saves the preference and sets the counter to 100, but the
    // controls are still locked: it only schedules their return.
    level.engine.run_frames(2);
    EXPECT_EQ(PreferenceManager::getFiringTutorial(), 1);
    EXPECT_EQ(Constants::EnemiesCountFiringTutorial, 100);
    // Just past the lesson's end_delay of 2.0 seconds, after which DisableTutorial() enables the
    // stick and shows the buttons.
    level.engine.run_for(2.1);
    for (const char* back : {"PunchButton", "KickButton", "SneakControls"})
        EXPECT_TRUE(level.shown(back)) << back;
    EXPECT_FALSE(level.shown("SuperMoveButton")) << "its own lesson is not done";
    EXPECT_TRUE(level.shown("FiringLessonGuards")) << "standing lesson guards stay to be beaten";
    EXPECT_FALSE(stands_still(level));
}

}  // namespace
}  // namespace hg
