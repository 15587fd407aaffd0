/*
 * Deactivates the listed light objects, skipping empty references.
 */
#include "player/CCTVLightController.h"

namespace hg {

void CCTVLightController::TurnOfLights() {
    for (const auto& cone : CCTVlights)
        if (auto* light = cone.get()) light->set_active(false);
}

}  // namespace hg
