#pragma once

#include "engine/Engine.h"

namespace hg {
class MainMenu;
}

namespace hg::engine {
class AudioSource;
}

namespace hg::content {

// The menu's canvas: the start view, the mode and level screens and every panel, wired to the
// menu controller and the mode screen; the settings' music controls drive `music`.
engine::SceneObject& build_menu_layout(engine::Engine& engine, MainMenu& menu, engine::AudioSource& music);

}  // namespace hg::content
