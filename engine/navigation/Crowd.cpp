/*
 * Runs walkers in a Detour crowd by requested velocity instead of by planned paths. For each step
 * `steer` sets a walker's wanted velocity, `update` moves all walkers together, and `position` and
 * `velocity` then read the outcome. `place` and `slide` change a walker's corridor and position
 * directly, between updates. The mesh is held by reference and must outlive the crowd.
 */
#include "engine/navigation/Crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/navigation/DetourMesh.h"

namespace hg::engine {

namespace {

// Neighbours within this many radii steer a walker aside and push it off.
constexpr float neighbourhood_radii = 4.0f;
constexpr float separation_weight = 2.0f;
// Walkers ask for velocities they reach already: the crowd must not hold them back.
constexpr float unlimited_acceleration = 1000.0f;
// Velocity samples of the avoidance: a few rings, refined once, enough for guards in a prison.
constexpr unsigned char avoidance_divisions = 5;
constexpr unsigned char avoidance_rings = 2;
constexpr unsigned char avoidance_depth = 1;

glm::vec3 vec(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

struct Crowd::Detour {
    std::unique_ptr<dtCrowd, DetourFreer<dtCrowd, dtFreeCrowd>> crowd{dtAllocCrowd()};
    float height = 0.0f;
    int count = 0;

    dtCrowdAgent& agent(Slot slot) { return *crowd->getEditableAgent(slot); }
};

Crowd::Crowd(const DetourMesh& mesh, int capacity, float largest_radius, float height)
    : mesh_(mesh), detour_(std::make_unique<Detour>()) {
    detour_->crowd->init(capacity, largest_radius, mesh.mesh.get());
    detour_->height = height;
    // Walkers use profile 0 because `add` leaves their avoidance type zero. Copying it first keeps
    // Detour's other defaults.
    dtObstacleAvoidanceParams avoidance = *detour_->crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = avoidance_divisions;
    avoidance.adaptiveRings = avoidance_rings;
    avoidance.adaptiveDepth = avoidance_depth;
    detour_->crowd->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

// Detour's agent count is the size of its pool, not the number of walkers in it, so taken slots
// are counted apart.
bool Crowd::full() const { return detour_->count == detour_->crowd->getAgentCount(); }

Crowd::Slot Crowd::add(const glm::vec3& foot, float radius) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = detour_->height;
    params.maxAcceleration = unlimited_acceleration;
    // A radius of 0.4 gives a query range of 1.6.
    params.collisionQueryRange = radius * neighbourhood_radii;
    params.pathOptimizationRange = params.collisionQueryRange;
    params.separationWeight = separation_weight;
    params.updateFlags = DT_CROWD_SEPARATION;
    const Slot slot = detour_->crowd->addAgent(&foot.x, &params);
    // A negative slot means the pool had no room, and nothing is counted.
    if (slot < 0) return slot;
    ++detour_->count;
    // Placing again applies the mesh's own snap extents. Off the mesh the walker still keeps its
    // slot, in the invalid state.
    place(slot, foot);
    return slot;
}

// The slot must be one still in use, because the count drops whatever is passed.
void Crowd::remove(Slot slot) {
    detour_->crowd->removeAgent(slot);
    --detour_->count;
}

bool Crowd::place(Slot slot, const glm::vec3& foot) {
    dtCrowdAgent& agent = detour_->agent(slot);
    dtVset(agent.vel, 0.0f, 0.0f, 0.0f);
    // The boundary caches walls around the old place, which would otherwise still steer the walker
    // at the new one.
    agent.boundary.reset();
    const std::optional<MeshPoint> on_mesh = mesh_.snap(foot);
    if (!on_mesh) {
        agent.corridor.reset(0, &foot.x);
        dtVcopy(agent.npos, &foot.x);
        // The crowd moves only walking agents, so this one stays put until it is placed on the
        // mesh.
        agent.state = DT_CROWDAGENT_STATE_INVALID;
        return false;
    }
    agent.corridor.reset(on_mesh->polygon, &on_mesh->point.x);
    dtVcopy(agent.npos, &on_mesh->point.x);
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    return true;
}

glm::vec3 Crowd::slide(Slot slot, const glm::vec3& to) {
    dtCrowdAgent& agent = detour_->agent(slot);
    // A walker off the mesh, or a slide that fails, keeps its position, and that is what is
    // returned.
    if (agent.state == DT_CROWDAGENT_STATE_WALKING &&
        agent.corridor.movePosition(&to.x, mesh_.query.get(), &mesh_.filter))
        dtVcopy(agent.npos, agent.corridor.getPos());
    return vec(agent.npos);
}

void Crowd::steer(Slot slot, const glm::vec3& velocity) {
    dtCrowdAgent& agent = detour_->agent(slot);
    // Avoidance looks ahead for the neighbours of the last update; alone, a walker goes exactly
    // where it asks.
    dtCrowdAgentParams params = agent.params;
    // The top speed follows the request: (3, 0, 4) gives 5.
    params.maxSpeed = glm::length(velocity);
    params.updateFlags = DT_CROWD_SEPARATION | (agent.nneis > 0 ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    detour_->crowd->updateAgentParameters(slot, &params);
    detour_->crowd->requestMoveVelocity(slot, &velocity.x);
}

void Crowd::update(float dt) { detour_->crowd->update(dt, nullptr); }

glm::vec3 Crowd::position(Slot slot) const { return vec(detour_->agent(slot).npos); }

glm::vec3 Crowd::velocity(Slot slot) const { return vec(detour_->agent(slot).vel); }

}  // namespace hg::engine
