/*
 * Bakes a walkable mesh from level triangles with Recast and answers path and nearest-point
 * queries on it with Detour. `bake` keeps a copy of the geometry, and `rebuild` runs that copy
 * through voxels, regions, contours and polygons into a single Detour tile, using the current
 * settings. `detour_` is the only result: it is set when all steps succeed and stays null
 * otherwise, in which case the queries return nothing. Path and slide queries first snap their
 * start to a polygon, since Detour searches from polygons, not from free points.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/Log.h"
#include "engine/navigation/DetourMesh.h"

namespace hg::engine {

namespace {

constexpr int max_path_polygons = 2048;
constexpr int max_corners = 256;
// A search that runs out of nodes before the goal ends as a partial result, which `calculate_path`
// refuses.
constexpr int search_nodes = 8192;
// Detour's default filter accepts polygons with at least one flag set, so any nonzero bit would
// serve.
constexpr unsigned short walkable_flag = 1;
// Islands smaller than this, in square metres, are noise of the voxels and are dropped.
constexpr float min_island_area = 1.0f;
constexpr float merge_region_area = 4.0f;
constexpr float max_edge_length = 12.0f;
// A wider level is baked with coarser voxels rather than with an unbounded grid.
constexpr int max_grid_side = 512;

// Passes on Recast's errors only; its warnings and progress messages are dropped.
class BakeLog : public rcContext {
public:
    BakeLog() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR)
            log::error("navigation bake: {}", std::string_view{message, std::size_t(length)});
    }
};

using Heightfield = std::unique_ptr<rcHeightfield, DetourFreer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, DetourFreer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, DetourFreer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, DetourFreer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, DetourFreer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The coarse polygons are what searches walk over; the detail triangles carry the finer surface
// height. `make_detour` needs both.
struct PolyMeshes {
    PolyMesh polygons;
    PolyMeshDetail detail;
};

// Radius, climb and slope may be zero, but the sizes used as divisors may not. A NaN fails its
// comparison and so is refused too.
bool settings_valid(const NavMeshSettings& s) {
    return s.agent_radius >= 0.0f && s.agent_height > 0.0f && s.agent_climb >= 0.0f &&
           s.agent_slope >= 0.0f && s.agent_slope < 90.0f && s.cell_size > 0.0f && s.cell_height > 0.0f;
}

// The wider horizontal side decides, so both sides fit the limit. At a cell size of 0.5, a level
// 200 m wide needs 400 cells and keeps it, while one 1024 m wide would need 2048 and gets cells of
// 2 m instead.
float cell_size_for(const NavMeshSettings& s, const float* bounds_min, const float* bounds_max) {
    const float widest = std::max(bounds_max[0] - bounds_min[0], bounds_max[2] - bounds_min[2]);
    if (widest / s.cell_size <= max_grid_side) return s.cell_size;
    const float coarser = widest / max_grid_side;
    log::warn("navigation bake: the level is {:.0f} m wide; voxels grow to {:.2f} m", widest, coarser);
    return coarser;
}

rcConfig make_config(const NavMeshSettings& s, const NavGeometry& geometry) {
    rcConfig config{};
    rcCalcBounds(geometry.vertices().data(), geometry.vertex_count(), config.bmin, config.bmax);
    // Voxels round a surface up to the next cell; starting the grid just under a cell below the
    // lowest geometry puts the mesh on the ground floor instead of a cell above it.
    config.bmin[1] -= s.cell_height * 0.999f;
    // The horizontal cell counts below must use this size, not the one in the settings, because it
    // may have grown.
    config.cs = cell_size_for(s, config.bmin, config.bmax);
    config.ch = s.cell_height;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    config.walkableSlopeAngle = s.agent_slope;
    // Rounding goes against the agent: height and radius up, climb down. With cells 0.2 high and
    // 0.3 wide, a height of 1.7 becomes 9 cells, a climb of 0.5 becomes 2 and a radius of 0.5
    // becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(s.agent_height / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(s.agent_climb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / config.cs));
    config.maxEdgeLen = static_cast<int>(max_edge_length / config.cs);
    config.maxSimplificationError = 1.3f;
    const float cell_area = config.cs * config.cs;
    // Recast counts regions in cells: with cells of 0.5 m, one square metre is 4 cells and the
    // merge area is 16.
    config.minRegionArea = static_cast<int>(min_island_area / cell_area);
    config.mergeRegionArea = static_cast<int>(merge_region_area / cell_area);
    // Six is the most corners Detour takes per polygon; a larger value would make the tile
    // creation fail.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    return config;
}

// Returns null when a step fails. The solid heightfield is freed on return, as later steps read
// only the compact one.
CompactHeightfield voxelise(rcContext& context, const rcConfig& config, const NavGeometry& geometry) {
    Heightfield solid{rcAllocHeightfield()};
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return {};
    // Triangles start as not walkable and only those shallow enough are marked. Steep ones are
    // still rasterised, so they stand as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangle_count()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices().data(),
                            geometry.vertex_count(), geometry.indices().data(), geometry.triangle_count(),
                            areas.data());
    if (!rcRasterizeTriangles(&context, geometry.vertices().data(), geometry.vertex_count(),
                              geometry.indices().data(), areas.data(), geometry.triangle_count(), *solid,
                              config.walkableClimb))
        return {};
    // This filter goes first because it makes low obstacles walkable. The next two take
    // walkability away at ledges and under low ceilings, and running it after them could undo part
    // of that.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact{rcAllocCompactHeightfield()};
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return {};
    // Shrinks the walkable area by the agent's radius, so searches can treat the agent as a point
    // and still keep its body off the walls.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return {};
    return compact;
}

// Nullopt means that a step failed. A level without walkable ground is no failure and comes back
// with zero polygons.
std::optional<PolyMeshes> build_polygons(rcContext& context, const rcConfig& config,
                                         const NavGeometry& geometry) {
    CompactHeightfield compact = voxelise(context, config, geometry);
    // The distance field must be built first, since the regions are grown from it. The border of 0
    // suits a mesh made as one tile with no neighbours.
    if (!compact || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return std::nullopt;
    ContourSet contours{rcAllocContourSet()};
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return std::nullopt;
    PolyMeshes meshes{PolyMesh{rcAllocPolyMesh()}, PolyMeshDetail{rcAllocPolyMeshDetail()}};
    if (!meshes.polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *meshes.polygons))
        return std::nullopt;
    // Heights are sampled from the compact heightfield, which therefore has to live until this
    // step is done.
    if (!meshes.detail ||
        !rcBuildPolyMeshDetail(&context, *meshes.polygons, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *meshes.detail))
        return std::nullopt;
    // Polygons come out of Recast with no flags, and the query filter rejects those. Without this
    // loop no search would find anything.
    for (int i = 0; i < meshes.polygons->npolys; ++i)
        if (meshes.polygons->areas[i] == RC_WALKABLE_AREA) meshes.polygons->flags[i] = walkable_flag;
    return meshes;
}

// `params` only borrows the Recast arrays. Detour packs them into its own block, so `meshes` may
// be freed once this returns.
std::unique_ptr<DetourMesh> make_detour(const PolyMeshes& meshes, const NavMeshSettings& settings) {
    const rcPolyMesh& polygons = *meshes.polygons;
    const rcPolyMeshDetail& detail = *meshes.detail;
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in world units, unlike the cell counts of the same names in the Recast
    // config.
    params.walkableHeight = settings.agent_height;
    params.walkableRadius = settings.agent_radius;
    params.walkableClimb = settings.agent_climb;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Detour also refuses a mesh without polygons, but `rebuild` has turned that case away before
    // calling.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        log::error("navigation bake: the mesh has too many vertices or polygons for one tile ({} vertices)",
                   polygons.nverts);
        return nullptr;
    }
    auto detour = std::make_unique<DetourMesh>();
    // With this flag the mesh owns `data` once init succeeds. On failure the ownership has not
    // passed, so the block is freed by hand.
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh.get(), search_nodes)))
        return nullptr;
    detour->bounds_min = {polygons.bmin[0], polygons.bmin[1], polygons.bmin[2]};
    detour->bounds_max = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]};
    detour->polygon_count = polygons.npolys;
    // A radius of 0.4 searches 1.6 to each side; a radius of 0.2 would give 0.8 and is raised to
    // 1.
    const float across = std::max(1.0f, settings.agent_radius * 4.0f);
    detour->snap_extents = {across, settings.agent_height, across};
    return detour;
}

}  // namespace

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::bake(const NavGeometry& geometry) {
    // The copy lets `rebuild` run again after a change of settings without the caller gathering
    // the level anew.
    geometry_ = geometry;
    return rebuild();
}

bool NavMesh::rebuild() {
    // Clearing comes first, so a failure leaves an empty mesh rather than one baked for other
    // settings.
    clear();
    if (!settings_valid(settings)) {
        log::error("navigation bake: agent and cell sizes must be positive and the slope below 90 degrees");
        return false;
    }
    // Warned about before the empty check, so a level that lost all its triangles this way still
    // gets its explanation.
    if (geometry_.left_out() > 0)
        log::warn("navigation bake: {} triangles with non-finite corners are left out", geometry_.left_out());
    if (geometry_.empty()) {
        log::info("navigation mesh is empty: no static geometry to walk on");
        return false;
    }
    BakeLog context;
    const rcConfig config = make_config(settings, geometry_);
    std::optional<PolyMeshes> meshes = build_polygons(context, config, geometry_);
    // Having nothing to walk on is logged as information, apart from the failed bake reported
    // below.
    if (meshes && meshes->polygons->npolys == 0) {
        log::info("navigation mesh is empty: nothing in {} triangles is walkable",
                  geometry_.triangle_count());
        return false;
    }
    if (meshes) detour_ = make_detour(*meshes, settings);
    // A failure in the polygon steps and one in `make_detour` both end here, because each leaves
    // `detour_` null.
    if (!detour_) {
        log::error("navigation bake failed over {} triangles; the mesh stays empty",
                   geometry_.triangle_count());
        return false;
    }
    log::info("navigation mesh baked: {} polygons from {} triangles", detour_->polygon_count,
              geometry_.triangle_count());
    return true;
}

void NavMesh::clear() {
    detour_.reset();
    // Rises even when the mesh was already empty. A rebuild raises it once, at its start, whether
    // or not a new mesh follows.
    ++version_;
}

bool NavMesh::empty() const { return !detour_; }

std::optional<std::vector<glm::vec3>> NavMesh::calculate_path(const glm::vec3& from,
                                                              const glm::vec3& to) const {
    if (!detour_) return std::nullopt;
    const dtNavMeshQuery& query = *detour_->query;
    const std::optional<MeshPoint> start = detour_->snap(from);
    const std::optional<MeshPoint> end = detour_->snap(to);
    if (!start || !end) return std::nullopt;

    // A walk across more polygons than this is cut short. Its last polygon is then not the goal's,
    // and the check below refuses it.
    std::vector<dtPolyRef> polygons(max_path_polygons);
    int polygon_count = 0;
    const dtStatus found =
        query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &detour_->filter,
                       polygons.data(), &polygon_count, max_path_polygons);
    // A partial walk only gets near the goal; the goal itself is out of reach.
    if (dtStatusFailed(found) || dtStatusDetail(found, DT_PARTIAL_RESULT) || polygon_count == 0 ||
        polygons[static_cast<std::size_t>(polygon_count - 1)] != end->polygon)
        return std::nullopt;

    std::vector<glm::vec3> corners(max_corners);
    int corner_count = 0;
    // The search yields only polygons; pulling a straight line through their shared edges gives
    // the turning points, beginning with the snapped start. The two nulls skip per-corner flags
    // and polygons, which are not needed here.
    if (dtStatusFailed(query.findStraightPath(&start->point.x, &end->point.x, polygons.data(), polygon_count,
                                              &corners.front().x, nullptr, nullptr, &corner_count,
                                              max_corners)))
        return std::nullopt;
    corners.resize(static_cast<std::size_t>(corner_count));
    return corners;
}

std::optional<glm::vec3> NavMesh::nearest_within(const glm::vec3& point,
                                                 const glm::vec3& half_extents) const {
    if (!detour_) return std::nullopt;
    std::optional<MeshPoint> found = detour_->snap(point, half_extents);
    if (!found) return std::nullopt;
    return found->point;
}

std::optional<glm::vec3> NavMesh::nearest_point(const glm::vec3& point) const {
    if (!detour_) return std::nullopt;
    // Extents that reach every polygon from anywhere inside or around the bounds.
    const glm::vec3 reach =
        glm::max(glm::abs(point - detour_->bounds_min), glm::abs(point - detour_->bounds_max));
    // With bounds of 0 to 10 on x and a point at 50, the half extent is 51, so the box spans -1 to
    // 101. The extra metre keeps the box from having no thickness when the mesh is flat and the
    // point lies level with it.
    return nearest_within(point, reach + glm::vec3{1.0f});
}

std::optional<glm::vec3> NavMesh::sample_position(const glm::vec3& point, float max_distance) const {
    if (max_distance < 0.0f) return std::nullopt;
    std::optional<glm::vec3> found = nearest_within(point, glm::vec3{max_distance});
    // The search box reaches further at its corners than along its axes: for a distance of 2, a
    // corner is about 3.46 away. The true distance therefore has to be checked as well.
    if (!found || glm::distance(*found, point) > max_distance) return std::nullopt;
    return found;
}

// Only `from` has to be near the mesh. `to` may lie beyond it, and the slide then ends at the
// border. Nullopt means there is no mesh, no start or a failed slide.
std::optional<glm::vec3> NavMesh::move_along_surface(const glm::vec3& from, const glm::vec3& to) const {
    if (!detour_) return std::nullopt;
    const dtNavMeshQuery& query = *detour_->query;
    const std::optional<MeshPoint> start = detour_->snap(from);
    if (!start) return std::nullopt;
    constexpr int max_visited = 16;
    std::array<dtPolyRef, max_visited> visited{};
    int visited_count = 0;
    glm::vec3 reached{};
    if (dtStatusFailed(query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &detour_->filter,
                                              &reached.x, visited.data(), &visited_count, max_visited)) ||
        visited_count == 0)
        return std::nullopt;
    // The slide keeps the start's height; the surface under the end point gives the real one.
    float height = reached.y;
    // The last polygon visited is the one looked up for the height. If the lookup fails, the
    // slide's own height is kept.
    if (dtStatusSucceed(
            query.getPolyHeight(visited[static_cast<std::size_t>(visited_count - 1)], &reached.x, &height)))
        reached.y = height;
    return reached;
}

}  // namespace hg::engine
