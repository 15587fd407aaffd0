#pragma once

#include <memory>
#include <optional>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/glm.hpp>

// Only the navigation sources include this: Detour stays inside engine/navigation.
namespace hg::engine {

template <class T, void (*free)(T*)>
struct DetourFreer {
    void operator()(T* owned) const { free(owned); }
};

struct MeshPoint {
    dtPolyRef polygon;
    glm::vec3 point;
};

// A baked mesh and the query object every search on it goes through.
struct DetourMesh {
    std::unique_ptr<dtNavMesh, DetourFreer<dtNavMesh, dtFreeNavMesh>> mesh{dtAllocNavMesh()};
    std::unique_ptr<dtNavMeshQuery, DetourFreer<dtNavMeshQuery, dtFreeNavMeshQuery>> query{
        dtAllocNavMeshQuery()};
    dtQueryFilter filter;
    glm::vec3 bounds_min{0.0f};
    glm::vec3 bounds_max{0.0f};
    int polygon_count = 0;
    // How far from a point its nearest polygon is looked for: about an agent's size.
    glm::vec3 snap_extents{1.0f};

    // The closest point of the mesh within `half_extents` of `point`, and its polygon.
    std::optional<MeshPoint> snap(const glm::vec3& point, const glm::vec3& half_extents) const {
        MeshPoint found{0, {}};
        if (dtStatusFailed(
                query->findNearestPoly(&point.x, &half_extents.x, &filter, &found.polygon, &found.point.x)) ||
            found.polygon == 0)
            return std::nullopt;
        return found;
    }
    std::optional<MeshPoint> snap(const glm::vec3& point) const { return snap(point, snap_extents); }
};

}  // namespace hg::engine
