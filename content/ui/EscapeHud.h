#pragma once

#include "engine/Engine.h"

namespace hg {
class EnemySpawnManager;
}

// The escape levels' pieces of the gameplay HUD: the message panel, the keypad, the buttons of
// the held items (key, time bomb, gas cylinder), the laser card's and the bribe's icons, the
// bomb's countdown and the door and passage messages. All hidden until play calls for them.
namespace hg::content {

// The item buttons and icons go with the in-play controls; the panels and messages over them.
void add_escape_hud(engine::Engine& engine, engine::SceneObject& hud, engine::SceneObject& hud_items);

// Hands the inmate's escape reactions, the item buttons, the keypad and the level's doors the
// pieces they show and fill, and the partner whom an unlocked door lets follow.
void connect_escape_hud(engine::SceneObject& hud, engine::SceneObject& inmate, EnemySpawnManager& spawner);

}  // namespace hg::content
