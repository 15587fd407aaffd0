/*
 * At start, registers one named step and has the scheduler run it after starttime. The step
 * selects the escape mode and its stored level, starts the fade and, with sceneSwitch set, loads
 * the gameplay scene.
 */
#include "core/Cinematics.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

void Cinematics::start() {
    register_step("loadGamePlayScene", [this] { loadGamePlayScene(); });
    schedule("loadGamePlayScene", starttime);
}

void Cinematics::loadGamePlayScene() {
    Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
    Constants::Selected_Level = PreferenceManager::getEscapeLevel();
    if (fadeoverlay) fadeoverlay->fade_to({0.0f, 0.0f, 0.0f, 1.0f}, 5.0f);
    // Without the switch the step ends here: mode, level and fade have changed, but no scene loads
    // and the cinematic is not marked as played.
    if (!sceneSwitch) return;
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
    engine().load_scene("office environment");
    if (show_main_menu_advert)
        show_main_menu_advert();
    else
        engine::log::warn("Cinematics: no advert handler wired for the main-menu placement");
    PreferenceManager::SetCineMaticHasPlayed();
}

}  // namespace hg
