#pragma once

#include "engine/Engine.h"

namespace hg {
class MainMenu;
}

namespace hg::content {

// The menu's store screen, beside the preview character: the tabs of weapons, characters and
// clothes with a tile per good of the shipped goods, the browsed good's details and its buy or
// equip button, and the locked-item overlay under the preview. Wired to `menu` as its
// `StoreScreen`, `StorePrefab` and `WeaponLockingItem`; the menu's `player` must be set.
void build_store_screen(engine::Engine& engine, engine::SceneObject& canvas, MainMenu& menu);

}  // namespace hg::content
