#pragma once

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace hg::engine {

// The root of a UI tree. Its widgets draw and take presses above those of canvases with a lower
// sort order; at equal orders the canvas created later is on top. A canvas inside another
// canvas's tree is part of that tree.
class Canvas : public Component {
public:
    static constexpr glm::vec2 reference_size{1280.0f, 720.0f};

    int sort_order = 0;
};

// How a window shows the reference canvas: scaled so that all of it fits and centred. A window
// of another shape shows more canvas at the sides or above and below; the safe area is the part
// the UI uses, from 4:3 to 21:9 of it, so that a very wide or tall window bars the rest off
// instead of spreading the HUD across it. Window pixels start at the top left with y down;
// canvas units start at the centre with y up.
struct CanvasView {
    static constexpr float narrowest_aspect = 4.0f / 3.0f;
    static constexpr float widest_aspect = 21.0f / 9.0f;

    glm::vec2 window_size{Canvas::reference_size};

    float scale() const;
    // The safe area's size in canvas units, never smaller than the reference canvas.
    glm::vec2 safe_extent() const;
    glm::vec2 to_canvas(glm::vec2 window_pixel) const;
    glm::vec2 to_window(glm::vec2 canvas_point) const;
};

}  // namespace hg::engine
