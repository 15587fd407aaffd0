/*
 * Turns the chosen camera, or a fixed fallback pose, into the eye pose, lens values and
 * world-to-clip matrix of a SceneView. scene_camera picks the camera; scene_view strips its scale,
 * adds the shake and builds the projection.
 */
#include "engine/render/SceneView.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace hg::engine {

namespace {

// The engine's world has x right, y up and z forward; OpenGL looks down -z.
const glm::mat4 to_gl_axes = glm::scale(glm::mat4{1.0f}, glm::vec3{1.0f, 1.0f, -1.0f});

// Normalising the three axis columns drops the scale and keeps the directions, so no axis may have
// zero length.
glm::mat4 without_scale(const glm::mat4& world) {
    glm::mat4 rigid{1.0f};
    for (int axis = 0; axis < 3; ++axis)
        rigid[axis] = glm::vec4{glm::normalize(glm::vec3{world[axis]}), 0.0f};
    rigid[3] = world[3];
    return rigid;
}

// A pose in the engine's axes: forward (+z) towards the target, up as near +y as it gets.
glm::mat4 looking_from(const glm::vec3& eye, const glm::vec3& target) {
    const glm::vec3 forward = glm::normalize(target - eye);
    // The eye must not be straight above or below the target, where this cross product is zero.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3{0.0f, 1.0f, 0.0f}, forward));
    glm::mat4 pose{1.0f};
    pose[0] = glm::vec4{right, 0.0f};
    pose[1] = glm::vec4{glm::cross(forward, right), 0.0f};
    pose[2] = glm::vec4{forward, 0.0f};
    pose[3] = glm::vec4{eye, 1.0f};
    return pose;
}

}  // namespace

const Camera* scene_camera(const Engine& engine) {
    const Camera* camera = nullptr;
    if (const SceneObject* tagged = engine.find_with_tag("MainCamera"))
        camera = tagged->get_component<Camera>();
    // Also reached when the tagged object has no Camera.
    if (!camera || !camera->is_active_and_enabled()) camera = engine.find_object_of_type<Camera>();
    return camera;
}

SceneView scene_view(const Engine& engine, float aspect) {
    const Camera* camera = scene_camera(engine);
    // A default Camera supplies the lens when the scene has none.
    const Camera fallback;
    const Camera& lens = camera ? *camera : fallback;
    SceneView view;
    // The translation is applied on the pose's right, so shake runs along the eye's own axes,
    // unscaled.
    view.pose = camera ? glm::translate(without_scale(camera->transform().world_matrix()), camera->shake)
                       : looking_from(glm::vec3{0.0f, 14.0f, -14.0f}, glm::vec3{0.0f});
    view.field_of_view = lens.field_of_view;
    view.far_plane = lens.far_plane;
    view.background = lens.background;
    const glm::mat4 projection =
        glm::perspective(glm::radians(lens.field_of_view), aspect, lens.near_plane, lens.far_plane);
    // Read right to left: a point 5 in front of the eye has z = 5, the flip makes it -5, and the
    // projection turns that into w = 5.
    view.view_projection = projection * to_gl_axes * glm::inverse(view.pose);
    return view;
}

}  // namespace hg::engine
