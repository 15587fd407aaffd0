#pragma once

#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace hg::engine {

// A glow along the window's edges that fades out toward the middle, painted by the desktop over
// the world and under the UI: the view reddens while the inmate is hurt. `color`'s alpha is the
// glow's strength at the very edge; `depth` how far in it reaches, as a share of the window's
// height. Headless runs keep it as plain data.
class ScreenEdges : public Component {
public:
    glm::vec4 color{1.0f, 0.0f, 0.0f, 0.0f};
    float depth = 0.2f;
};

}  // namespace hg::engine
