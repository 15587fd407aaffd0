/*
 * Plans a walk over the mesh and keeps it in a Detour path corridor, whose two ends can then be
 * shifted without a new search. `plan` has to succeed first; until then following, moving the end
 * and asking for corners report failure or nothing. After that `follow` moves the corridor's start
 * with the agent, `move_end` moves its target, and the corner queries read straight-line turning
 * points from the polygons left between them.
 */
#include "engine/navigation/AgentPath.h"

#include <DetourPathCorridor.h>

#include "engine/navigation/DetourMesh.h"

namespace hg::engine {

namespace {

constexpr int most_polygons = 512;
constexpr int most_corners = 256;
// Closer than this to where it was asked for, a moved end counts as there.
constexpr float end_reached = 1e-3f;
constexpr float near_end = 0.25f;

glm::vec3 vec(const float* v) { return {v[0], v[1], v[2]}; }

float flat_distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2{b.x - a.x, b.z - a.z});
}

}  // namespace

struct AgentPath::Corridor {
    dtPathCorridor polygons;
    bool planned = false;

    Corridor() { polygons.init(most_polygons); }
};

AgentPath::AgentPath() : corridor_(std::make_unique<Corridor>()) {}
// Defined here because unique_ptr can only delete a Corridor where its type is complete.
AgentPath::~AgentPath() = default;

bool AgentPath::plan(const DetourMesh& mesh, const glm::vec3& from, const glm::vec3& to) {
    // Clearing first means a failed plan leaves no old path behind.
    clear();
    const std::optional<MeshPoint> start = mesh.snap(from);
    const std::optional<MeshPoint> end = mesh.snap(to);
    if (!start || !end) return false;
    std::vector<dtPolyRef> polygons(most_polygons);
    int count = 0;
    const dtStatus found = mesh.query->findPath(start->polygon, end->polygon, &start->point.x, &end->point.x,
                                                &mesh.filter, polygons.data(), &count, most_polygons);
    // A partial walk only gets near the goal; the goal itself is out of reach.
    if (dtStatusFailed(found) || dtStatusDetail(found, DT_PARTIAL_RESULT) || count == 0 ||
        polygons[static_cast<std::size_t>(count - 1)] != end->polygon)
        return false;
    // The reset sets the start but also shrinks the path to one polygon, so the full walk and its
    // end must be set after it.
    corridor_->polygons.reset(start->polygon, &start->point.x);
    corridor_->polygons.setCorridor(&end->point.x, polygons.data(), count);
    corridor_->planned = true;
    return true;
}

bool AgentPath::move_end(const DetourMesh& mesh, const glm::vec3& to) {
    if (empty()) return false;
    // A moved end is nearly always over the mesh: the near polygons are few to search.
    std::optional<MeshPoint> wanted = mesh.snap(to, glm::vec3{near_end, mesh.snap_extents.y, near_end});
    // The wider search runs only when the narrow one finds nothing, as when the end lies more than
    // 0.25 beside the mesh.
    if (!wanted) wanted = mesh.snap(to);
    if (!wanted) return false;
    // The end slides over the surface and may stop at a wall although the call succeeds, so the
    // distance decides. On false the end may already have shifted.
    return corridor_->polygons.moveTargetPosition(&wanted->point.x, mesh.query.get(), &mesh.filter) &&
           flat_distance(end(), wanted->point) <= end_reached;
}

bool AgentPath::follow(const DetourMesh& mesh, const glm::vec3& foot) {
    if (empty()) return false;
    return corridor_->polygons.movePosition(&foot.x, mesh.query.get(), &mesh.filter);
}

AgentPath::Ahead AgentPath::ahead(const DetourMesh& mesh) const {
    Ahead next;
    if (empty()) return next;
    float points[look_ahead * 3];
    unsigned char flags[look_ahead];
    dtPolyRef polygons[look_ahead];
    next.count =
        corridor_->polygons.findCorners(points, flags, polygons, look_ahead, mesh.query.get(), &mesh.filter);
    for (int i = 0; i < next.count; ++i) next.corners[static_cast<std::size_t>(i)] = vec(&points[i * 3]);
    // The count is tested first, or an empty result would read the flag at index -1.
    next.reaches_end = next.count > 0 && (flags[next.count - 1] & DT_STRAIGHTPATH_END);
    return next;
}

std::vector<glm::vec3> AgentPath::corners(const DetourMesh& mesh) const {
    if (empty()) return {};
    std::vector<glm::vec3> found(most_corners);
    std::vector<unsigned char> flags(most_corners);
    std::vector<dtPolyRef> polygons(most_corners);
    // Detour writes packed floats straight into the vectors, and the unused tail is cut off below.
    const int count = corridor_->polygons.findCorners(&found.front().x, flags.data(), polygons.data(),
                                                      most_corners, mesh.query.get(), &mesh.filter);
    found.resize(static_cast<std::size_t>(count));
    return found;
}

glm::vec3 AgentPath::end() const { return vec(corridor_->polygons.getTarget()); }

bool AgentPath::empty() const { return !corridor_->planned; }

void AgentPath::clear() {
    const glm::vec3 nowhere{0.0f};
    // The reset leaves a one-entry path holding the null polygon 0, so `planned` is what tells an
    // empty path from a real one.
    corridor_->polygons.reset(0, &nowhere.x);
    corridor_->planned = false;
}

}  // namespace hg::engine
