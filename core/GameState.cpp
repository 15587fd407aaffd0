/*
 * Prepares the stored settings in awake(), then goes to the menu from a delayed step. The step
 * selects mode and level before it loads the scene, and calls the advert and sign-in handlers
 * afterwards, warning if one is not wired. The object is kept across scenes, so its flags outlast
 * the hop.
 */
#include "core/GameState.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "core/SwitchScreenScript.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace hg {

void GameState::awake() {
    register_step("loadGameplayScene", [this] { loadGameplayScene(); });
    auto& settings = engine().settings();
    // Runs before the purchase check below, so the weapon offer is decided on the wiped settings
    // and not on an earlier installation's purchases.
    if (!PreferenceManager::GetHasBeenThroughGamePlay()) wipe_for_first_run();
    if (!PreferenceManager::getitemBought(3)) {
        Constants::discountedWeaponInfo =
            WeaponInfo{.id = 3, .name = "Metal Bat", .buyingAmount = 20, .discountedbuyingAmount = 10};
        Constants::set_shouldShowPromoWeapon(!PreferenceManager::getIsPromoShown());
    }
    if (clearPrefs) settings.delete_all();
    engine().input().multi_touch_enabled = true;
    schedule("loadGameplayScene", 0.1);
    object().keep_across_scenes();
}

// Whatever an earlier installation left is copied aside before it goes; without a copy nothing
// is wiped, and the next start tries again.
void GameState::wipe_for_first_run() {
    auto& settings = engine().settings();
    // With no file or no entries there is nothing to lose, so the wipe goes ahead without a copy.
    if (!settings.file().empty() && !settings.entries().empty()) {
        const auto copy = settings.keep_copy("before-first-run");
        if (!copy) {
            engine::log::warn("the stored settings cannot be copied aside, so the first-run wipe waits");
            return;
        }
        engine::log::info("first run: the stored settings were copied to {} before the wipe", copy->string());
    }
    settings.delete_all();
    settings.save();
    // Set after delete_all(), which would otherwise erase the mark and make the next start wipe
    // again.
    PreferenceManager::SetHasBeenThroughGamePlay(true);
}

void GameState::loadGameplayScene() {
    SwitchScreenScript::Target = Constants::SceneName::ServerHandShake;
    // Comes in the delayed step, after the deletions in awake(), so they cannot remove what it
    // sets up.
    PreferenceManager::own_first_items();
    Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
    Constants::Selected_Level = PreferenceManager::getEscapeLevel();
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
    engine().load_scene(Constants::SceneName::Menu);
    if (show_main_menu_advert)
        show_main_menu_advert();
    else
        engine::log::warn("GameState: no advert handler wired for the main-menu placement");
    if (sign_in_to_games_service)
        sign_in_to_games_service();
    else
        engine::log::warn("GameState: no games service wired for the sign-in");
    PreferenceManager::SetCineMaticHasPlayed();
    doneInit = true;
}

void GameState::on_application_pause(bool paused) {
    // A pause before the menu hop has finished does not count, and resuming leaves the flag as it
    // is.
    if (paused && doneInit) shownOnce = true;
}

}  // namespace hg
