/*
 * Drives LevelWinFail on a panel built by hand, with no scene loaded. A test writes the outcome
 * into the Constants statics and the stored progress into PreferenceManager, then turns the panel
 * off and on; that activation makes the result read them. What follows is checked in three places:
 * which titles are active, what the texts say, and what was written back to the store.
 */
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "hud/LevelWinFail.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;

// A result panel, hidden until the level ends, with its titles and survival block.
class LevelWinFailTest : public ::testing::Test {
protected:
    // The titles and the survival block start hidden, so one found active was turned on by the
    // result. HudItems is left active, so the result has to hide it.
    LevelWinFailTest() {
        panel = &engine.create_object("LevelFailComplete");
        result = &panel->add_component<LevelWinFail>();
        result->WinTitle = &engine.create_object("WinTitle");
        result->LoseTitle = &engine.create_object("LoseTitle");
        result->survivalTitle = &engine.create_object("SurvivalBlock");
        result->HudItems = &engine.create_object("HudItems");
        result->surenmkilled = &engine.create_object("Kills").add_component<engine::Text>();
        result->surMaxKilled = &engine.create_object("Best").add_component<engine::Text>();
        result->cashcollected = &engine.create_object("Cash").add_component<engine::Text>();
        for (auto* hidden : {result->WinTitle.get(), result->LoseTitle.get(), result->survivalTitle.get()})
            hidden->set_active(false);
        panel->set_active(false);
        engine.run_frames(1);
    }

    // The statics are written before the panel is activated, because activation is when the result
    // reads them. Turning it off first makes each call a fresh activation, even when the panel is
    // still up from the call before.
    void show_result(Mode mode, bool lost, int cash) {
        Constants::SelectedGameMode = mode;
        Constants::isGameOver = lost;
        Constants::cashcollected = cash;
        panel->set_active(false);
        panel->set_active(true);
    }

    engine::Engine engine;
    engine::SceneObject* panel = nullptr;
    LevelWinFail* result = nullptr;
};

TEST_F(LevelWinFailTest, ShowsTheWonOrLostTitleAndCountsAHunt) {
    struct Case {
        Mode mode;
        bool lost;
        bool win_title, lose_title, survival_block;
    };
    // The count is compared with whatever the store already held, and each result shown must raise
    // it by exactly one.
    int hunts = PreferenceManager::getHuntsNumber();
    for (auto c : {Case{Mode::ESCAPE, false, true, false, false},
                   {Mode::RIOT, true, false, true, false},
                   {Mode::SURVIVAL, true, false, false, true}}) {
        // WinTitle is not reset here: it is still active from the won ESCAPE case when the lost
        // RIOT case runs, so the panel itself must turn it off.
        result->survivalTitle->set_active(false);
        result->LoseTitle->set_active(false);
        show_result(c.mode, c.lost, 0);
        EXPECT_EQ(result->WinTitle->active_self(), c.win_title) << static_cast<int>(c.mode);
        EXPECT_EQ(result->LoseTitle->active_self(), c.lose_title) << static_cast<int>(c.mode);
        EXPECT_EQ(result->survivalTitle->active_self(), c.survival_block) << static_cast<int>(c.mode);
        EXPECT_FALSE(result->HudItems->active_self());
        EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::LEVELFAILCOMPLETE);
        EXPECT_EQ(PreferenceManager::getHuntsNumber(), ++hunts);
    }
}

TEST_F(LevelWinFailTest, ASurvivalRunPaysItsCashAndKeepsTheBestRun) {
    struct Case {
        int best, run, best_after;
    };
    // With a best of 9, a run of 4 leaves 9; with a best of 2, a run of 6 becomes the new best.
    // Cash is put back to 100 on each pass, so both end at 100 + 35 = 135.
    for (auto [best, run, best_after] : {Case{9, 4, 9}, {2, 6, 6}}) {
        PreferenceManager::setPlayerCash(100);
        PreferenceManager::setSurvivalMax(best);
        PreferenceManager::setSurvLast(run);
        show_result(Mode::SURVIVAL, true, 35);
        EXPECT_EQ(PreferenceManager::getPlayerCash(), 135) << run;
        EXPECT_EQ(PreferenceManager::getSurvivalMax(), best_after) << run;
        EXPECT_EQ(result->surenmkilled->text, std::to_string(run));
        EXPECT_EQ(result->surMaxKilled->text, std::to_string(best_after));
        EXPECT_EQ(result->cashcollected->text, "35");
    }
}

// The same 35 that a survival run is paid must leave the balance at 100 here.
TEST_F(LevelWinFailTest, ALostStoryLevelPaysNothing) {
    PreferenceManager::setPlayerCash(100);
    show_result(Mode::ESCAPE, true, 35);
    EXPECT_EQ(PreferenceManager::getPlayerCash(), 100);
}

}  // namespace
}  // namespace hg
