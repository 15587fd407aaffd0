/*
 * Reads the stored level, escape or riot, that decides whether a button opens.
 */
#include "menus/LevelButtonController.h"

#include "core/PreferenceManager.h"

namespace hg {

int LevelButtonController::reached_level() const {
    return isEscapeLevel ? PreferenceManager::getEscapeLevel() : PreferenceManager::getRiotLevel();
}

}  // namespace hg
