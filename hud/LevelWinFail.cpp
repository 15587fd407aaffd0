/*
 * Shows the end-of-level panel for a won or lost level and settles a survival run. Each time it is
 * enabled it counts a hunt, hides the HUD items, and picks buttons, sound and title by
 * Constants::isGameOver. A lost survival level also updates the best run, pays the collected cash
 * and submits the score. The interstitial is requested separately, in start.
 */
#include "hud/LevelWinFail.h"

#include <string>

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/Constants.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "engine/ui/Text.h"
#include "services/PlayServicesManager.h"
#include "services/bannerads.h"

namespace hg {

namespace {

void set_number(const engine::Ref<engine::Text>& label, int value) {
    if (auto* widget = label.get()) widget->text = std::to_string(value);
}

}  // namespace

void LevelWinFail::start() {
    ads.reset(bannerads::find(engine(), "LevelWinFail"));
    if (auto* entry = ads.get()) entry->Showinterstial();
}

void LevelWinFail::on_enable() {
    Constants::Current_Scene = Constants::Android_Scene::LEVELFAILCOMPLETE;
    // Counted before the outcome is looked at, so won and lost levels both add one.
    PreferenceManager::add_hunt();
    show(HudItems, false);
    const bool lost = Constants::isGameOver;
    // Hidden first, then shown, so that a button both sets share stays on screen.
    show_buttons(lost ? WinButtons : LoseButtons, false);
    show_buttons(lost ? LoseButtons : WinButtons, true);
    if (lost)
        show_lost_level();
    else
        show_won_level();
}

// Empty entries are skipped, so a set may have gaps or be empty altogether.
void LevelWinFail::show_buttons(const std::vector<engine::Ref<AnimateTweenUsingPositionArray>>& set,
                                bool shown) {
    for (const auto& mover : set)
        if (auto* button = mover.get()) button->object().set_active(shown);
}

void LevelWinFail::show_lost_level() {
    Methods::playSound(LevelFailSound.get());
    if (Constants::SelectedGameMode == Constants::GAME_MODE::SURVIVAL)
        show_survival_run();
    else
        show(LoseTitle, true);
    show(WinTitle, false);
}

void LevelWinFail::show_survival_run() {
    show(survivalTitle, true);
    const int last = PreferenceManager::getSurvLast();
    set_number(surenmkilled, last);
    // The record is raised before it is read back for the label. With a last run of 12 and a best
    // of 9, 12 is stored and both labels show 12; an equal run writes nothing.
    if (PreferenceManager::getSurvivalMax() < last) PreferenceManager::setSurvivalMax(last);
    set_number(surMaxKilled, PreferenceManager::getSurvivalMax());
    set_number(cashcollected, Constants::cashcollected);
    PreferenceManager::incrementPlayerCash(Constants::cashcollected);
    // A run without kills submits no score, though its cash has been paid by then.
    if (last > 0) SubmitScoreSurvialKills(last);
}

void LevelWinFail::SubmitScoreSurvialKills(int KIllS) { PlayServicesManager::SubmitScoreSurvialKills(KIllS); }

// The HUD has already paid a won level.
void LevelWinFail::show_won_level() {
    Methods::playSound(LevelCompleteSound.get());
    show(LoseTitle, false);
    show(WinTitle, true);
}

}  // namespace hg
