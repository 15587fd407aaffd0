/*
 * Draws a two-layer bar at the character's projected screen point in each GUI pass until the game
 * is over.
 */
#include "player/HealthScript.h"

#include <algorithm>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Gui.h"

namespace hg {

namespace {

constexpr float bar_length = 28.0f;
constexpr glm::vec4 background_color{0.1f, 0.1f, 0.1f, 0.7f};
constexpr glm::vec4 bar_color{0.85f, 0.15f, 0.12f, 1.0f};

}  // namespace

void HealthScript::setHealth(float p) { health = std::max(p, 0.0f); }

void HealthScript::on_gui() {
    if (Constants::isGameOver) return;
    engine::Gui& gui = engine().gui();
    // A character behind the camera has no place on the screen.
    const auto point = gui.world_to_screen(transform().position());
    if (!point) return;
    const glm::vec2 corner = *point + positionOffset;
    gui.fill_rect({corner.x, corner.y, bar_length, 8.0f}, background_color);
    // The strip sits 2 below the backing's top and is half its height, leaving an even border; a
    // health of 0.5 makes it 14 long.
    gui.fill_rect({corner.x, corner.y + 2.0f, health * bar_length, 4.0f}, bar_color);
}

}  // namespace hg
