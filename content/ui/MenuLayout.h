#pragma once

#include "engine/Engine.h"

namespace hg {
class MainMenu;
}

namespace hg::content {

// The menu's canvas: the start view, the mode and level screens and every panel, wired to the
// menu controller and the mode screen.
engine::SceneObject& build_menu_layout(engine::Engine& engine, MainMenu& menu);

}  // namespace hg::content
