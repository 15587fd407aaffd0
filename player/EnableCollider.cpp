/*
 * Raises the barrier at start, so a failure stored later in the level takes effect only at the
 * next start.
 */
#include "player/EnableCollider.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"

namespace hg {

void EnableCollider::start() {
    if (Constants::SelectedGameMode == Constants::GAME_MODE::ESCAPE && Constants::Selected_Level == level &&
        PreferenceManager::force_fail() == 0)
        if (auto* barrier = ColliderObj.get()) barrier->set_active(true);
}

}  // namespace hg
