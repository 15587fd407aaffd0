/*
 * Shows one entry each from the weapon, character and clothes lists, chosen by store item number,
 * and sends the character walking to a target on request. The refresh methods read the equipped
 * numbers from PreferenceManager and pass them to the Preview methods, which also accept a browsed
 * number directly. Browsing stores nothing here, so show_equipped can undo it.
 */
#include "player/Controller3DExample1.h"

#include "core/PreferenceManager.h"
#include "engine/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "player/ShownItem.h"

namespace hg {

// Dressed as equipped from the first frame, not only holding the equipped weapon.
void Controller3DExample1::awake() { show_equipped(); }

void Controller3DExample1::show_equipped() {
    refreshWeapon();
    refreshChar();
    refreshSkins();
}

void Controller3DExample1::refreshWeapon() { PreviewWeapon(PreferenceManager::getItemEquipped()); }
void Controller3DExample1::refreshChar() { PreviewChar(PreferenceManager::getCharEquipped()); }
void Controller3DExample1::refreshSkins() { PreviewSkins(PreferenceManager::getClothEquipped()); }

void Controller3DExample1::PreviewWeapon(int itemNumber) {
    show_only_item(weapons, itemNumber, "preview weapon");
}
void Controller3DExample1::PreviewChar(int itemNumber) {
    show_only_item(Character, itemNumber, "preview character");
}
void Controller3DExample1::PreviewSkins(int itemNumber) {
    show_only_item(Skins, itemNumber, "preview clothes");
}

// When both references are unset the warning names Agent. A refused destination is only logged.
void Controller3DExample1::togglePosition() {
    auto* agent = Agent.get();
    auto* target = Target.get();
    if (!agent || !target) {
        engine::log::warn("preview character cannot walk: {} is not set", agent ? "Target" : "Agent");
        return;
    }
    if (!agent->set_destination(target->transform().position()))
        engine::log::warn("preview character finds no way to its target");
}

}  // namespace hg
