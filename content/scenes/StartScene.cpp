#include "content/scenes/GameScenes.h"
#include "content/scenes/SceneServices.h"
#include "core/GameState.h"

namespace hg::content {

void build_start_scene(engine::Engine& engine) {
    engine.create_object("GameState").add_component<GameState>().show_main_menu_advert = main_menu_advert();
}

}  // namespace hg::content
