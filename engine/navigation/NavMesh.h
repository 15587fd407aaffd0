#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/navigation/NavGeometry.h"

namespace hg::engine {

// The baked data and its query object; only the navigation sources see inside.
struct DetourMesh;

// What a walking agent fits through. Lengths in metres, the slope in degrees.
struct NavMeshSettings {
    float agent_radius = 0.5f;
    float agent_height = 2.0f;
    float agent_climb = 0.4f;
    float agent_slope = 45.0f;
    // Voxel size of the bake: smaller follows walls closer and costs more.
    float cell_size = 0.2f;
    float cell_height = 0.1f;
};

// The walkable surface baked from static geometry, and the queries agents and game code
// make on it. Before a bake, or after one found nothing walkable, it is empty and every
// query answers none.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    NavMeshSettings settings;

    // Replaces the mesh; false (and an empty mesh) when nothing walkable came out of it.
    bool bake(const NavGeometry& geometry);
    // Bakes the last geometry again, with the settings as they are now.
    bool rebuild();
    void clear();
    bool empty() const;
    // Grows with every bake, so holders of an older path know to ask again.
    std::uint64_t version() const { return version_; }

    // The corners of the shortest walk, start and end included; none when either point is
    // off the mesh or no walk connects them.
    std::optional<std::vector<glm::vec3>> calculate_path(const glm::vec3& from, const glm::vec3& to) const;
    // The closest point of the whole mesh.
    std::optional<glm::vec3> nearest_point(const glm::vec3& point) const;
    // The closest point of the mesh no farther than `max_distance`.
    std::optional<glm::vec3> sample_position(const glm::vec3& point, float max_distance) const;
    // Slides from `from` toward `to` over the surface, stopping at its edges; none when
    // `from` is off the mesh.
    std::optional<glm::vec3> move_along_surface(const glm::vec3& from, const glm::vec3& to) const;

    // For the navigation sources; null while the mesh is empty.
    const DetourMesh* detour() const { return detour_.get(); }

private:
    std::optional<glm::vec3> nearest_within(const glm::vec3& point, const glm::vec3& half_extents) const;

    std::unique_ptr<DetourMesh> detour_;
    NavGeometry geometry_;
    std::uint64_t version_ = 0;
};

}  // namespace hg::engine
