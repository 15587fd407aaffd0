/*
 * Turns presses on the mode screen into a chosen game mode and the matching level screen, and
 * sells the second episode for coins. Escape and riot presses first pass the menu's input gate,
 * then trim the stored level, set the shared mode in Constants and swap screens; survival loads
 * the gameplay scene directly. Unlock state lives in the preferences, which the purchase writes
 * and update() reads back.
 */
#include "menus/ModeSelection.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Log.h"
#include "menus/MainMenu.h"

namespace hg {

namespace {

constexpr int last_offered_level = 24;
constexpr float level_screen_delay = 0.5f;
constexpr int survival_opens_after = 5;

}  // namespace

void ModeSelection::start() {
    // The comparison is strict: level 5 keeps survival locked and level 6 opens it.
    if (PreferenceManager::riot_level_direct() > survival_opens_after) {
        show(survLock, false);
        show(survUnlock, true);
    }
}

void ModeSelection::update() {
    // Polled on each update, so a purchase made in UnlockMode2() appears without that method
    // touching the lock objects.
    if (PreferenceManager::unlock_mode2() == 1) UpdateScreens();
}

void ModeSelection::UpdateScreens() {
    show(episode2Locked, false);
    show(episode2Unlocked, true);
}

// The escape levels' screen comes in as the riot ones do, so a player can pick a level at all.
void ModeSelection::OnEscapePressed() {
    // The gate comes first, so a refused press leaves the mode, the stored level and the screens
    // as they were.
    if (!pass_input_gate()) return;
    Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
    cap_stored_level(&PreferenceManager::getEscapeLevel, &PreferenceManager::setEscapeLevel);
    if (auto* screen = ModeScreen.get()) screen->MoveToPostion(1);
    if (auto* levels = escape_level_screen()) levels->MoveToPostion(0, false, level_screen_delay);
    show_levels_view();
}

void ModeSelection::OnRiotPressed() {
    if (!pass_input_gate()) return;
    open_riot_levels(RiotLevelScreen);
}

void ModeSelection::OnEpisode2Pressed() {
    if (!pass_input_gate()) return;
    open_riot_levels(RiotLevelScreenEpisode2);
}

void ModeSelection::OnSurvivalPressed() {
    Constants::SelectedGameMode = Constants::GAME_MODE::SURVIVAL;
    Constants::Selected_Level = 1;
    if (auto* controller = menu.get()) controller->loadGameplayScene();
}

void ModeSelection::UnlockMode2() {
    const int coins = PreferenceManager::getPlayerCoins();
    // Exactly 50 coins is enough and leaves 0; with 49 the notice names both numbers and nothing
    // is written.
    if (coins < episode2_price) {
        say(fmt::format("{} COINS NEEDED, YOU HAVE {}: A VIDEO UNDER GET COINS PAYS 2", episode2_price,
                        coins));
        return;
    }
    {
        // The batch lives until the closing brace, so the payment and the unlock flag are both
        // written while it is held.
        const auto purchase = PreferenceManager::batch();
        PreferenceManager::setPlayerCoins(coins - episode2_price);
        PreferenceManager::set_unlock_mode2(1);
    }
    say(" ");
    if (auto* label = coinCurrency.get()) label->text = std::to_string(PreferenceManager::getPlayerCoins());
    if (auto* dialog = unlock_dialog.get()) dialog->show();
}

void ModeSelection::say(std::string words) {
    if (auto* label = notice.get()) label->text = std::move(words);
}

// A panel without a menu counts as a refused press, so callers need no check of their own.
bool ModeSelection::pass_input_gate() {
    auto* controller = menu.get();
    if (!controller) {
        engine::log::warn("mode screen has no menu");
        return false;
    }
    return controller->pass_input_gate();
}

// Both episodes share the riot level and mode and differ only in the screen that comes in.
void ModeSelection::open_riot_levels(const engine::Ref<AnimateTweenUsingPositionArray>& screen) {
    cap_stored_level(&PreferenceManager::getRiotLevel, &PreferenceManager::setRiotLevel);
    Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
    if (auto* modes = ModeScreen.get()) modes->MoveToPostion(1);
    if (auto* levels = screen.get()) levels->MoveToPostion(0, false, level_screen_delay);
    show_levels_view();
}

AnimateTweenUsingPositionArray* ModeSelection::escape_level_screen() const {
    auto* controller = menu.get();
    return controller ? controller->LevelScreen.get() : nullptr;
}

void ModeSelection::show_levels_view() {
    if (auto* controller = menu.get()) controller->currentView = MainMenu::View::LEVELS;
}

// Taking the accessors as parameters lets escape and riot share one limit. A stored 27 is
// rewritten to 24, while 24 or less causes no write.
void ModeSelection::cap_stored_level(int (*read)(), void (*write)(int)) {
    if (read() > last_offered_level) write(last_offered_level);
}

}  // namespace hg
