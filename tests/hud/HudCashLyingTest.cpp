/*
 * Checks what the HUD pays out when a level is won and what leaving the result costs. Pick-ups are
 * spawned from the content templates, a win is triggered through lvlComplete, and the stored cash
 * and experience are compared with readings taken just before. The last test presses next and
 * retry through member pointers and follows the energy meter, the selected level and the scene
 * that loads. Scene changes are recorded by a callback that the fixture installs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/templates/Pickups.h"
#include "core/Constants.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "hud/HudScript.h"
#include "menus/EnergyManagerNew.h"
#include "player/Bonus.h"
#include "support/Logged.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;

using hg::testing::logged;

// A HUD in a game that knows the scenes a level can leave for, with the persistent energy meter
// running. The static game state goes back to its defaults afterwards.
class HudCashLyingTest : public ::testing::Test {
protected:
    HudCashLyingTest() {
        engine::log::capture();
        engine::log::clear_recent();
        for (const char* scene : {"Menu", "office environment", "hintMode"})
            game.scenes().add(scene, [](engine::Engine&) {});
        game.on_scene_loaded = [this](const std::string& scene) { switches.push_back(scene); };
        // The instance is taken before the first frame, so the meter exists when that frame runs
        // and a test can overwrite its value afterwards.
        energy = &EnergyManagerNew::Instance();
        game.run_frames(1);
    }

    HudScript& make_hud() {
        auto& holder = game.create_object("Hud");
        holder.set_tag(Constants::T_HUD);
        auto& made = holder.add_component<HudScript>();
        game.run_frames(1);
        return made;
    }

    engine::SceneObject& drop(const engine::Template& pickup, int value) {
        auto& made = game.instantiate(pickup);
        // Replaces whatever value the template carries, so the sums in the tests don't depend on
        // content data.
        made.get_component<Bonus>()->value = value;
        return made;
    }

    engine::Engine game;
    std::vector<std::string> switches;
    EnergyManagerNew* energy = nullptr;
};

TEST_F(HudCashLyingTest, CashLeftLyingIsPaidWithTheCashPickedUp) {
    auto& hud = make_hud();
    drop(content::cash_bonus_template(), 25);
    drop(content::cash_bonus_template(), 14);
    drop(content::health_bonus_template(), 30);
    // Carries the cash tag but has no Bonus component. The payout has to log it and go on to the
    // real cash instead of reading a value from it.
    game.create_object("prop").set_tag("CashBonus");
    auto& picked = drop(content::cash_bonus_template(), 1000);
    game.run_frames(1);
    // Picked up in the frame the level is won: paid once, as picked up.
    picked.get_component<Bonus>()->giveBonus();
    hud.onCashPicked(20);
    // Read after the pick-ups, so the whole 1059 below has to be paid by lvlComplete itself.
    const int cash_before = PreferenceManager::getPlayerCash();
    const int xp_before = PreferenceManager::getXP();

    hud.lvlComplete(false);

    // 1000 and 20 were picked up, and 25 + 14 = 39 was still lying, which makes 1059. The health
    // bonus of 30 stays out, and the 1000 isn't added a second time although its object was
    // dropped in the level.
    EXPECT_EQ(hud.collectedCash, 1059);
    EXPECT_EQ(PreferenceManager::getPlayerCash(), cash_before + 1059);
    EXPECT_EQ(PreferenceManager::getXP(), xp_before + 105) << "a tenth of the paid cash, rounded down";
    EXPECT_TRUE(logged("prop is tagged \"CashBonus\" but carries no bonus"));
}

TEST_F(HudCashLyingTest, NoCashLyingPaysWhatWasPickedUp) {
    auto& hud = make_hud();
    hud.onCashPicked(59);
    const int cash_before = PreferenceManager::getPlayerCash();
    hud.lvlComplete(false);
    EXPECT_EQ(PreferenceManager::getPlayerCash(), cash_before + 59);
    // 59 / 10 rounds down to 5. The check is on the absolute value, so it relies on experience
    // starting at zero.
    EXPECT_EQ(PreferenceManager::getXP(), 5);
}

TEST_F(HudCashLyingTest, CashLyingPaidAtTheEndIsNotCountedAgainWhenWalkedOverAfterwards) {
    auto& hud = make_hud();
    auto& lying = drop(content::cash_bonus_template(), 20);
    game.run_frames(1);
    const int cash_before = PreferenceManager::getPlayerCash();
    hud.lvlComplete(false);
    // The object can still be walked over after the win, so a late pick-up must change neither the
    // shown sum nor the stored cash.
    lying.get_component<Bonus>()->giveBonus();
    EXPECT_EQ(hud.collectedCash, 20) << "the result shows what was paid";
    EXPECT_EQ(PreferenceManager::getPlayerCash(), cash_before + 20);
}

TEST_F(HudCashLyingTest, NextAndRetryPayOneEnergyOrFallBackToTheMenu) {
    struct Case {
        void (HudScript::*button)();
        Mode mode;
        int level;
        float energy;
        const char* scene;
        float energy_after;
        int level_after;
    };
    // A unit of energy is the price of a level, and exactly 1.0 is enough. With 0.5, next still
    // moves the selection from 4 to 5 but goes to the menu and keeps the energy. Level 20 has no
    // next level, so nothing is paid and the selection stays. Retry leaves the level number alone
    // in every row.
    const Case cases[] = {
        {&HudScript::onNextPressed, Mode::ESCAPE, 4, 0.5f, "Menu", 0.5f, 5},
        {&HudScript::onNextPressed, Mode::ESCAPE, 4, 3.0f, "office environment", 2.0f, 5},
        {&HudScript::onNextPressed, Mode::RIOT, 4, 1.0f, "hintMode", 0.0f, 5},
        {&HudScript::onNextPressed, Mode::RIOT, 20, 3.0f, "Menu", 3.0f, 20},
        {&HudScript::onRetryPressed, Mode::ESCAPE, 4, 0.9f, "Menu", 0.9f, 4},
        {&HudScript::onRetryPressed, Mode::ESCAPE, 4, 3.0f, "office environment", 2.0f, 4},
        {&HudScript::onRetryPressed, Mode::RIOT, 4, 3.0f, "hintMode", 2.0f, 4},
    };
    for (const auto& [button, mode, level, energy_before, scene, energy_after, level_after] : cases) {
        SCOPED_TRACE(std::string{scene} + " from level " + std::to_string(level) + " with energy " +
                     std::to_string(energy_before));
        Constants::SelectedGameMode = mode;
        Constants::Selected_Level = level;
        auto& hud = make_hud();
        energy->set_CurrentEnergy(energy_before);
        // Cleared so that the comparison below sees only the scene this row's button leads to.
        switches.clear();
        (hud.*button)();
        game.run_for(1.5);
        EXPECT_EQ(switches, std::vector<std::string>{scene});
        // The meter keeps running during the 1.5 s, hence a tolerance instead of an exact match.
        EXPECT_NEAR(energy->CurrentEnergy(), energy_after, 0.01f);
        EXPECT_EQ(Constants::Selected_Level, level_after);
    }
}

}  // namespace
}  // namespace hg
