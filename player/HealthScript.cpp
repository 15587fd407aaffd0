#include "player/HealthScript.h"

#include <algorithm>

#include "engine/Log.h"

namespace hg {

void HealthScript::setHealth(float p) {
    health = std::max(p, 0.0f);
}

void HealthScript::start() {
    engine::log::info("immediate-mode drawing of the health bar is not built yet");
}

}  // namespace hg
