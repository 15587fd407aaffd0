#include "player/HealthBarScript.h"

#include "engine/Log.h"

namespace hg {

void HealthBarScript::start() {
    engine::log::info("immediate-mode drawing of the health frame is not built yet");
}

}  // namespace hg
