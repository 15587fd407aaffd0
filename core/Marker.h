#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hg::engine {
class AssetReader;
class SceneObject;
}  // namespace hg::engine

namespace hg {

// A pose in a level definition: where something stands and which way it faces. Written as
// {"position": [x, y, z], "rotation": [x, y, z]}, the rotation in euler degrees (optional).
struct Marker {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Moves the object's world pose onto the marker.
    void place(engine::SceneObject& object) const;
    void read_fields(engine::AssetReader& reader);
};

}  // namespace hg
