/*
 * Puts a marker's pose on a scene object and reads it from JSON, where the position is required
 * and a missing rotation means identity.
 */
#include "core/Marker.h"

#include "engine/Assets.h"
#include "engine/SceneObject.h"

namespace hg {

void Marker::place(engine::SceneObject& object) const {
    object.transform().set_position(position);
    object.transform().set_rotation(rotation);
}

void Marker::read_fields(engine::AssetReader& reader) {
    reader.require("position", position);
    glm::vec3 euler_degrees{0.0f};
    reader.read("rotation", euler_degrees);
    rotation = engine::quat_from_euler_degrees(euler_degrees);
}

}  // namespace hg
