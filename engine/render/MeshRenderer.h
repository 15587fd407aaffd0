#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"

namespace hg::engine {

// What an object looks like to the desktop renderer: one simple shape at the object's pose,
// lit, in one colour: walls, floors, bars, pickups, effects (characters wear models instead).
// Headless runs keep it as plain data.
//
// `size` is in the object's local units before its scale: a box's edges; a sphere's diameter
// (x); a capsule's diameter (x) and full height (y), standing along local y; a plane's extent
// along x and z, facing +y. `offset` moves the shape from the object's origin (a capsule whose
// object stands at its feet has offset y = height / 2). A plane with `tiles` draws a floor grid
// of that cell size.
class MeshRenderer : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Plane };

    Shape shape = Shape::Box;
    glm::vec3 size{1.0f};
    glm::vec4 color{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec3 offset{0.0f};
    float tiles = 0.0f;
    bool casts_shadow = true;
    // A wall, lintel or piece of furniture: it fades while it stands between the camera and
    // what the camera keeps in view (`update_view_fades`).
    bool fades_in_the_way = false;

    // How far it has faded, 0 (solid) to 1; the renderer's state, kept from frame to frame.
    float fade = 0.0f;
};

}  // namespace hg::engine
