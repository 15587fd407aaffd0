/*
 * Passes the manager's current energy, already held within its bounds, to the bar.
 */
#include "menus/EnergyBar.h"

#include "menus/EnergyManagerNew.h"

namespace hg {

void EnergyBar::on_enable() { updateBar(EnergyManagerNew::Instance().CurrentEnergy()); }

}  // namespace hg
