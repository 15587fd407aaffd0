#include "enemies/AIController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace hg {

void AIController::start() {
    engine::log::info("guard chase and attack logic is not built yet ({})", object().name());
}

}  // namespace hg
