#pragma once

#include "engine/Engine.h"

namespace hg::content {

// The gameplay HUD: the object tagged "Hud" with its HudScript, on a canvas, with every
// control and panel wired to the script's fields.
engine::SceneObject& build_gameplay_hud(engine::Engine& engine);

// Hands the inmate's controller the HUD pieces it shows, hides and fills: the sneak toggle's two
// faces, the super-move bar, the purchase dialog's panels, the movement stick.
void connect_inmate_to_hud(engine::SceneObject& hud, engine::SceneObject& inmate);

}  // namespace hg::content
