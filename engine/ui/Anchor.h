#pragma once

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace hg::engine {

// Keeps its object at a place of the UI's safe area, so a HUD corner stays in the window's corner
// whatever the window's shape. `point` runs from -1 to 1 across each axis of the safe area
// ((-1, 1) is the top left corner, (0, 0) the centre) and `offset` moves from there in canvas
// units. The position is the object's local one: a holder above it may still slide it away.
// A stretched anchor also sizes the object's widgets to the safe area: across it (a bar along an
// edge) or all of it (full-screen covers).
class Anchor : public Component {
public:
    enum class Stretch { None, Across, Whole };

    glm::vec2 point{0.0f};
    glm::vec2 offset{0.0f};
    Stretch stretch = Stretch::None;

    // Places the object for a safe area of this size, in canvas units.
    void place(glm::vec2 safe_extent);
};

}  // namespace hg::engine
