#include "core/GameState.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "core/SwitchScreenScript.h"
#include "engine/Engine.h"
#include "services/PlayServicesManager.h"
#include "services/QelPlumoHandler.h"

namespace hg {

void GameState::awake() {
    register_step("loadGameplayScene", [this] { loadGameplayScene(); });
    auto& settings = engine().settings();
    if (!PreferenceManager::GetHasBeenThroughGamePlay()) {
        settings.delete_all();
        settings.save();
        PreferenceManager::SetHasBeenThroughGamePlay(true);
    }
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

void GameState::loadGameplayScene() {
    SwitchScreenScript::Target = Constants::SceneName::ServerHandShake;
    PreferenceManager::setitemBought(1);
    PreferenceManager::setItemEquipped(1);
    PreferenceManager::setCharEquipped(1);
    PreferenceManager::setClothEquipped(1);
    Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
    Constants::Selected_Level = PreferenceManager::getEscapeLevel();
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
    engine().load_scene(Constants::SceneName::Menu);
    QelPlumoHandler::Instance().ShowOverAllMainMenu();
    PlayServicesManager::SignIn();
    PreferenceManager::SetCineMaticHasPlayed();
    doneInit = true;
}

void GameState::on_application_pause(bool paused) {
    if (paused && doneInit) shownOnce = true;
}

}  // namespace hg
