#include "enemies/AIController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace hg {

void AIController::start() {
    engine::log::info("guard chase and attack logic is not built yet ({})", object().name());
}

void AIController::MoveToDefaultLocation() { engine::log::info("guard going home is not built yet"); }
void AIController::stopRandomAttack() { engine::log::info("guard attack loop is not built yet"); }

}  // namespace hg
