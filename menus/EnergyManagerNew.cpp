#include "menus/EnergyManagerNew.h"

#include "engine/Log.h"

namespace hg {

bool EnergyManagerNew::HasEnoughEnergy(float) {
    engine::log::info("energy meter is not built yet");
    return true;
}

void EnergyManagerNew::DeductEnergy(float) { engine::log::info("energy meter is not built yet"); }

}  // namespace hg
