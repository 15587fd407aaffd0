#pragma once

#include <cstddef>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hg::engine {
class Engine;
class SceneObject;
}  // namespace hg::engine

namespace hg {

// The guidance arrows' shared rule: a walk over the navigation mesh from where the inmate stands
// to the goal, and the heading (a turn about the vertical axis only) from the arrow toward the
// walk's second corner. None when no walk reaches the goal or it has fewer than `min_corners`.
std::optional<glm::quat> heading_along_path(engine::Engine& engine, const glm::vec3& arrow_at,
                                            const glm::vec3& walker_at, const glm::vec3& goal,
                                            std::size_t min_corners = 2);

// The arrows hide once the inmate they lead has no health left.
bool walker_is_down(const engine::SceneObject& walker);

}  // namespace hg
