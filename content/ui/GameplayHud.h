#pragma once

#include "engine/Engine.h"

namespace hg::content {

// The gameplay HUD: the object tagged "Hud" with its HudScript, on a canvas, with every
// control and panel wired to the script's fields.
engine::SceneObject& build_gameplay_hud(engine::Engine& engine);

}  // namespace hg::content
