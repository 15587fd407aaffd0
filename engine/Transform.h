#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hg::engine {

class SceneObject;

// Pose of a scene object relative to its parent; world values go through the parents.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    glm::vec3 local_position{0.0f};
    glm::quat local_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 local_scale{1.0f};

    glm::mat4 local_matrix() const;
    glm::mat4 world_matrix() const;

    glm::vec3 position() const;
    void set_position(const glm::vec3& world);
    glm::quat rotation() const;
    void set_rotation(const glm::quat& world);
    // Euler angles in degrees, applied in the order z, x, y as the game's data gives them.
    glm::vec3 euler_angles() const;
    void set_euler_angles(const glm::vec3& degrees);
    glm::vec3 local_euler_angles() const;
    void set_local_euler_angles(const glm::vec3& degrees);

    glm::vec3 forward() const;  // +z
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    void translate(const glm::vec3& world_offset) { set_position(position() + world_offset); }
    void look_at(const glm::vec3& world_target);
    glm::vec3 transform_point(const glm::vec3& local) const;
    glm::vec3 inverse_transform_point(const glm::vec3& world) const;

private:
    SceneObject& owner_;
};

glm::quat quat_from_euler_degrees(const glm::vec3& degrees);
glm::vec3 euler_degrees_from_quat(const glm::quat& rotation);

}  // namespace hg::engine
