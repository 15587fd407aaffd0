/*
 * Runs guards through the engine a few frames at a time and checks how they chase, pick a target,
 * swing, shoot and dodge. The chase tests place a bare target first and then make an enabled guard
 * with fixed thresholds. The attack loop tests use no target at all: they switch chasing off and
 * raise the attack flag by hand, so that the loop is seen alone. Results are read from the guard's
 * public flags and its animator parameters. Tests that go through a table end each case with
 * clear(), because a leftover target or guard would take part in the next one.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/anim/GuardAnimator.h"
#include "enemies/EnemyPetrol.h"
#include "engine/navigation/NavMeshAgent.h"
#include "player/FireController.h"
#include "tests/enemies/GuardScene.h"

namespace hg {
namespace {

namespace anim_state = content::guard_anim;

// One guard at the origin facing +z with a bare target straight ahead; nothing moves before the
// first chase step, so the distances are exact.
class GuardChaseTest : public GuardScene {
protected:
    // The thresholds lie 1 m apart, so a distance such as 3.5 falls into one band only: past
    // sneaking, still inside running. Chasing itself is not switched on here, because the plain
    // templates already come with isNeedToChase set.
    engine::SceneObject& chasing_guard(int prefab = punch) {
        auto& made = guard(prefab);
        AIController& brain = ai(made);
        brain.AttackThreshold = 2.0f;
        brain.SneakThreshHold = 3.0f;
        brain.runThreshold = 4.0f;
        brain.isEnabled = true;
        return made;
    }
};

TEST_F(GuardChaseTest, TheFarSideOfEveryThresholdIsStrictlyGreater) {
    struct Case {
        float distance;
        bool attacks, alerted, sneaks;
        float translate;
    };
    // A distance equal to a threshold still counts as near: at 2.0 the guard attacks and at 4.0 it
    // is still alerted, while 2.5 and 4.5 are past those limits. The first entry has to spell out
    // Case, since the list takes its element type from it.
    for (auto [distance, attacks, alerted, sneaks, translate] : {Case{2.0f, true, true, true, 0.0f},
                                                                 {2.5f, false, true, true, 1.0f},
                                                                 {3.0f, false, true, true, 1.0f},
                                                                 {3.5f, false, true, false, 1.0f},
                                                                 {4.0f, false, true, false, 1.0f},
                                                                 {4.5f, false, false, false, 0.0f}}) {
        target({0.0f, 0.0f, distance});
        auto& made = chasing_guard();
        // Starting from 0.5 proves that the step wrote the value, as the expected results are only
        // 0 and 1.
        anim(made).set_float("Translate", 0.5f);
        engine.run_frames(1);
        EXPECT_EQ(ai(made).isAttacking, attacks) << distance;
        EXPECT_EQ(ai(made).isAlert, alerted) << distance;
        EXPECT_EQ(anim(made).get_bool("SneakMode"), sneaks) << distance;
        EXPECT_EQ(anim(made).get_float("Translate"), translate) << distance;
        // Without this the next case would have two objects with the player tag at different
        // distances.
        clear();
    }
}

TEST_F(GuardChaseTest, AnAlertedGuardChasesAcrossAnyDistance) {
    // At 3 m the target is inside the run threshold of 4, so one frame is enough to alert the
    // guard. It is then moved to 20 m, where a guard not yet alerted would ignore it.
    auto& inmate = target({0.0f, 0.0f, 3.0f});
    auto& made = chasing_guard();
    engine.run_frames(1);
    ASSERT_TRUE(ai(made).isAlert);
    inmate.transform().set_position({0.0f, 0.0f, 20.0f});
    engine.run_for(2.0);
    EXPECT_TRUE(ai(made).isAlert);
    EXPECT_GT(made.transform().position().z, 5.0f) << "it ran after the target";
    EXPECT_EQ(anim(made).get_float("Translate"), 1.0f);
    EXPECT_FALSE(anim(made).get_bool("SneakMode"));
    EXPECT_EQ(made.get_component<engine::NavMeshAgent>()->speed, AIController::far_speed);
}

TEST_F(GuardChaseTest, AGuardThatWasNeverAlertedWalksHomeAndStandsThere) {
    target({0.0f, 0.0f, 8.0f});
    auto& made = chasing_guard();
    engine.run_frames(2);
    // The warp leaves the guard about 4.2 m from home and 11.4 m from the target. The target is
    // beyond the run threshold of 4 from both places, so the only reason to move is the way home.
    made.get_component<engine::NavMeshAgent>()->warp({3.0f, 0.0f, -3.0f});
    engine.run_for(4.0);
    EXPECT_FALSE(ai(made).isAlert);
    EXPECT_LT(glm::length(made.transform().position()), ai(made).AttackThreshold);
    EXPECT_EQ(anim(made).get_float("Translate"), 0.0f);
    EXPECT_FALSE(anim(made).get_bool("Attacking"));
}

TEST_F(GuardChaseTest, AtGameOverTheFrozenGuardStopsAttackingAndWalksHome) {
    auto& inmate = target({0.0f, 0.0f, 1.5f});
    auto& made = chasing_guard();
    engine.run_for(1.0);
    ASSERT_TRUE(ai(made).isAttacking);
    // The target goes to z = 10 and the guard to z = 6, so home lies 6 m behind the guard. Ending
    // near the origin therefore cannot be mistaken for a chase.
    inmate.transform().set_position({0.0f, 0.0f, 10.0f});
    made.get_component<engine::NavMeshAgent>()->warp({0.0f, 0.0f, 6.0f});
    // The freeze comes first, so all the frames after these calls run with the guard suspended.
    // The checks then show what the two calls leave behind: no attack, and a walk that still goes
    // on.
    ai(made).hudOverride = true;
    ai(made).OnAttackEnd();
    ai(made).MoveToDefaultLocation();
    engine.run_for(5.0);
    EXPECT_FALSE(ai(made).isAttacking);
    EXPECT_LT(glm::length(made.transform().position()), 1.5f) << "home, short by its stopping distance";
}

TEST_F(GuardChaseTest, ReTargetingTakesTheCloserOneAndATieGoesToThePrimaryTarget) {
    const std::string partner = "Partner";
    struct Case {
        float inmate_distance;
        bool picks_inmate;
    };
    // The partner stands 3 m away in each case, so 2.5 makes the inmate closer, 3.0 is the tie and
    // 3.5 makes him farther.
    for (auto [inmate_distance, picks_inmate] : {Case{2.5f, true}, {3.0f, false}, {3.5f, false}}) {
        auto& inmate = target({0.0f, 0.0f, inmate_distance});
        auto& primary = target({3.0f, 0.0f, 0.0f}, partner);
        auto& made = chasing_guard();
        ai(made).PrimaryTarget_Tag = partner;
        // With chasing off the guard stays at the origin and the distances stay exact, yet the one
        // frame still has to choose a target.
        ai(made).isNeedToChase = false;
        engine.run_frames(1);
        EXPECT_EQ(ai(made).player.get(), picks_inmate ? &inmate : &primary) << inmate_distance;
        // The tag must change together with the pointer, or the two would name different targets.
        EXPECT_EQ(ai(made).Target_Tag, picks_inmate ? Constants::BRASK_TAG_PLAYER : partner)
            << inmate_distance;
        clear();
    }
}

// The attack loop runs on its own once the guard is in attack mode; nothing chases here.
class AttackLoopTest : public GuardScene {
protected:
    // There is no target to come close to, so attack mode is set by hand before the first frame.
    // The caller decides how many frames the loop then gets.
    engine::SceneObject& attacking_guard(int prefab) {
        auto& made = guard(prefab);
        ai(made).isNeedToChase = false;
        ai(made).isAttacking = true;
        return made;
    }
};

TEST_F(AttackLoopTest, EachStyleFiresItsOwnTriggers) {
    struct Case {
        int prefab;
        std::set<std::string> states;
        bool fires;
    };
    using namespace anim_state;
    // The sets are compared for equality, so a missing swing fails as well as one of another
    // style. The random guard has to show all three melee states within the 720 frames; the fixed
    // seed of the scene's engine keeps its choices repeatable.
    for (const auto& [prefab, states, fires] : {Case{punch, {Punch}, false},
                                                {stick, {BatonSwing}, false},
                                                {taser, {Taser}, false},
                                                {random, {Taser, Punch, BatonSwing}, false},
                                                {gun, {Shoot}, true}}) {
        auto& made = attacking_guard(prefab);
        std::set<std::string> seen;
        bool fired = false;
        for (int frame = 0; frame < 12 * 60; ++frame) {
            engine.run_frames(1);
            const std::string& now = anim(made).state();
            // Only attack states are collected, as the animator also passes through others between
            // two swings.
            if (now == Taser || now == Punch || now == BatonSwing || now == Shoot) seen.insert(now);
            // Latched, because isFiring falls again when a burst ends.
            fired = fired || ai(made).isFiring;
        }
        EXPECT_EQ(seen, states) << prefab;
        EXPECT_EQ(fired, fires) << prefab;
        EXPECT_TRUE(anim(made).get_bool("Attacking")) << prefab;
        clear();
    }
}

// A suspended guard (a hit reaction, game over) still swings; a dead one or a stopped loop not.
TEST_F(AttackLoopTest, OnlyDeathOrAStoppedLoopEndsTheAttacks) {
    enum class Then { dies, loop_stopped, suspended };
    struct Case {
        Then then;
        bool attacks;
    };
    for (auto [then, attacks] :
         {Case{Then::dies, false}, {Then::loop_stopped, false}, {Then::suspended, true}}) {
        auto& made = attacking_guard(punch);
        engine.run_frames(3);
        if (then == Then::dies) ai(made).isDead = true;
        if (then == Then::loop_stopped) ai(made).stopRandomAttack();
        if (then == Then::suspended) ai(made).hudOverride = true;
        // This second is not watched: a punch begun before the change may still be playing, and it
        // must not count as a new attack.
        engine.run_for(1.0);
        bool attacked = false;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            engine.run_frames(1);
            attacked = attacked || anim(made).is_in_state(anim_state::Punch);
        }
        EXPECT_EQ(attacked, attacks) << static_cast<int>(then);
        clear();
    }
}

// Both attack loops of a fresh gun guard start a burst within its first two frames; then it
// leaves attack mode, so exactly one burst plays.
TEST_F(AttackLoopTest, AGunBurstLasts1_5SecondsItsShotsTrailBy0_2AndTheGunNeverRunsDry) {
    auto& made = attacking_guard(gun);
    FireController& gun_fire = *ai(made).fireController;
    // A single round makes the burst pass zero early, which shows that an empty gun does not stop
    // it.
    gun_fire.ammoCount = 1.0f;
    engine.run_frames(2);
    ai(made).isAttacking = false;
    ASSERT_TRUE(ai(made).isFiring);
    // The waits add up to 0.15, 1.40 and 1.55 s after the burst is known to run: before the first
    // shot at 0.2, just before the end at 1.5 and just after it.
    engine.run_for(0.15);
    EXPECT_EQ(gun_fire.ammoCount, 1.0f) << "no shot before the lag";
    engine.run_for(1.25);
    EXPECT_TRUE(ai(made).isFiring);
    EXPECT_FALSE(anim(made).get_bool("SneakMode"));
    engine.run_for(0.15);
    EXPECT_FALSE(ai(made).isFiring);
    EXPECT_TRUE(anim(made).get_bool("SneakMode"));
    const float left = gun_fire.ammoCount;
    EXPECT_LT(left, 0.0f) << "it went on firing past zero";
    // Shots trail the burst by 0.2 s, so a full second would reveal any that were still to come.
    engine.run_for(1.0);
    EXPECT_EQ(gun_fire.ammoCount, left) << "the trailing steps fire nothing once the burst is over";
}

TEST_F(GuardChaseTest, ASmartGuardDodgesOnlyWhileTheSwingIsLiveAndAtMostOncePerSecond) {
    struct Case {
        int prefab;
        bool swing, dodges;
    };
    // The id smart + punch is 5 + 0 = 5, the smart guard with the punch style. The other two cases
    // each take away one condition, the live swing or the smartness.
    for (auto [prefab, swing, dodges] :
         {Case{smart + punch, true, true}, {smart + punch, false, false}, {punch, true, false}}) {
        target({0.0f, 0.0f, 1.5f});
        auto& made = chasing_guard(prefab);
        Constants::isAttackStart = swing;
        std::vector<double> dodged_at;
        bool body_off_in_dodge = false;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            // isDadge is true while a dodge is allowed. Reading it before and after the frame
            // catches the moment it drops, which is taken as the start of a dodge.
            const bool ready = ai(made).isDadge;
            engine.run_frames(1);
            if (ready && !ai(made).isDadge) dodged_at.push_back(engine.time().time());
            // Only the middle of the animation is examined, since the collider may still be on at
            // its start and back on near its end.
            if (anim(made).is_in_state(anim_state::Dodge) && anim(made).normalized_time() > 0.3 &&
                anim(made).normalized_time() < 0.9)
                body_off_in_dodge =
                    body_off_in_dodge || !made.get_component<engine::CapsuleCollider>()->enabled();
        }
        EXPECT_EQ(!dodged_at.empty(), dodges) << prefab << " " << swing;
        // Starting at 1 compares each dodge with the one before it and does nothing for fewer than
        // two. The small tolerance absorbs rounding when the times are subtracted.
        for (std::size_t i = 1; i < dodged_at.size(); ++i)
            EXPECT_GE(dodged_at[i] - dodged_at[i - 1], AIController::dodge_lock_seconds - 1e-6);
        EXPECT_EQ(body_off_in_dodge, dodges);
        // The swing ends before the wait, so no new dodge can begin and the last one has time to
        // hand the collider back.
        Constants::isAttackStart = false;
        engine.run_for(1.5);
        EXPECT_TRUE(made.get_component<engine::CapsuleCollider>()->enabled())
            << "the dodge gave the body back";
        EXPECT_FALSE(anim(made).apply_root_motion);
        clear();
    }
}

}  // namespace
}  // namespace hg
