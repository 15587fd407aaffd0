#include "hud/SavePosition.h"

#include "engine/Log.h"

namespace hg {

void SavePosition::reSpawn() { engine::log::info("guard re-spawn is not built yet"); }

}  // namespace hg
