/*
 * Measures escape buttons against escape progress and the others against the progress of episode
 * 2.
 */
#include "menus/LevelButtonControllerEpisodeTwo.h"

#include "core/PreferenceManager.h"

namespace hg {

int LevelButtonControllerEpisodeTwo::reached_level() const {
    return isEscapeLevel ? PreferenceManager::getEscapeLevel() : PreferenceManager::episode2_level();
}

}  // namespace hg
