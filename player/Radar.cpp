/*
 * Draws a square map with the player at its centre, turned so that the camera's heading points up.
 * on_gui paints the frame, then the living guards, then the player, and does nothing without a
 * player. World points pass through view_axes and blip_position to become canvas points, and
 * placed_area is the one place that decides where the square sits, so frame and blips move
 * together.
 */
#include "player/Radar.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "player/HealthController.h"

namespace hg {

namespace {

constexpr glm::vec4 panel_color{0.04f, 0.07f, 0.06f, 0.72f};
constexpr glm::vec4 rim_color{0.45f, 0.85f, 0.55f, 0.9f};
constexpr glm::vec4 grid_color{0.45f, 0.85f, 0.55f, 0.25f};
constexpr glm::vec4 player_color{0.95f, 0.55f, 0.15f, 1.0f};
constexpr glm::vec4 guard_color{1.0f, 0.18f, 0.12f, 1.0f};
constexpr float rim = 2.0f;
constexpr float player_size = 9.0f;
constexpr float facing_size = 4.0f;
constexpr float facing_distance = 9.0f;
constexpr float guard_size = 7.0f;
// Blips stay this far inside the rim, so one on the edge is still whole.
constexpr float edge_inset = 6.0f;

glm::vec3 flat(glm::vec3 direction) {
    direction.y = 0.0f;
    // A direction that is almost vertical has no usable heading; it comes back as zero instead of
    // being divided by a tiny length.
    const float length = glm::length(direction);
    return length > 1e-4f ? direction / length : glm::vec3{0.0f};
}

bool is_alive(const engine::SceneObject& guard) {
    const auto* health = guard.get_component<HealthController>();
    // A guard without a health controller counts as alive and stays on the map.
    return !health || health->health > 0.0f;
}

}  // namespace

void Radar::on_gui() {
    if (!player) return;
    engine::Gui& gui = engine().gui();
    draw_frame(gui);
    draw_guards(gui);
    draw_player(gui);
}

// A window wider or taller than the reference canvas moves the radar with the safe area's corner.
engine::GuiRect Radar::placed_area() const {
    // Half of the extra size is the shift: a safe area 200 wider and 100 taller than the reference
    // moves the square by 100 in x and -50 in y.
    const glm::vec2 grown = (engine().ui().view().safe_extent() - engine::Canvas::reference_size) * 0.5f;
    return {area.x + grown.x, area.y - grown.y, area.width, area.height};
}

glm::vec2 Radar::centre() const {
    const engine::GuiRect placed = placed_area();
    return {placed.x + placed.width / 2.0f, placed.y + placed.height / 2.0f};
}

std::pair<glm::vec3, glm::vec3> Radar::view_axes() const {
    if (const engine::Camera* camera = engine::scene_camera(engine())) {
        const glm::vec3 up = flat(camera->transform().forward());
        // Right is up turned a quarter about the vertical: up (0, 0, 1) gives right (1, 0, 0).
        // With no camera, or one looking straight down, the world axes serve instead.
        if (up != glm::vec3{0.0f}) return {glm::vec3{up.z, 0.0f, -up.x}, up};
    }
    return {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
}

glm::vec2 Radar::blip_position(const glm::vec3& world_point) const {
    const auto [right, up] = view_axes();
    const glm::vec3 offset = world_point - player->transform().position();
    // In a 120 by 120 area half is 60 - 6 = 54. With a range of 60, a guard 30 ahead lands at (0,
    // -27), above the centre because canvas y grows downward. The range must not be zero.
    const float half = std::min(area.width, area.height) / 2.0f - edge_inset;
    glm::vec2 on_map = glm::vec2{glm::dot(offset, right), -glm::dot(offset, up)} * (half / range);
    // The square's edge, not a circle: a guard far off along a diagonal stays in its corner.
    const float reach = std::max(std::abs(on_map.x), std::abs(on_map.y));
    // Both parts shrink by the same factor, which keeps the bearing: with half at 54, (108, 54)
    // becomes (54, 27).
    if (reach > half) on_map *= half / reach;
    return centre() + on_map;
}

void Radar::draw_frame(engine::Gui& gui) const {
    const engine::GuiRect shown = placed_area();
    gui.fill_rect(shown, panel_color);
    const glm::vec2 middle = centre();
    gui.fill_rect({shown.x, middle.y - 0.5f, shown.width, 1.0f}, grid_color);
    gui.fill_rect({middle.x - 0.5f, shown.y, 1.0f, shown.height}, grid_color);
    gui.fill_rect({shown.x, shown.y, shown.width, rim}, rim_color);
    gui.fill_rect({shown.x, shown.y + shown.height - rim, shown.width, rim}, rim_color);
    gui.fill_rect({shown.x, shown.y, rim, shown.height}, rim_color);
    gui.fill_rect({shown.x + shown.width - rim, shown.y, rim, shown.height}, rim_color);
}

void Radar::draw_player(engine::Gui& gui) const {
    const glm::vec2 middle = centre();
    draw_blip(gui, middle, player_size, player_color);
    const auto [right, up] = view_axes();
    const glm::vec3 facing = flat(player->transform().forward());
    // Facing the same way as the camera gives (0, -1), so the small mark sits 9 units above the
    // centre.
    const glm::vec2 tick{glm::dot(facing, right), -glm::dot(facing, up)};
    draw_blip(gui, middle + tick * facing_distance, facing_size, player_color);
}

void Radar::draw_guards(engine::Gui& gui) const {
    for (const engine::SceneObject* guard : engine().find_all_with_tag(Constants::BRASK_TAG_ENEMY))
        if (is_alive(*guard))
            draw_blip(gui, blip_position(guard->transform().position()), guard_size, guard_color);
}

void Radar::draw_blip(engine::Gui& gui, glm::vec2 at, float size, glm::vec4 color) const {
    gui.fill_rect({at.x - size / 2.0f, at.y - size / 2.0f, size, size}, color);
}

}  // namespace hg
