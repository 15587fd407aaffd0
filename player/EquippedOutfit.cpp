/*
 * Picks the visible character and clothes once, in awake, from the stored choices; later changes
 * are not followed.
 */
#include "player/EquippedOutfit.h"

#include "core/PreferenceManager.h"
#include "player/ShownItem.h"

namespace hg {

void EquippedOutfit::awake() {
    show_only_item(Character, PreferenceManager::getCharEquipped(), "character");
    show_only_item(Skins, PreferenceManager::getClothEquipped(), "clothes");
}

}  // namespace hg
