#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace hg::engine {

class Camera;
class Engine;

// Where the scene is seen from: the active camera of the object tagged "MainCamera", else any
// active camera, else a fixed view of the origin from above and behind. The desktop renderer
// draws with it and the immediate-mode GUI places world points with it, so both agree.
struct SceneView {
    // The eye's world pose without scale, looking along its +z with its +y up.
    glm::mat4 pose{1.0f};
    // World to OpenGL clip space; w is the depth in front of the eye.
    glm::mat4 view_projection{1.0f};
    float field_of_view = 60.0f;  // vertical, degrees
    float far_plane = 200.0f;
    glm::vec3 background{0.09f, 0.11f, 0.15f};

    glm::vec3 eye() const { return glm::vec3{pose[3]}; }
    glm::vec3 forward() const { return glm::vec3{pose[2]}; }
};

// The camera the scene is seen through; none when the scene has no active camera.
const Camera* scene_camera(const Engine& engine);
// The view for a picture of this width over height.
SceneView scene_view(const Engine& engine, float aspect);

}  // namespace hg::engine
