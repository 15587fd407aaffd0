#pragma once

#include "engine/Engine.h"

namespace hg::content {

// "Menu": a small room with the door and the preview character, a camera, and the menu canvas.
void build_menu_scene(engine::Engine& engine);

}  // namespace hg::content
