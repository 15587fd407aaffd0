#include "content/scenes/GameScenes.h"
#include "content/scenes/SceneServices.h"
#include "core/GameState.h"

namespace hg::content {

void build_start_scene(engine::Engine& engine) {
    engine.create_object("GameState").add_component<GameState>();
    add_platform_services(engine);
}

}  // namespace hg::content
