/*
 * Tests the mission result screen: the medal, the texts and buttons for a win or a loss, the timed
 * entrance of its parts and the ways out. Switching the screen's object on is what starts a
 * showing, so the static game state has to be set before that; finish_level does this in the right
 * order. The animations must also run while the game is paused, so several tests pause it on
 * purpose. The medal rule is tested apart from the screen through the static medal_for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Text3D.h"
#include "hud/LevelCompleteFailScript.h"
#include "menus/Timer.h"
#include "player/PlayerScript.h"
#include "support/Logged.h"

namespace hg {
namespace {

using Medals = Constants::Medals;

using hg::testing::logged;

// The mission result screen, switched off until a test shows it, with every widget it touches,
// three stat sections and a player whose timer runs from the moment his guns show.
class LevelCompleteFailScriptTest : public ::testing::Test {
protected:
    LevelCompleteFailScriptTest() {
        engine::log::capture();
        engine::log::clear_recent();
        for (const char* scene : {"Menu", "LoadingScene"}) game.scenes().add(scene, [](engine::Engine&) {});
        // Records the scenes that get loaded, in order, so a test can check both that a change
        // happened and that there was only one.
        game.on_scene_loaded = [this](const std::string& scene) { switches.push_back(scene); };
        // The screen has to come before the player, because build_player hands the player to it.
        build_screen();
        build_player();
        game.run_frames(1);
    }

    // Hidden by default, so that finding a widget shown later proves the screen switched it on.
    // Those the screen slides or hides are created shown.
    engine::SceneObject& widget(const std::string& name, bool shown = false) {
        auto& made = game.create_object(name);
        made.set_active(shown);
        return made;
    }

    engine::Text3D& label(const std::string& name) {
        return game.create_object(name).add_component<engine::Text3D>();
    }

    void build_screen() {
        // This runs more than once in the retry and home test, and the lists must refer only to
        // the newest widgets.
        sections.clear();
        texts.clear();
        auto& holder = game.create_object("result screen");
        // Switched off before the component is added, so that no showing begins while the
        // references are still being filled in.
        holder.set_active(false);
        screen = &holder.add_component<LevelCompleteFailScript>();
        screen->WinText = &widget("WinText");
        screen->FailText = &widget("FailText");
        screen->btnRetry = &widget("btnRetry");
        screen->btnContinue = &widget("btnContinue");
        screen->MedalsRoot = &widget("MedalsRoot");
        screen->GoldMedal = &widget("GoldMedal");
        screen->SilverMedal = &widget("SilverMedal");
        screen->BrawnsMedal = &widget("BrawnsMedal");
        screen->medalParent = &widget("medalParent", true);
        screen->rateUs = &widget("rateUs");
        screen->LevelSelectionPanel = &widget("LevelSelectionPanel");
        screen->OtherRoot = &widget("OtherRoot", true);
        screen->Home_Btn = &widget("Home_Btn", true);
        screen->Continue_Btn = &widget("Continue_Btn", true);
        screen->Retry_Button = &widget("Retry_Button", true);
        // Sections and texts are paired by index: the text with the same number appears when its
        // section has popped in.
        for (int i = 0; i < 3; ++i) {
            sections.push_back(&widget("section " + std::to_string(i), true));
            texts.push_back(&widget("section text " + std::to_string(i)));
            screen->DestroySections.emplace_back(sections.back());
            screen->DestroyText.emplace_back(texts.back());
        }
        screen->CashText = &label("CashText");
        screen->CoinsText = &label("CoinsText");
        screen->Plane1KillCount = &label("Plane1KillCount");
        screen->Plane6KillCount = &label("Plane6KillCount");
        completeSound = &game.create_object("completeSound").add_component<engine::AudioSource>();
        // Ten seconds, so the sound can't run out by itself before a test checks that it was
        // stopped.
        completeSound->clip.length = 10.0f;
        screen->completeSound = completeSound;
    }

    void build_player() {
        auto& holder = game.create_object("player");
        player = &holder.add_component<PlayerScript>();
        timer = &game.create_object("level timer").add_component<Timer>();
        player->timer = timer;
        screen->player = player;
    }

    // A level played for `seconds` against `enemies` counted enemies, then its result shown.
    void finish_level(double seconds, int enemies, bool lost) {
        // Starts the level timer, so the time run on the next line is the time the medal is judged
        // by.
        player->showGuns();
        game.run_for(seconds, 0.25);
        // These must be set before the screen is switched on: it works out its result from them at
        // that moment and then resets the counters.
        Constants::totalEnemies = enemies;
        Constants::totalSpawn = enemies;
        Constants::isGameOver = lost;
        screen->object().set_active(true);
    }

    // Looks at the object's own switch only, not at whether its parent is active.
    static bool shown(const engine::SceneObject* object) { return object->active_self(); }
    static float local_x(const engine::Ref<engine::SceneObject>& object) {
        return object->transform().local_position.x;
    }

    engine::Engine game;
    std::vector<std::string> switches;
    LevelCompleteFailScript* screen = nullptr;
    PlayerScript* player = nullptr;
    Timer* timer = nullptr;
    engine::AudioSource* completeSound = nullptr;
    std::vector<engine::SceneObject*> sections, texts;
};

TEST_F(LevelCompleteFailScriptTest, TheMedalGoesByTheTimeEachCountedEnemyAllows) {
    struct Case {
        float time_per_kill;
        int enemies, seconds;
        Medals medal;
    };
    // The time allowed is enemies times seconds per kill. Half of it earns gold and four fifths
    // silver, both limits included: 3 enemies at 20 s allow 60 s, so gold runs to 30 and silver to
    // 48. With 7 s the limits of 3.5 and 5.6 come out as 4 and 6. Without counted enemies there is
    // no time to stay within, so even 1 s gives bronze.
    for (auto [time_per_kill, enemies, seconds, medal] : {Case{20, 3, 0, Medals::GOLD},
                                                          {20, 3, 30, Medals::GOLD},
                                                          {20, 3, 31, Medals::SILVER},
                                                          {20, 3, 48, Medals::SILVER},
                                                          {20, 3, 49, Medals::BRONZE},
                                                          {7, 1, 4, Medals::GOLD},
                                                          {7, 1, 5, Medals::SILVER},
                                                          {7, 1, 6, Medals::SILVER},
                                                          {7, 1, 7, Medals::BRONZE},
                                                          {20, 0, 1, Medals::BRONZE},
                                                          {20, 0, 500, Medals::BRONZE}}) {
        Constants::TIME_PER_KILL = time_per_kill;
        EXPECT_EQ(LevelCompleteFailScript::medal_for(seconds, enemies), medal)
            << time_per_kill << " s per kill, " << enemies << " enemies, " << seconds << " s";
    }
}

TEST_F(LevelCompleteFailScriptTest, AWonLevelShowsTheMedalItsStopwatchEarned) {
    Constants::kill_count_classic1 = 4;
    Constants::kill_count_bomberMirage = 2;
    auto& guard = game.create_object("guard");
    guard.set_tag(Constants::T_ENEMY);
    auto& engine_hum = guard.add_component<engine::AudioSource>();
    // A looping hum with a long clip can't end by itself, so if it is silent later, the screen
    // stopped the sounds of the tagged enemies.
    engine_hum.loop = true;
    engine_hum.clip.length = 100.0f;
    game.run_frames(1);
    engine_hum.play();

    finish_level(31.0, 3, false);

    // The counters are back at zero when this is read, so the medal has to be worked out before
    // they are reset.
    EXPECT_EQ(screen->MEDAL, Medals::SILVER);
    EXPECT_TRUE(logged("******Time-Elapsed::::31"));
    EXPECT_FALSE(shown(screen->GoldMedal.get()));
    EXPECT_TRUE(shown(screen->SilverMedal.get()));
    EXPECT_FALSE(shown(screen->BrawnsMedal.get()));
    EXPECT_EQ(Constants::totalEnemies, 0);
    EXPECT_EQ(Constants::totalSpawn, 0);
    EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::LEVELFAILCOMPLETE);
    EXPECT_FALSE(engine_hum.is_playing());
    EXPECT_EQ(screen->CashText->text, "0");
    EXPECT_EQ(screen->CoinsText->text, "0");
    EXPECT_EQ(screen->Plane1KillCount->text, "4");
    EXPECT_EQ(screen->Plane6KillCount->text, "2");

    // The medals drop in after a second, also over a paused game.
    Methods::pauseGame();
    // The medals must not have moved after 0.9 s. By 2.1 s they have waited out the delay and
    // dropped to -70.
    game.run_for(0.9, 0.05);
    EXPECT_FLOAT_EQ(screen->medalParent->transform().local_position.y, 0.0f);
    game.run_for(1.2, 0.05);
    EXPECT_FLOAT_EQ(screen->medalParent->transform().local_position.y, -70.0f);
}

TEST_F(LevelCompleteFailScriptTest, WithoutAPlayerTimerTheLevelEarnsBronze) {
    // An empty reference must be noticed before the timer is read through it. One second against
    // three enemies would be well inside gold, so bronze can only come from the fallback.
    screen->player = engine::Ref<PlayerScript>{};
    finish_level(1.0, 3, false);
    EXPECT_EQ(screen->MEDAL, Medals::BRONZE);
    EXPECT_TRUE(shown(screen->BrawnsMedal.get()));
    EXPECT_TRUE(logged("no player timer"));
}

TEST_F(LevelCompleteFailScriptTest, WonAndLostLevelsShowTheirOwnTextsAndButtons) {
    struct Case {
        bool lost, win_text, fail_text, retry, next, medals;
    };
    for (auto [lost, win_text, fail_text, retry, next, medals] :
         {Case{true, false, true, true, false, false}, Case{false, true, false, false, true, true}}) {
        screen->object().set_active(false);
        // Hidden by hand, so that finding it shown after a win is the work of that showing.
        screen->MedalsRoot->set_active(false);
        finish_level(0.5, 1, lost);
        EXPECT_EQ(shown(screen->WinText.get()), win_text) << lost;
        EXPECT_EQ(shown(screen->FailText.get()), fail_text) << lost;
        EXPECT_EQ(shown(screen->btnRetry.get()), retry) << lost;
        EXPECT_EQ(shown(screen->btnContinue.get()), next) << lost;
        EXPECT_EQ(shown(screen->MedalsRoot.get()), medals) << lost;
    }
}

TEST_F(LevelCompleteFailScriptTest, StatSectionsPopInOneByOneInRealTimeAndTheButtonsSlideIn) {
    // With game time stopped, the timings below hold only if the entrance runs on real time.
    Methods::pauseGame();
    // The second showing proves that the counter and the scales start over when the screen is
    // switched on again.
    for (int showing = 0; showing < 2; ++showing) {
        for (auto* text : texts) text->set_active(false);
        screen->object().set_active(true);
        EXPECT_EQ(screen->counter, 0) << showing;
        // The times add up over the runs: at 0.2 s the first section is swollen, at 0.35 s its
        // text is out, at 0.55 s it has settled and the buttons are in place. The second text is
        // out at 0.85 s and the third at 1.35 s.
        game.run_for(0.2, 0.05);
        EXPECT_GT(sections[0]->transform().local_scale.x, 1.0f);
        EXPECT_FLOAT_EQ(sections[1]->transform().local_scale.x, 1.0f);
        EXPECT_FALSE(shown(texts[0]));
        game.run_for(0.15, 0.05);
        EXPECT_TRUE(shown(texts[0]));
        EXPECT_FALSE(shown(texts[1]));
        EXPECT_EQ(screen->counter, 1);
        game.run_for(0.2, 0.05);
        EXPECT_FLOAT_EQ(sections[0]->transform().local_scale.x, 1.0f) << "settled back";
        EXPECT_FLOAT_EQ(local_x(screen->Continue_Btn), 109.0f);
        EXPECT_FLOAT_EQ(local_x(screen->Retry_Button), 109.0f);
        EXPECT_FLOAT_EQ(local_x(screen->Home_Btn), -222.0f);
        game.run_for(0.3, 0.05);
        EXPECT_TRUE(shown(texts[1]));
        EXPECT_FALSE(shown(texts[2]));
        game.run_for(0.5, 0.05);
        EXPECT_TRUE(shown(texts[2]));
        EXPECT_EQ(screen->counter, 3);
        game.run_for(0.2, 0.05);
        // Compared exactly, since a leftover from the pop would add up with further showings.
        EXPECT_EQ(sections[2]->transform().local_scale, glm::vec3(1.0f)) << showing;
        screen->object().set_active(false);
    }
}

TEST_F(LevelCompleteFailScriptTest, RetryAndHomeResumeTheGameAndLeaveTheLevel) {
    struct Case {
        void (LevelCompleteFailScript::*button)();
        const char* scene;
        Constants::Android_Scene current;
        bool run_state_cleared;
    };
    // Retry starts a fresh run, so the kill counts and the game-over flag are cleared. Home leaves
    // both as they were. The hit flag is cleared and the pause lifted on both ways.
    const Case cases[] = {
        {&LevelCompleteFailScript::OnRetry, "LoadingScene", Constants::Android_Scene::LOADING, true},
        {&LevelCompleteFailScript::OnHome, "Menu", Constants::Android_Scene::MENU, false},
    };
    for (const auto& [button, scene, current, run_state_cleared] : cases) {
        SCOPED_TRACE(scene);
        switches.clear();
        // Each row leaves the level, so the next gets a new screen and player, and the frame after
        // that lets them start.
        build_screen();
        build_player();
        game.run_frames(1);
        finish_level(0.5, 1, true);
        Constants::kill_count_copter = 5;
        Constants::isGotHit = true;
        Methods::pauseGame();
        std::invoke(button, *screen);
        EXPECT_FALSE(Methods::isPaused());
        EXPECT_FLOAT_EQ(game.time().time_scale(), 1.0f);
        EXPECT_FALSE(Constants::isGotHit);
        EXPECT_EQ(Constants::Current_Scene, current);
        EXPECT_EQ(Constants::kill_count_copter == 0, run_state_cleared);
        // The level was finished as lost, so the flag was true before the button. It must be false
        // after retry and still true after home.
        EXPECT_EQ(Constants::isGameOver, !run_state_cleared);
        game.run_frames(1);
        EXPECT_EQ(switches, std::vector<std::string>{scene});
    }
}

TEST_F(LevelCompleteFailScriptTest, NextTellsTheLevelSwitcherOnlyWhenOneListens) {
    for (bool listening : {false, true}) {
        SCOPED_TRACE(listening);
        // The event is static and outlives a screen, so listeners are removed before each pass;
        // otherwise the case without one couldn't be tested.
        LevelCompleteFailScript::OnContinuePressed.clear();
        int told = 0;
        if (listening) LevelCompleteFailScript::OnContinuePressed.add([&] { ++told; });
        finish_level(0.5, 1, false);
        // Lets the medals finish their drop to -70 first, so the flight to 240 starts from their
        // resting place.
        game.run_for(2.1, 0.05);
        completeSound->play();
        Constants::isGotHit = true;
        screen->OnNext();
        EXPECT_EQ(told, listening ? 1 : 0);
        // With nobody listening there is no level to go on to, so the current scene stays on the
        // result although the screen itself closes.
        EXPECT_EQ(Constants::Current_Scene, listening ? Constants::Android_Scene::GAMEPLAY
                                                      : Constants::Android_Scene::LEVELFAILCOMPLETE);
        EXPECT_FALSE(Constants::isGotHit);
        EXPECT_FALSE(completeSound->is_playing());
        EXPECT_FALSE(screen->object().active_self());
        // The screen's object is already off here, so the flight of the medals must not depend on
        // it being active.
        game.run_for(0.3, 0.05);
        EXPECT_FLOAT_EQ(screen->medalParent->transform().local_position.y, 240.0f) << "the medals fly off";
        EXPECT_TRUE(switches.empty());
    }
}

TEST_F(LevelCompleteFailScriptTest, LevelSelectionSlidesTheButtonsOutAndOpensThePanel) {
    finish_level(0.5, 1, false);
    // The buttons first have to finish sliding in, so that the way out starts from their places at
    // 109 and -222.
    game.run_for(0.6, 0.05);
    Constants::LevelSwitchFromMenu = true;
    screen->onLevelSelection();
    EXPECT_TRUE(shown(screen->LevelSelectionPanel.get()));
    EXPECT_FALSE(shown(screen->OtherRoot.get()));
    EXPECT_FALSE(Constants::LevelSwitchFromMenu);
    game.run_for(0.6, 0.05);
    // The two right-hand buttons leave to the right and the home button to the left, away from the
    // centre on both sides.
    EXPECT_FLOAT_EQ(local_x(screen->Continue_Btn), 525.0f);
    EXPECT_FLOAT_EQ(local_x(screen->Retry_Button), 525.0f);
    EXPECT_FLOAT_EQ(local_x(screen->Home_Btn), -570.0f);
}

TEST_F(LevelCompleteFailScriptTest, TheRateUsPanelShowsEveryThirdShowingUntilThePlayerRated) {
    struct Case {
        bool rated;
        int counter;
        bool panel;
    };
    // A showing is counted until the player has rated. The third one brings up the panel, and the
    // last two rows stay at 4 because rated showings aren't counted.
    const Case showings[] = {{false, 1, false}, {false, 2, false}, {false, 3, true},
                             {false, 4, false}, {true, 4, false},  {true, 4, false}};
    for (auto [rated, counter, panel] : showings) {
        if (rated) PreferenceManager::set_HasRatedUs(true);
        // Hidden by hand before each showing, as the panel from the third one would otherwise
        // still be seen in the fourth.
        screen->rateUs->set_active(false);
        screen->object().set_active(false);
        screen->object().set_active(true);
        EXPECT_EQ(Constants::RATEUS_COUNTER, counter);
        EXPECT_EQ(shown(screen->rateUs.get()), panel) << counter;
    }
}

TEST_F(LevelCompleteFailScriptTest, AShowingValueOfZeroNeverShowsTheRateUsPanel) {
    // Zero means that the panel is switched off. The showing is still counted, so the counter goes
    // to 1.
    Constants::SHOW_RATEUS_VALUE = 0;
    screen->object().set_active(true);
    EXPECT_EQ(Constants::RATEUS_COUNTER, 1);
    EXPECT_FALSE(shown(screen->rateUs.get()));
}

TEST_F(LevelCompleteFailScriptTest, ACountingTextRunsUpToItsValueAfterASecond) {
    auto& cash = label("cash");
    // The screen's object is still off and the game gets paused next, so the counting text must
    // depend on neither.
    screen->animateText(&cash, 200.0f);
    Methods::pauseGame();
    game.run_for(0.95, 0.05);
    EXPECT_EQ(cash.text, "");
    // Two seconds in total: one of delay and one of the two that the count takes. Half of 200 is
    // 100, with some room for the size of a step.
    game.run_for(1.05, 0.05);
    EXPECT_NEAR(std::stoi(cash.text), 100, 3) << "half way";
    // Runs a little past the end at 3 s, where the text must be the exact value and not the last
    // step before it.
    game.run_for(1.1, 0.05);
    EXPECT_EQ(cash.text, "200");
}

}  // namespace
}  // namespace hg
