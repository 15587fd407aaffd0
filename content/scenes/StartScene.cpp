#include "content/scenes/GameScenes.h"
#include "core/GameState.h"

namespace hg::content {

void build_start_scene(engine::Engine& engine) {
    engine.create_object("GameState").add_component<GameState>();
}

}  // namespace hg::content
