/*
 * Stores nothing of its own: each world value is worked out from the local pose by asking the
 * owner's parent, which asks its own parent, up to the root. The world setters go the other way
 * and take the parent's pose out of the value before writing the local field. Since nothing is
 * cached, a changed ancestor shows in the next read, and each read costs a walk up the tree. The
 * Euler helpers turn the same rotations into degrees and back.
 */
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/SceneObject.h"

namespace hg::engine {

glm::quat quat_from_euler_degrees(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // Rotation order z, then x, then y (y outermost).
    return glm::angleAxis(r.y, glm::vec3{0, 1, 0}) * glm::angleAxis(r.x, glm::vec3{1, 0, 0}) *
           glm::angleAxis(r.z, glm::vec3{0, 0, 1});
}

// The angles may differ from those that made the rotation: (100, 0, 0) reads back as (80, 180,
// 180), the same turn.
glm::vec3 euler_degrees_from_quat(const glm::quat& q) {
    // The clamp keeps rounding just past 1 from making asin return NaN.
    glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[2][1] is row 1 of column 2 = -sin(x).
    float sin_x = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sin_x);
    float y = 0.0f;
    float z = 0.0f;
    // Within about 0.8 degrees of x = ±90 the y and z turns share an axis, so z stays 0 and y
    // takes the whole turn.
    if (std::abs(sin_x) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    auto wrap = [](float deg) { return deg < 0.0f ? deg + 360.0f : deg; };
    glm::vec3 d = glm::degrees(glm::vec3{x, y, z});
    return {wrap(d.x), wrap(d.y), wrap(d.z)};
}

// Applied to a point from right to left: scale, then rotation, then translation.
glm::mat4 Transform::local_matrix() const {
    glm::mat4 m = glm::translate(glm::mat4{1.0f}, local_position) * glm::mat4_cast(local_rotation);
    return glm::scale(m, local_scale);
}

glm::mat4 Transform::world_matrix() const {
    const SceneObject* parent = owner_.parent();
    return parent ? parent->transform().world_matrix() * local_matrix() : local_matrix();
}

glm::vec3 Transform::position() const {
    const SceneObject* parent = owner_.parent();
    return parent ? parent->transform().transform_point(local_position) : local_position;
}

void Transform::set_position(const glm::vec3& world) {
    const SceneObject* parent = owner_.parent();
    local_position = parent ? parent->transform().inverse_transform_point(world) : world;
}

glm::quat Transform::rotation() const {
    const SceneObject* parent = owner_.parent();
    return parent ? parent->transform().rotation() * local_rotation : local_rotation;
}

// Solves parent * local = world for the local rotation; the parent's inverse must stand on the
// left.
void Transform::set_rotation(const glm::quat& world) {
    const SceneObject* parent = owner_.parent();
    local_rotation = parent ? glm::inverse(parent->transform().rotation()) * world : world;
}

glm::vec3 Transform::euler_angles() const { return euler_degrees_from_quat(rotation()); }
void Transform::set_euler_angles(const glm::vec3& degrees) { set_rotation(quat_from_euler_degrees(degrees)); }
glm::vec3 Transform::local_euler_angles() const { return euler_degrees_from_quat(local_rotation); }
void Transform::set_local_euler_angles(const glm::vec3& degrees) {
    local_rotation = quat_from_euler_degrees(degrees);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3{0, 0, 1}; }
glm::vec3 Transform::right() const { return rotation() * glm::vec3{1, 0, 0}; }
glm::vec3 Transform::up() const { return rotation() * glm::vec3{0, 1, 0}; }

void Transform::look_at(const glm::vec3& world_target) {
    glm::vec3 direction = world_target - position();
    // A target at the object's own position gives no direction to normalize, so the rotation
    // stays.
    if (glm::length(direction) < 1e-6f) return;
    direction = glm::normalize(direction);
    // Near the vertical the y axis is almost parallel to the direction and cannot fix the roll, so
    // z serves as up.
    glm::vec3 up_axis = std::abs(direction.y) > 0.999f ? glm::vec3{0, 0, 1} : glm::vec3{0, 1, 0};
    // quatLookAt looks down -z; the game's forward is +z.
    set_rotation(glm::quatLookAt(-direction, up_axis));
}

glm::vec3 Transform::transform_point(const glm::vec3& local) const {
    return glm::vec3{world_matrix() * glm::vec4{local, 1.0f}};
}

// Needs a world matrix that can be inverted, so no scale of zero here or in an ancestor.
glm::vec3 Transform::inverse_transform_point(const glm::vec3& world) const {
    return glm::vec3{glm::inverse(world_matrix()) * glm::vec4{world, 1.0f}};
}

}  // namespace hg::engine
