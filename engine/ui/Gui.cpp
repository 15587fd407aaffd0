/*
 * Collects a frame's drawing commands and converts world points to reference canvas pixels.
 * begin_pass empties the list and opens it, and the draw calls append only while it is open. After
 * end_pass the commands stay readable until the next begin_pass.
 */
#include "engine/ui/Gui.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/SceneView.h"
#include "engine/ui/Canvas.h"

namespace hg::engine {

void Gui::begin_pass() {
    commands_.clear();
    in_pass_ = true;
}

bool Gui::accepts_drawing() const {
    // Anything drawn outside the pass would be cleared before it is ever painted.
    if (!in_pass_) log::warn("GUI drawing outside on_gui is dropped");
    return in_pass_;
}

void Gui::fill_rect(const GuiRect& rect, glm::vec4 color) {
    if (!accepts_drawing()) return;
    commands_.push_back({.kind = GuiCommand::Kind::Rectangle, .rect = rect, .color = color});
}

void Gui::draw_texture(const GuiRect& rect, std::string_view texture, TextureScaling scaling) {
    if (!accepts_drawing()) return;
    if (texture.empty()) {
        log::warn("a GUI texture without a name is not drawn");
        return;
    }
    commands_.push_back({.kind = GuiCommand::Kind::Texture,
                         .rect = rect,
                         .texture = std::string{texture},
                         .scaling = scaling});
}

std::optional<glm::vec2> Gui::world_to_screen(const glm::vec3& point) const {
    const float aspect = window_size_.x / std::max(window_size_.y, 1.0f);
    const glm::vec4 clip = scene_view(engine_, aspect).view_projection * glm::vec4{point, 1.0f};
    // At or behind the eye, dividing by w would fail or mirror the point.
    if (clip.w <= 0.0f) return std::nullopt;
    const glm::vec2 ndc = glm::vec2{clip} / clip.w;
    // The world fills the whole window, so -1 to 1 spans its full size, with y flipped to run
    // down.
    const glm::vec2 window_pixel{(ndc.x * 0.5f + 0.5f) * window_size_.x,
                                 (0.5f - ndc.y * 0.5f) * window_size_.y};
    const glm::vec2 on_canvas = CanvasView{window_size_}.to_canvas(window_pixel);
    // Moves the origin from the centre to the top left: (0, 0) becomes (640, 360). Points shown
    // beyond the reference canvas fall outside 1280x720.
    return glm::vec2{on_canvas.x + Canvas::reference_size.x * 0.5f,
                     Canvas::reference_size.y * 0.5f - on_canvas.y};
}

}  // namespace hg::engine
