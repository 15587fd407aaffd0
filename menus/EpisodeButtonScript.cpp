/*
 * Compares the stored experience level with unlockLevel once, at start. An open button is left as
 * the scene set it up; with unlockLevel 5, level 5 opens and level 4 locks.
 */
#include "menus/EpisodeButtonScript.h"

#include <string>

#include "core/PreferenceManager.h"

namespace hg {

void EpisodeButtonScript::start() {
    if (PreferenceManager::getXP_LEVEL() >= unlockLevel) return;
    if (auto* pressable = button.get()) pressable->interactable = false;
    if (auto* label = text.get()) label->text = "UNLOCK AT LEVEL " + std::to_string(unlockLevel);
    if (auto* padlock = lockSprite.get()) padlock->set_active(true);
}

}  // namespace hg
