#pragma once

#include "core/StoreGoods.h"
#include "engine/Engine.h"

// The inmate: character shape, animator, controller, health, the hand weapons in store order
// (item 1 first, all hidden until the controller takes the equipped one in hand), each with its
// model and the damage and reach of its store good, the leg, the gun, the looks of the store's
// characters and clothes, and the special sneak kill's stand-in victim and close camera. It
// stands with its feet at the object's origin.
namespace hg::content {

constexpr int inmate_hand_weapons = static_cast<int>(StoreGoods::weapon_count);

const engine::Template& inmate_template();

// Hands the inmate's controller and the sneak kill's stand-in the scene's camera and the HUD's
// controls, which they put aside while the kill plays in its close camera.
void hand_sneak_kill_the_scene(engine::SceneObject& inmate, engine::SceneObject* camera,
                               engine::SceneObject* hud_items);

}  // namespace hg::content
