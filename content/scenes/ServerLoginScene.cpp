#include "content/scenes/GameScenes.h"
#include "core/WaitScene.h"

namespace hg::content {

// The backend handshake has no screen; the scene passes on to the menu after its wait.
void build_server_login_scene(engine::Engine& engine) {
    engine.create_object("ServerLogin").add_component<WaitScene>();
}

}  // namespace hg::content
