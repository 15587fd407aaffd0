/*
 * Schedules a named step that asks the engine for the menu scene one second after start.
 */
#include "core/WaitScene.h"

#include "core/Constants.h"
#include "engine/Engine.h"

namespace hg {

void WaitScene::start() {
    register_step("loadPlayScene", [this] { loadPlayScene(); });
    schedule("loadPlayScene", 1.0);
}

void WaitScene::loadPlayScene() { engine().load_scene(Constants::SceneName::Menu); }

}  // namespace hg
