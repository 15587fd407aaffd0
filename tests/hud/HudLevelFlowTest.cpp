/*
 * Follows a level through the HUD from the mission screen over the countdown, pick-ups and hits to
 * the won or lost result. Tests start the mission with a simulated press, run the engine for a set
 * time and read the HUD's fields, the static game state, the tick sound's play count and the log.
 * Much of the code under test is timed, so the run lengths are chosen to fall between two events
 * rather than on one. The short second fixture runs the level-end advert step alone for several
 * levels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/AnimateTweenUsingPositionArray.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenEdges.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/LevelWinFail.h"
#include "player/CameraShake.h"
#include "tests/hud/HudTestSupport.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;

class HudLevelFlowTest : public ::testing::Test, public testing::HudFixture {
protected:
    std::string timer_text() const { return hud->timerText->text; }
    // An inactive object isn't found, so a null result means missing or switched off.
    bool active(const char* name) const { return engine.find(name) != nullptr; }

    void continue_mission(int seconds = 60) {
        // Has to be set before the press, because the press starts the countdown from this value.
        hud->timeToComplete = seconds;
        press("MissionContinueButton");
    }
};

TEST_F(HudLevelFlowTest, TheMissionScreenStartsTheLevelWhenThePlayerContinues) {
    EXPECT_FALSE(active("HudItems"));
    EXPECT_EQ(adverts().interstitials_shown, 1);
    // Gives the mission screen time to slide in; at rest it sits at the origin, and after the
    // mission starts it must have left it again.
    engine.run_for(1.0);
    EXPECT_EQ(named("MissionScreen").transform().local_position, glm::vec3(0.0f));
    continue_mission();
    EXPECT_TRUE(hud->missionStarted);
    EXPECT_TRUE(active("HudItems"));
    EXPECT_TRUE(engine.find_object_of_type<EnemySpawnManager>()->survival_mode_started)
        << "the spawner was not told the mission started";
    EXPECT_EQ(timer_text(), "01:00");
    engine.run_for(1.0);
    EXPECT_NE(named("MissionScreen").transform().local_position, glm::vec3(0.0f));
}

TEST_F(HudLevelFlowTest, ASixtySecondLevelTicksFromTwentyOneAndEndsOneSecondAfterZero) {
    continue_mission();
    // The half second keeps the reading clear of a change of digit. After 38 whole seconds the
    // clock shows 60 - 38 = 22, one above the first value that ticks.
    engine.run_for(38.5);
    EXPECT_EQ(timer_text(), "00:22");
    EXPECT_EQ(ticks(), 0);
    engine.run_for(22.0);
    EXPECT_EQ(timer_text(), "00:00");
    // The values 21 down to 0 are 22 in number, so zero ticks too.
    EXPECT_EQ(ticks(), 22);
    // Zero has been on the clock for about half a second here. The level ends only when the second
    // that shows zero is over.
    EXPECT_FALSE(hud->levelOver);
    engine.run_for(1.0);
    EXPECT_TRUE(hud->levelOver);
    EXPECT_TRUE(Constants::isGameOver);
    engine.run_for(2.5);
    EXPECT_TRUE(active("LevelFailComplete"));
    EXPECT_TRUE(active("LoseTitle"));
    EXPECT_FALSE(active("WinTitle"));
}

TEST_F(HudLevelFlowTest, ACompletedLevelSilencesTheTickAndNeverTimesOut) {
    continue_mission(30);
    // At 15 s left the clock is already below 21, so the tick is sounding when the level is won.
    // The 30 s that follow run well past the point where the countdown would have ended.
    engine.run_for(15.0);
    const int ticked = ticks();
    hud->lvlComplete(false);
    engine.run_for(30.0);
    EXPECT_EQ(ticks(), ticked);
    EXPECT_FALSE(Constants::isGameOver);
    EXPECT_TRUE(active("WinTitle"));
}

TEST_F(HudLevelFlowTest, TheClockStopsWhenTheLevelEnds) {
    struct Case {
        const char* name;
        std::function<void(HudScript&)> end;
    };
    const Case cases[] = {
        {"won", [](HudScript& h) { h.lvlComplete(false); }},
        {"lost", [](HudScript& h) { h.gameOver(); }},
    };
    for (const auto& [name, end] : cases) {
        // Both cases share one HUD, so the result panel of the won case is put away before the
        // mission is started again. The handler is called directly instead of through a press.
        hud->levelFailComplete->set_active(false);
        hud->timeToComplete = 60;
        hud->onMissionContinuePressed();
        engine.run_for(10.5);
        end(*hud);
        engine.run_frames(1);
        const std::string shown = timer_text();
        const float fill = hud->TimerSprite->fill_amount;
        engine.run_for(10.0);
        EXPECT_EQ(timer_text(), shown) << name;
        EXPECT_EQ(hud->TimerSprite->fill_amount, fill) << name;
        // The counter is one below the time on display: after ten full seconds of 60 the clock
        // shows 50 and the counter already holds 49 for the next step.
        EXPECT_EQ(hud->TimeToComplete_Timer, 49) << name;
    }
}

TEST_F(HudLevelFlowTest, ALostLevelIsNotLostAgainWhenTheCountdownRunsOut) {
    continue_mission(10);
    hud->gameOver();
    // Long enough for the lost result to come up and log its advert. The next 12 s take the total
    // to 15 s, past the end of the 10 s countdown, and a second loss would log the advert again.
    engine.run_for(3.0);
    const int level_end_ads = times_logged("Show Overall LevelEnd");
    EXPECT_GT(level_end_ads, 0);
    engine.run_for(12.0);
    EXPECT_EQ(times_logged("Show Overall LevelEnd"), level_end_ads);
}

TEST_F(HudLevelFlowTest, TheTimerBarDrainsAndATimeBonusSlowsItFromItsCurrentFill) {
    continue_mission(40);
    engine.run_for(20.0);
    EXPECT_NEAR(hud->TimerSprite->fill_amount, 0.5f, 0.01f);
    EXPECT_EQ(hud->TimeToComplete_Timer, 19);
    hud->onTimePicked(10);
    EXPECT_EQ(hud->TimeToComplete_Timer, 29);
    // The bonus takes the counter from 19 to 29, and the drain becomes 1/29 per second. The fill
    // itself isn't reset, so the bar goes on from about 0.5 without a jump, and 2.9 s take 2.9 /
    // 29 = 0.1 off it.
    EXPECT_FLOAT_EQ(hud->rate, 1.0f / 29.0f);
    const float fill = hud->TimerSprite->fill_amount;
    engine.run_for(2.9);
    EXPECT_NEAR(hud->TimerSprite->fill_amount, fill - 0.1f, 0.01f);
}

TEST_F(HudLevelFlowTest, CashAndHealthPickUps) {
    hud->onCashPicked(25);
    hud->onCashPicked(30);
    EXPECT_EQ(hud->txtCash->text, "55");
    EXPECT_EQ(Constants::cashcollected, 55);

    struct Case {
        float health, total;
        int bonus;
        float after;
    };
    // Full health takes no bonus, and zero health isn't brought back by one. Anything between gets
    // the whole bonus without a cap: 50 + 60 gives 110 of 100, and the bar's fill goes to 1.1.
    for (auto [before, total, bonus, after] :
         {Case{100, 100, 20, 100}, {50, 100, 60, 110}, {0, 100, 20, 0}, {30, 60, 10, 40}}) {
        health->health = before;
        health->totalHealth = total;
        hud->onHealthPicked(bonus);
        EXPECT_EQ(health->health, after) << before << "/" << total;
        EXPECT_FLOAT_EQ(hud->healthBar->fill_amount, after / total) << before << "/" << total;
    }
}

TEST_F(HudLevelFlowTest, APlayerHitShowsOnTheHealthBarAndADeathOffersTheRevive) {
    // The arguments are current and total health, not damage: 25 of 100 fills a quarter of the
    // bar.
    hud->onPlayerHit(25.0f, 100.0f);
    EXPECT_FLOAT_EQ(hud->healthBar->fill_amount, 0.25f);
    EXPECT_FALSE(hud->levelOver) << "a revive is always on offer";
    continue_mission();
    health->totalHealth = 9;
    health->health = 9;
    // Nine damage against nine health takes it to zero, which pauses the game and swaps the
    // controls for the revive screen.
    health->getHitWithDamage(9, 1);
    EXPECT_TRUE(Methods::isPaused());
    EXPECT_TRUE(active("ReviveScreen"));
    EXPECT_FALSE(active("HudItems"));
}

TEST_F(HudLevelFlowTest, AHitShakesTheHealthBarReddensTheEdgesAndShakesTheViewUntilItSettles) {
    auto& rig = engine.create_object(Constants::TAGS::T_CAMERA_HOLDER);
    rig.set_tag(Constants::TAGS::T_CAMERA_HOLDER);
    auto& shake = rig.add_component<CameraShake>();
    auto& camera = engine.create_object("MainCamera", &rig).add_component<engine::Camera>();
    continue_mission();
    // HealthBar is the object that gets shaken, while healthBar, used in other tests, is the image
    // whose fill shows the health.
    engine::SceneObject& bar = *hud->HealthBar;
    const glm::vec3 rest = bar.transform().local_position;
    ASSERT_TRUE(hud->hurtEdges);
    EXPECT_EQ(hud->hurtEdges->color.a, 0.0f);

    hud->onPlayerHit(60.0f, 100.0f);
    float widest_swing = 0.0f, reddest = 0.0f, widest_shake = 0.0f;
    // The peaks over twelve frames are kept because a shake swings through its rest position, and
    // a single frame could catch it there.
    for (int frame = 0; frame < 12; ++frame) {
        engine.run_frames(1);
        widest_swing = std::max(widest_swing, std::abs(bar.transform().local_position.x - rest.x));
        reddest = std::max(reddest, hud->hurtEdges->color.a);
        widest_shake = std::max(widest_shake, glm::length(camera.shake));
    }
    EXPECT_GT(widest_swing, 2.0f);
    EXPECT_EQ(bar.transform().local_position.y, rest.y) << "the bar shakes across only";
    EXPECT_GT(reddest, 0.3f);
    EXPECT_GT(widest_shake, 0.01f);

    engine.run_for(1.0);
    // Compared exactly: the bar must return to its starting place, or repeated hits would let it
    // drift.
    EXPECT_EQ(bar.transform().local_position, rest);
    EXPECT_EQ(hud->hurtEdges->color.a, 0.0f);
    EXPECT_FALSE(shake.shaking());
    EXPECT_EQ(camera.shake, glm::vec3{0.0f});
}

TEST_F(HudLevelFlowTest, DecliningTheReviveInSurvivalKeepsTheBestRun) {
    Constants::SelectedGameMode = Mode::SURVIVAL;
    struct Case {
        int best, run, kept;
    };
    // A run of 4 leaves the best of 10 alone, and a run of 7 replaces a best of 3. The last run is
    // stored in both cases.
    for (auto [best, run, kept] : {Case{10, 4, 10}, {3, 7, 7}}) {
        PreferenceManager::setSurvivalMax(best);
        Constants::lastSurvKilled = run;
        hud->OnReviveNo();
        EXPECT_EQ(PreferenceManager::getSurvLast(), run);
        EXPECT_EQ(PreferenceManager::getSurvivalMax(), kept) << best << " vs " << run;
    }
    EXPECT_TRUE(hud->levelOver);
}

TEST_F(HudLevelFlowTest, TheLostSequenceSlowsTimeForItsCameraRigThenShowsTheResult) {
    // The rig starts under the HUD and must be detached when the level is lost, as the null parent
    // below shows.
    auto& rig = engine.create_object("LoseCamera", &named("Hud"));
    hud->cameraEffect2 = &rig;
    rig.set_active(false);
    hud->gameOver();
    EXPECT_EQ(rig.parent(), nullptr);
    EXPECT_TRUE(rig.active_self());
    EXPECT_FLOAT_EQ(engine.time().time_scale(), 0.2f);
    EXPECT_FALSE(active("HudItems"));
    // By 5.5 s the slow motion is over and the rig has reached its height of 7, but the result
    // still waits. It is up by 7 s in total.
    engine.run_for(5.5);
    EXPECT_FLOAT_EQ(engine.time().time_scale(), 1.0f);
    EXPECT_NEAR(rig.transform().local_position.y, 7.0f, 1e-4f);
    EXPECT_FALSE(active("LevelFailComplete"));
    engine.run_for(1.5);
    EXPECT_TRUE(active("LevelFailComplete"));
}

TEST_F(HudLevelFlowTest, TheWonSequenceHalvesTimeForItsCelebration) {
    auto& rig = engine.create_object("WinCamera");
    rig.set_active(false);
    hud->cameraEffect = &rig;
    hud->lvlComplete(false);
    EXPECT_FLOAT_EQ(engine.time().time_scale(), 0.5f);
    EXPECT_TRUE(rig.active_self());
    // The panel has to open between 3.9 and 4.2 s, so the two short runs bracket that moment.
    // Normal speed is back by 6.2 s.
    engine.run_for(3.9);
    EXPECT_FALSE(active("LevelFailComplete"));
    engine.run_for(0.3);
    EXPECT_TRUE(active("LevelFailComplete"));
    engine.run_for(2.0);
    EXPECT_FLOAT_EQ(engine.time().time_scale(), 1.0f);
}

}  // namespace
}  // namespace hg

namespace hg {
namespace {

class HudLevelEndAdTest : public ::testing::Test, public testing::HudFixture {};

TEST_F(HudLevelEndAdTest, LevelsWithTheirOwnLevelEndAdvertGetNoCrossPromotion) {
    struct Case {
        int level;
        int shown;
    };
    for (auto [level, shown] : {Case{3, 1}, {4, 2}, {6, 1}, {12, 1}}) {
        // Emptied for each level so the count covers a single run of the step. Level 4 logs the
        // line twice, the other three levels once.
        engine::log::clear_recent();
        Constants::Selected_Level = level;
        hud->run_step("showLevelEndWithDelay");
        EXPECT_EQ(times_logged("QelPlumoHandler: Show Overall LevelEnd"), shown) << level;
    }
}

}  // namespace
}  // namespace hg
