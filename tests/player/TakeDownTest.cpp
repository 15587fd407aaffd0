/*
 * Plays a riot level through its own HUD buttons and checks the take-down: sneaking up, paying in
 * the dialog, the kill, and the return of the controls. The helpers form a sequence that has to be
 * kept: sneak, then step behind a guard so that his zone notices, then take down, then let the
 * kill play out before the next action. Coins, the sneak mode and the kill count are static state
 * outside the scene, so the tests set the coins they need themselves. Guards are held through
 * Refs, which turn false when a guard is removed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "enemies/AIController.h"
#include "enemies/KillBonusManager.h"
#include "engine/animation/Animator.h"
#include "player/HealthController.h"
#include "tests/hud/PlayedLevel.h"

namespace hg {
namespace {

// The first riot level as shipped, played again: three guards and the practice guard, each with the
// take-down zone on his back.
class TakeDownTest : public ::testing::Test, public testing::PlayedLevel {
protected:
    TakeDownTest() : PlayedLevel(Constants::GAME_MODE::RIOT, 1, Play::again) {}

    // The level's own guards first, then the police men who set off later.
    std::vector<engine::Ref<engine::SceneObject>> guards() const {
        // A new list on each call, so guards already removed are missing from it and front() is
        // the next one alive. Calling front() needs at least one guard left.
        std::vector<engine::Ref<engine::SceneObject>> found;
        for (auto* guard : engine.find_all_with_tag(Constants::BRASK_TAG_ENEMY)) found.emplace_back(guard);
        // The stable partition moves guards whose AI is enabled to the front and keeps the order
        // within both groups.
        std::stable_partition(found.begin(), found.end(), [](const engine::Ref<engine::SceneObject>& guard) {
            return guard->get_component<AIController>()->enabled();
        });
        return found;
    }

    KillBonusManager& kill_bonuses() const { return *engine.find_object_of_type<KillBonusManager>(); }

    // Sneaking, with the toggle's cooldown over.
    void sneak() {
        // The button is named after the current stance: pressing StandButton while upright starts
        // the sneaking. A failed ASSERT in a helper leaves only the helper, and the test goes on.
        ASSERT_TRUE(press("StandButton"));
        engine.run_for(Controller3DExample::click_cooldown + 0.05);
        ASSERT_EQ(Constants::isSneakMode, 1);
    }

    // Behind the guard, facing his back, and a physics step for his zone to notice.
    void step_behind(engine::SceneObject& guard, float distance = 0.7f) {
        // For a guard at the origin facing +z, a distance of 0.7 puts the inmate at z = -0.7.
        // Sharing the guard's rotation makes him face the guard's back.
        const glm::vec3 back = -guard.transform().forward();
        inmate().transform().set_position(guard.transform().position() + back * distance);
        inmate().transform().set_rotation(guard.transform().rotation());
        engine.run_frames(3);
    }

    // TAKE DOWN, then BUY in the dialog it opens, and the kill's time to start.
    void take_down() {
        ASSERT_TRUE(press("SpecialSneakButton")) << "no TAKE DOWN behind the guard";
        ASSERT_TRUE(press("BuySneakButton"));
        // The kill begins only after the delay; the extra 0.1 s makes sure it has happened when
        // the caller checks.
        engine.run_for(Controller3DExample::sneak_attack_delay + 0.1);
    }

    // Until the stand-in has played the kill out and handed the controls back.
    void let_the_kill_play_out() { engine.run_for(3.0); }
};

TEST_F(TakeDownTest, BehindAnUnawareGuardTheTakeDownPlaysKillsHimAndCountsTheKill) {
    ASSERT_TRUE(controller().DummyEnemy1 && controller().SpecialSneakCamera) << "no stand-in or close camera";
    // Starting with two coins shows that exactly one is taken, which leaves 1.
    PreferenceManager::setPlayerCoins(2);
    sneak();
    // Copies the Ref out of the temporary list, so it still tells whether the guard exists after
    // the list is gone.
    const auto guard = guards().front();
    step_behind(*guard);
    EXPECT_FALSE(guard->get_component<AIController>()->isAlert) << "the guard heard the inmate";
    take_down();

    EXPECT_FALSE(guard) << "the guard is still there";
    // The kill is counted in two places, the level's bonus manager and a static total, and both
    // must move.
    EXPECT_EQ(kill_bonuses().enemiesKilled, 1);
    EXPECT_EQ(Constants::NumberOfEnemyKilled, 1);
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), 1);
    EXPECT_TRUE(controller().DummyEnemy1->active_self()) << "the stand-in plays the kill";
    EXPECT_TRUE(controller().SpecialSneakCamera->active_self());
    EXPECT_FALSE(shown("HudItems"));

    let_the_kill_play_out();
    EXPECT_FALSE(controller().DummyEnemy1->active_self());
    EXPECT_FALSE(controller().SpecialSneakCamera->active_self());
    EXPECT_TRUE(shown("MainCamera"));
    EXPECT_TRUE(shown("HudItems"));
    EXPECT_FALSE(controller().isAttacking);
    EXPECT_FALSE(hud().levelOver) << "two guards are left";
}

TEST_F(TakeDownTest, AnInmateSneakingInTheZoneIsNotHeardHoweverLongHeWaits) {
    PreferenceManager::setPlayerCoins(1);
    sneak();
    // One of the level's own guards, awake from the start, not a police man still waiting.
    const auto guard = guards().front();
    ASSERT_TRUE(guard->get_component<AIController>()->enabled());
    // Both distances lie inside the zone. Waiting 2 s at each gives the guard time to hear, and
    // the button must still be offered at the end.
    for (float distance : {1.0f, 1.3f}) {
        step_behind(*guard, distance);
        engine.run_for(2.0);
        EXPECT_FALSE(guard->get_component<AIController>()->isAlert) << distance << " m behind";
        EXPECT_TRUE(shown("SpecialSneakButton")) << distance << " m behind";
    }
    take_down();
    EXPECT_FALSE(guard) << "the guard is still there";
}

TEST_F(TakeDownTest, ALevelWonByTakeDownsAloneEndsAsWon) {
    PreferenceManager::setPlayerCoins(10);
    sneak();
    // The list is taken once, before the first kill, and so includes the police men who have not
    // yet set off. Each must be killed for the level to end.
    for (const auto& guard : guards()) {
        step_behind(*guard);
        take_down();
        EXPECT_FALSE(guard) << "a guard survived his take-down";
        let_the_kill_play_out();
    }
    EXPECT_TRUE(hud().levelOver);
    EXPECT_FALSE(Constants::isGameOver) << "the level was lost";
    EXPECT_TRUE(shown("WinTitle"));
    EXPECT_FALSE(shown("HudItems")) << "the controls came back over the result panel";
}

// The answers differ in what follows: paying kills, cancelling does not, and without coins a
// second panel opens that has to be closed too. The clock stands still until the last open panel
// is gone.
TEST_F(TakeDownTest, ThePurchaseDialogStopsTheGameUntilItIsAnswered) {
    struct Case {
        const char* name;
        int coins;
        const char* answer;
        bool killed;
        const char* left_open;
    };
    const Case cases[] = {
        {"bought", 1, "BuySneakButton", true, nullptr},
        {"cancelled", 1, "CancelSneakButton", false, nullptr},
        {"no coins", 0, "BuySneakButton", false, "failPurchase"},
    };
    // Done once, as the inmate stays in sneak mode through all the rows.
    sneak();
    for (const auto& [name, coins, answer, killed, left_open] : cases) {
        PreferenceManager::setPlayerCoins(coins);
        // Asked for again in each row, because the first row removes its guard.
        const auto guard = guards().front();
        step_behind(*guard);
        ASSERT_TRUE(press("SpecialSneakButton")) << name;
        EXPECT_EQ(engine.time().time_scale(), 0.0f) << name;
        EXPECT_TRUE(shown("purchaseSneak")) << name;
        ASSERT_TRUE(press(answer)) << name;
        EXPECT_FALSE(shown("purchaseSneak")) << name;
        if (left_open) {
            EXPECT_TRUE(shown(left_open)) << name;
            EXPECT_EQ(engine.time().time_scale(), 0.0f) << name;
            ASSERT_TRUE(press("PurchaseFailedContinueButton")) << name;
            EXPECT_FALSE(shown(left_open)) << name;
        }
        EXPECT_EQ(engine.time().time_scale(), 1.0f) << name;
        engine.run_for(Controller3DExample::sneak_attack_delay + 0.1);
        // Judged only after the kill's delay has passed, so a cancelled purchase that still struck
        // late would show up here.
        EXPECT_EQ(!guard, killed) << name;
        let_the_kill_play_out();
    }
}

// Every attack kind starts from a control of the shipped HUD and its animation plays.
TEST_F(TakeDownTest, EachAttackStartsFromAControl) {
    struct Case {
        const char* name;
        bool sneaking, behind_a_guard;
        const char* control;
        int type;
    };
    // The standing attacks come before the sneaking ones, so the stance has to change only once.
    const Case cases[] = {
        {"punch", false, false, "PunchButton", 0},
        {"kick", false, false, "KickButton", 1},
        {"down defense", false, false, "BlockButton", 2},
        {"knife sneak kill", false, false, "KnifeButton", 8},
        {"sneak kick", true, false, "KickButton", 6},
        {"bought sneak attack", true, false, "SneakAttackButton", 7},
        {"special sneak kill", true, true, "SpecialSneakButton", 9},
    };
    PreferenceManager::setPlayerCoins(10);
    auto& anim = *controller().playerAnim;
    for (const auto& [name, sneaking, behind_a_guard, control, type] : cases) {
        // Presses the toggle only when the stance is wrong, since another press would switch it
        // back.
        if (sneaking != (Constants::isSneakMode == 1)) {
            ASSERT_TRUE(press(sneaking ? "StandButton" : "SneakButton")) << name;
            engine.run_for(Controller3DExample::click_cooldown + 0.05);
        }
        // Returns to one fixed spot, so a row does not start where the one before it ended. The
        // frames let a guard's zone notice that he has left.
        inmate().transform().set_position({0.0f, 0.0f, -16.0f});
        engine.run_frames(3);
        if (behind_a_guard) step_behind(*guards().front());
        // A value no attack uses, so a number left by the previous row cannot pass for this one's.
        anim.set_integer("AttackType", -1);
        ASSERT_TRUE(press(control)) << name;
        // Only the paid attacks open the dialog; the others go straight on.
        if (shown("purchaseSneak")) {
            ASSERT_TRUE(press("BuySneakButton")) << name;
        }
        engine.run_for(Controller3DExample::sneak_attack_delay + 0.1);
        EXPECT_EQ(anim.get_integer("AttackType"), type) << name;
        let_the_kill_play_out();
        // An attack that never ended would block the next row's control, so each must release the
        // controller.
        EXPECT_FALSE(controller().isAttacking) << name << " never ended";
    }
}

}  // namespace
}  // namespace hg
