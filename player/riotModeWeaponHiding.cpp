/*
 * Hides the meshes on its own object and halves the hitDamage of the weapon found through its
 * parents, then polls a saved preference and undoes both once it reads 1.
 */
#include "player/riotModeWeaponHiding.h"

#include "core/PreferenceManager.h"
#include "engine/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "player/WeaponCollisionCheck.h"

namespace hg {

void riotModeWeaponHiding::start() {
    show_mesh(false);
    if (auto* weapon = object().get_component_in_parent<WeaponCollisionCheck>())
        weapon->hitDamage = weapon->totalHitDamage / 2.0f;
}

void riotModeWeaponHiding::update() {
    // The flag lets the restore run just once, so later changes to hitDamage are not overwritten.
    if (revealed_ || PreferenceManager::getWeaponEquipped() != 1) return;
    revealed_ = true;
    show_mesh(true);
    if (auto* weapon = object().get_component_in_parent<WeaponCollisionCheck>())
        weapon->hitDamage = weapon->totalHitDamage;
}

void riotModeWeaponHiding::show_mesh(bool shown) {
    for (auto* mesh : object().get_components<engine::MeshRenderer>()) mesh->set_enabled(shown);
}

}  // namespace hg
