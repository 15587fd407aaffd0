#pragma once

#include <string_view>

#include <glm/vec2.hpp>

struct ImDrawList;

namespace hg::app::desktop {

// The UI's icons, drawn from shapes so that they stay sharp at every window size. An image names
// one by its sprite, "icon/<name>": cash, coins, energy, experience, key, bomb, timer, health,
// guards. False for a sprite that names no icon.
bool draw_icon(ImDrawList& list, std::string_view sprite, glm::vec2 min, glm::vec2 max, float alpha);

}  // namespace hg::app::desktop
