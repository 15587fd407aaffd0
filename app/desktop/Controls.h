#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "engine/Input.h"

namespace hg::app::desktop {

// A HUD control that a key or a gamepad button presses for the player: a tap on the first of
// its buttons that is on screen.
struct HudControl {
    std::string_view action;
    std::string_view key_label;
    std::vector<SDL_Scancode> keys;
    SDL_GameControllerButton pad_button;
    std::string_view pad_label;
    std::vector<std::string_view> buttons;  // object names of the HUD, in order of preference
};

std::span<const HudControl> hud_controls();

// The engine's name for a key of the keyboard; none for keys the game has no use for.
std::optional<engine::Key> engine_key(SDL_Scancode scancode);

// Lines of the help overlay: what to press, and what it does.
struct HelpLine {
    std::string_view keys;
    std::string_view pad;
    std::string_view action;
};
std::vector<HelpLine> help_lines();

}  // namespace hg::app::desktop
