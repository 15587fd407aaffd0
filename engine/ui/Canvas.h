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

// How a window shows the reference canvas: scaled to fit inside it and centred, with bars at
// the sides or at the top and bottom when the window's shape differs. Window pixels start at
// the top left with y down; canvas units start at the centre with y up.
struct CanvasView {
    glm::vec2 window_size{Canvas::reference_size};

    float scale() const;
    glm::vec2 to_canvas(glm::vec2 window_pixel) const;
    glm::vec2 to_window(glm::vec2 canvas_point) const;
};

}  // namespace hg::engine
