/*
 * Converts between window pixels and canvas units with one uniform scale, flipping y around the
 * window's centre.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace hg::engine {

float CanvasView::scale() const {
    return std::min(window_size.x / Canvas::reference_size.x, window_size.y / Canvas::reference_size.y);
}

glm::vec2 CanvasView::safe_extent() const {
    constexpr glm::vec2 reference = Canvas::reference_size;
    // A zero-sized window has no scale to divide by, so the reference size stands in.
    if (scale() <= 0.0f) return reference;
    // A 2560x720 window has scale 1 and shows 2560x720 units; the clamp then cuts the width to 720
    // * 21/9 = 1680.
    const glm::vec2 shown = window_size / scale();
    return {std::clamp(shown.x, reference.x, reference.y * widest_aspect),
            std::clamp(shown.y, reference.y, reference.x / narrowest_aspect)};
}

glm::vec2 CanvasView::to_canvas(glm::vec2 window_pixel) const {
    // A minimised window shows nothing; its pointer stays at the centre.
    if (scale() <= 0.0f) return {};
    glm::vec2 from_centre = window_pixel - window_size * 0.5f;
    return glm::vec2{from_centre.x, -from_centre.y} / scale();
}

glm::vec2 CanvasView::to_window(glm::vec2 canvas_point) const {
    glm::vec2 scaled = canvas_point * scale();
    return window_size * 0.5f + glm::vec2{scaled.x, -scaled.y};
}

}  // namespace hg::engine
