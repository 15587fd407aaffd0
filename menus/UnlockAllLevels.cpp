/*
 * Switches two parallel lists between a locked and an open look; both public methods pass the
 * wanted state to one routine.
 */
#include "menus/UnlockAllLevels.h"

#include <algorithm>
#include <cstddef>

namespace hg {

void UnlockAllLevels::UnlockAllLevelButton() { show_open(true); }

void UnlockAllLevels::LockAllLevels() { show_open(false); }

void UnlockAllLevels::show_open(bool open) {
    // The shorter list sets the bound: with 5 locked and 3 open entries only the first 3 pairs
    // switch.
    const std::size_t pairs = std::min(LevelLockedButtons.size(), LevelUnlockLockedButtons.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        if (auto* locked = LevelLockedButtons[i].get()) locked->set_active(!open);
        if (auto* unlocked = LevelUnlockLockedButtons[i].get()) unlocked->set_active(open);
    }
}

}  // namespace hg
