#include "engine/render/ViewFade.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"

namespace hg::engine {

namespace {

constexpr float fade_seconds = 0.2f;
// Heights on a standing character that must stay in sight: knees, chest, head.
constexpr std::array<float, 3> watched_heights{0.4f, 1.0f, 1.7f};
// How far around a line of sight a wall still counts as in the way: about a body's half width.
constexpr float sight_margin = 0.25f;

// Whether the segment from `from` to `to` passes through the box of the shape, grown by the margin.
bool crosses(const MeshRenderer& shape, const glm::vec3& from, const glm::vec3& to) {
    const glm::mat4 world = shape.transform().world_matrix();
    const glm::vec3 center{world * glm::vec4{shape.offset, 1.0f}};
    const glm::vec3 segment = to - from;
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 column{world[axis]};
        const float scale = glm::length(column);
        if (scale <= 0.0f) return false;
        const glm::vec3 along = column / scale;
        const float half = shape.size[axis] * scale * 0.5f + sight_margin;
        const float start = glm::dot(from - center, along);
        const float run = glm::dot(segment, along);
        if (std::abs(run) < 1e-6f) {
            if (std::abs(start) > half) return false;
            continue;
        }
        float t0 = (-half - start) / run, t1 = (half - start) / run;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

bool hides(const MeshRenderer& shape, const glm::vec3& eye, const glm::vec3& feet) {
    return std::ranges::any_of(watched_heights, [&](float height) {
        return crosses(shape, eye, feet + glm::vec3{0.0f, height, 0.0f});
    });
}

}  // namespace

void update_view_fades(Engine& engine, const SceneView& view, float seconds) {
    const Camera* camera = scene_camera(engine);
    const SceneObject* watched = camera ? camera->keep_in_view.get() : nullptr;
    const bool watching = watched && watched->active_in_hierarchy();
    const glm::vec3 eye = view.eye();
    const float step = seconds / fade_seconds;
    for (MeshRenderer* shape : engine.find_objects_of_type<MeshRenderer>()) {
        if (!shape->fades_in_the_way) continue;
        const bool in_the_way =
            watching && shape->is_active_and_enabled() && hides(*shape, eye, watched->transform().position());
        shape->fade = std::clamp(shape->fade + (in_the_way ? step : -step), 0.0f, 1.0f);
    }
}

}  // namespace hg::engine
