/*
 * Sets up the start scene: a GameState object receives the advert and sign-in callbacks, which are
 * stored here and not called, then the platform services are added.
 */
#include "content/scenes/GameScenes.h"
#include "content/scenes/SceneServices.h"
#include "core/GameState.h"
#include "services/PlayServicesManager.h"

namespace hg::content {

void build_start_scene(engine::Engine& engine) {
    auto& game_state = engine.create_object("GameState").add_component<GameState>();
    game_state.show_main_menu_advert = main_menu_advert();
    game_state.sign_in_to_games_service = &PlayServicesManager::SignIn;
    add_platform_services(engine);
}

}  // namespace hg::content
