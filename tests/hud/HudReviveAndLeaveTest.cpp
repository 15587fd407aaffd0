/*
 * Covers what happens after the player dies or the level ends: the revive offer, the rewards of a
 * win, and the ways out of the result screen. The revive fixture starts with the player already
 * dead and the offer open, and the tests set the fake advert service to complete, break off or
 * have no video. The reward tests call lvlComplete with chosen cash and progress and read the
 * stored preferences. The leave tests bring the result up first, then press its buttons and check
 * the loaded scene and the static state carried over to it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "menus/EnergyManagerNew.h"

#include "core/AnimateTweenUsingPositionArray.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/hud/HudTestSupport.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;

class HudReviveTest : public ::testing::Test, public testing::HudFixture {
protected:
    HudReviveTest() {
        hud->timeToComplete = 60;
        press("MissionContinueButton");
        body = &engine.create_object("Body");
        // Handed over before the player dies, so the revive has a body to blink.
        hud->playerBodyMesh = body;
        health->totalHealth = 150;
        health->health = 10;
        // Ten damage on ten health is fatal and opens the revive offer. The total of 150 is set
        // apart from the 70 that a revive gives, so the two can't be mixed up.
        health->getHitWithDamage(10, 1);
    }
    bool active(const char* name) const { return engine.find(name) != nullptr; }

    engine::SceneObject* body = nullptr;
};

TEST_F(HudReviveTest, ACompletedVideoRevivesWithSeventyHealthAfterTheBlink) {
    ASSERT_TRUE(active("ReviveScreen"));
    press("ReviveVideoButton");
    EXPECT_TRUE(logged("Closed rewarded from: FakeNetwork -> Completed True"));
    EXPECT_FALSE(Methods::isPaused());
    EXPECT_FALSE(active("ReviveScreen"));
    EXPECT_TRUE(active("HudItems"));
    // Caught in the middle of the blink, when the body is switched off. The health is given only
    // at the end of it, by about 3 s, when the body must be visible again.
    engine.run_for(0.15);
    EXPECT_FALSE(body->active_self()) << "the body blinks";
    engine.run_for(2.9);
    EXPECT_EQ(health->health, 70.0f);
    // The bar reads full after a revive; it isn't 70 out of the 150 set in the fixture.
    EXPECT_FLOAT_EQ(hud->healthBar->fill_amount, 1.0f);
    EXPECT_TRUE(body->active_self());
}

TEST_F(HudReviveTest, AVideoClosedEarlyDoesNotRevive) {
    // Makes the fake service report the video as closed before its end. The offer must then stay
    // open and the game paused, so the player can still choose.
    adverts().rewarded_completes = false;
    press("ReviveVideoButton");
    engine.run_for(4.0);
    EXPECT_TRUE(logged("Completed False"));
    EXPECT_TRUE(active("ReviveScreen"));
    EXPECT_TRUE(Methods::isPaused());
    EXPECT_EQ(health->health, 0.0f);
}

TEST_F(HudReviveTest, WithNoVideoReadyTheNoteShowsForHalfASecondOverThePausedGame) {
    adverts().rewarded_is_ready = false;
    press("ReviveVideoButton");
    EXPECT_TRUE(active("AdNotAvailableText"));
    EXPECT_FALSE(hud->canClick);
    // The game is paused, so the half second has to be counted in real time. At 0.3 s the note is
    // still there, and at 0.6 s it is gone and clicks are accepted again.
    engine.run_for(0.3);
    EXPECT_TRUE(active("AdNotAvailableText"));
    engine.run_for(0.3);
    EXPECT_FALSE(active("AdNotAvailableText"));
    EXPECT_TRUE(hud->canClick);
    EXPECT_EQ(adverts().rewarded_shown, 0);
}

TEST_F(HudReviveTest, DecliningEndsTheLevel) {
    press("ReviveNoButton");
    EXPECT_FALSE(active("ReviveScreen"));
    EXPECT_TRUE(hud->levelOver);
    EXPECT_TRUE(Constants::isGameOver);
    // Declining also lifts the pause.
    EXPECT_FALSE(Methods::isPaused());
    engine.run_for(2.5);
    EXPECT_TRUE(active("LoseTitle"));
}

class HudRewardTest : public ::testing::Test, public testing::HudFixture {};

TEST_F(HudRewardTest, AWonLevelPaysCashExperienceAndProgress) {
    struct Case {
        Mode mode;
        int level, escape, riot, episode2, cash;
        int escape_after, riot_after, episode2_after;
    };
    // Progress moves only when the level played is the furthest one reached: escape level 4 with 4
    // reached gives 5, while replaying level 2 keeps 4. Riot level 12 moves the episode 2 progress
    // from 11 to 12 and leaves the riot progress at 5. Experience is a tenth of the cash, so 59
    // gives 5.
    for (auto c : {Case{Mode::ESCAPE, 4, 4, 1, 11, 59, 5, 1, 11},
                   {Mode::ESCAPE, 2, 4, 1, 11, 10, 4, 1, 11},
                   {Mode::RIOT, 3, 1, 3, 11, 100, 1, 4, 11},
                   {Mode::RIOT, 12, 1, 5, 11, 0, 1, 5, 12}}) {
        // Balances and progress are set again for each row, because a win adds to what is stored
        // and the rows would otherwise build on one another.
        PreferenceManager::setPlayerCash(200);
        PreferenceManager::setXP(0);
        PreferenceManager::setEscapeLevel(c.escape);
        PreferenceManager::setRiotLevel(c.riot);
        PreferenceManager::set_episode2_level(c.episode2);
        Constants::SelectedGameMode = c.mode;
        Constants::Selected_Level = c.level;
        hud->collectedCash = c.cash;
        hud->lvlComplete(false);
        EXPECT_EQ(PreferenceManager::getPlayerCash(), 200 + c.cash) << c.level;
        EXPECT_EQ(PreferenceManager::getXP(), c.cash / 10) << c.level;
        EXPECT_EQ(PreferenceManager::getEscapeLevel(), c.escape_after) << c.level;
        EXPECT_EQ(PreferenceManager::getRiotLevel(), c.riot_after) << c.level;
        EXPECT_EQ(PreferenceManager::episode2_level(), c.episode2_after) << c.level;
    }
}

// Cash of 600 takes the experience level from 1 to 2.
void win_with_level_up_cash(HudRewardTest& test) {
    // A free function can reach hud and engine because the test class inherits the fixture
    // publicly. The cash of 600 is worth 60 experience, and the 3 s leave time for the level-up
    // panel to slide in.
    test.hud->collectedCash = 600;
    test.hud->lvlComplete(false);
    test.engine.run_for(3.0);
}

TEST_F(HudRewardTest, NoLevelUpPanelBeforeTheMenuHasSetTheLevel) {
    const int coins = PreferenceManager::getPlayerCoins();
    win_with_level_up_cash(*this);
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins);
    EXPECT_NE(named("LevelUpPanel").transform().local_position, glm::vec3(0.0f));
    // A level of 0 means that no level has been set yet. Treating it as a real level would turn
    // this win into a level-up and pay coins for it.
    EXPECT_EQ(Constants::level, 0);
}

TEST_F(HudRewardTest, ALevelUpPaysItsNumberInCoins) {
    Constants::level = 1;
    const int coins = PreferenceManager::getPlayerCoins();
    hud->collectedCash = 600;
    hud->lvlComplete(false);
    // Reaching level 2 pays 2 coins at once. The same check after 3 s makes sure that showing the
    // panel doesn't pay a second time.
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins + 2) << "paid with the reward, before its panel";
    engine.run_for(3.0);
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins + 2);
    EXPECT_EQ(hud->levelUpScreenVal->text, "2");
    EXPECT_EQ(hud->LevelUpCoinText->text, "+ 2 coins");
    EXPECT_EQ(named("LevelUpPanel").transform().local_position, glm::vec3(0.0f));
    EXPECT_EQ(Constants::level, 2);
}

TEST_F(HudRewardTest, RateUsShowsAtEscapeLevelReachedFiveOrEight) {
    struct Case {
        int reached_before;
        bool rated, shown;
    };
    for (auto [before, rated, shown] :
         {Case{4, false, true}, {7, false, true}, {5, false, false}, {4, true, false}}) {
        // Puts the panel off the screen by hand, since a row before may have left it at the
        // origin, which is where it counts as shown.
        engine.find("RateUsPanel")->transform().local_position = {0.0f, -900.0f, 0.0f};
        if (rated) PreferenceManager::set_HasRatedUs(true);
        PreferenceManager::setEscapeLevel(before);
        // Playing the furthest level makes the win count as progress: 4 becomes 5 and 7 becomes 8,
        // which bring up the panel, while 5 becomes 6 and doesn't.
        Constants::Selected_Level = before;
        hud->lvlComplete(false);
        engine.run_for(3.0);
        EXPECT_EQ(named("RateUsPanel").transform().local_position == glm::vec3(0.0f), shown) << before;
    }
}

class HudLeaveTest : public ::testing::Test, public testing::HudFixture {
protected:
    void finish_level() {
        hud->lvlComplete(false);
        // Waits until the result panel is up, since its buttons can't be found or pressed before
        // that.
        engine.run_for(2.5);
    }
    bool active(const char* name) const { return engine.find(name) != nullptr; }
};

TEST_F(HudLeaveTest, OnlyAWonLevelOffersTheNextOne) {
    struct Case {
        const char* name;
        Mode mode;
        std::function<void(HudScript&)> end;
        bool next;
    };
    const Case cases[] = {
        {"won riot level", Mode::RIOT, [](HudScript& h) { h.lvlComplete(false); }, true},
        {"lost riot level", Mode::RIOT, [](HudScript& h) { h.gameOver(); }, false},
        {"lost escape level", Mode::ESCAPE, [](HudScript& h) { h.gameOver(); }, false},
        {"end of a survival run", Mode::SURVIVAL, [](HudScript& h) { h.OnReviveNo(); }, false},
    };
    for (const auto& [name, mode, end, next] : cases) {
        Constants::SelectedGameMode = mode;
        end(*hud);
        engine.run_for(2.5);
        ASSERT_TRUE(active("LevelFailComplete")) << name;
        EXPECT_TRUE(active("MenuButton")) << name;
        EXPECT_TRUE(active("RetryButton")) << name;
        EXPECT_EQ(active("NextButton"), next) << name;
        // Put away so that the next row's check needs a panel opened by its own ending, not one
        // left from this row.
        hud->levelFailComplete->set_active(false);
    }
}

TEST_F(HudLeaveTest, NextPaysEnergyAndLoadsTheNextLevel) {
    Constants::Selected_Level = 3;
    finish_level();
    // Read after the level has finished, so that only the button's cost lies between the two
    // readings. The tolerance leaves room for the meter running on.
    const float energy = EnergyManagerNew::Instance().CurrentEnergy();
    press("NextButton");
    engine.run_for(0.5);
    EXPECT_NEAR(EnergyManagerNew::Instance().CurrentEnergy(), energy - 1.0f, 0.01f)
        << "the next level costs one unit";
    EXPECT_EQ(Constants::Selected_Level, 4);
    EXPECT_TRUE(Constants::OnNextPressed);
    EXPECT_EQ(engine.active_scene(), "office environment");
}

TEST_F(HudLeaveTest, NextAfterTheLastLevelGoesToTheMenu) {
    // Level 20 is the last one, so next has no level to go to and leaves for the menu, which also
    // counts as a game played.
    Constants::Selected_Level = 20;
    finish_level();
    press("NextButton");
    engine.run_for(0.5);
    EXPECT_EQ(engine.active_scene(), "Menu");
    EXPECT_EQ(PreferenceManager::times_game_played(), 1);
}

TEST_F(HudLeaveTest, RetryReplaysARiotLevelInItsScene) {
    Constants::SelectedGameMode = Mode::RIOT;
    // Set to something other than zero so that the reset on retry can be seen.
    Constants::NumberOfHints = 3;
    finish_level();
    press("RetryButton");
    engine.run_for(1.5);
    EXPECT_EQ(engine.active_scene(), "hintMode");
    EXPECT_EQ(Constants::NumberOfHints, 0);
}

TEST_F(HudLeaveTest, MenuLeavesForTheMenuInEscapeMode) {
    Constants::SelectedGameMode = Mode::SURVIVAL;
    hud->gameOver();
    engine.run_for(2.5);
    press("MenuButton");
    // The loading screen must cover the wait before the scene changes, which is why it is checked
    // before time runs on.
    EXPECT_TRUE(named("Loading").active_self());
    engine.run_for(1.5);
    EXPECT_EQ(engine.active_scene(), "Menu");
    // The mode goes back to escape on the way out, although the run was in survival.
    EXPECT_EQ(Constants::SelectedGameMode, Mode::ESCAPE);
    EXPECT_EQ(PreferenceManager::times_game_played(), 1);
}

TEST_F(HudLeaveTest, PauseAndResumeByButtonAndBackKey) {
    press("MissionContinueButton");
    press("PauseButton");
    EXPECT_TRUE(Methods::isPaused());
    EXPECT_TRUE(named("PausePanel").active_self());
    EXPECT_EQ(engine.find("HudItems"), nullptr);
    press("ResumeButton");
    EXPECT_FALSE(Methods::isPaused());
    EXPECT_TRUE(named("HudItems").active_self());
    // The back key must pause just like the button. It stays down over the two frames and is then
    // released as Escape.
    engine.input().press_back();
    engine.run_frames(2);
    engine.input().release(engine::Key::Escape);
    EXPECT_TRUE(Methods::isPaused());
    EXPECT_EQ(engine.find("FireButtons"), nullptr);
    EXPECT_TRUE(named("PausePanel").active_self());
}

}  // namespace
}  // namespace hg
