/*
 * Turns a destination into a walk over the baked mesh and puts the object where the crowd takes
 * it. Each step runs in two halves: steer hands the crowd a wanted velocity, and after the crowd's
 * update follow_crowd reads the new position back into the transform. A plan notes the mesh
 * version it was made on, and once that falls behind, the path counts as stale until update plans
 * it again. Other code may move the object too, so the agent compares its foot with the place it
 * last put it and catches up when they differ.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/navigation/AgentPath.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

namespace hg::engine {

namespace {

constexpr glm::vec3 up{0.0f, 1.0f, 0.0f};
// Closer than this to a corner counts as on it.
constexpr float corner_reached = 1e-3f;
// A destination this close to the one last planned for moves the path's end along the surface.
constexpr float stretch_reach = 1.0f;
// Farther than this from where the agent put itself, its object was moved by someone else.
constexpr float moved_by_others = 1e-4f;
// Crowd moves shorter than this leave the object alone.
constexpr float crowd_stillness = 1e-5f;

glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
float flat_distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(flat(b - a)); }

// Yaw 0 looks along +z and a quarter turn along +x: a heading of (1, 0, 0) gives atan2(1, 0),
// about 1.57.
float yaw_of(const glm::vec3& heading) { return std::atan2(heading.x, heading.z); }

// Brings a difference of angles into -pi to pi, so that the agent turns the short way: from 170 to
// -170 degrees is -340, which becomes 20.
float wrapped(float radians) { return std::remainder(radians, 2.0f * glm::pi<float>()); }

// Along the walk from `from` through the corners ahead, flat; the last corner when it is shorter.
glm::vec3 point_along(const glm::vec3& from, const AgentPath::Ahead& ahead, float distance) {
    // With legs of 2 m and 3 m ahead, a distance of 4 uses up the first leg and ends 2 m along the
    // second.
    glm::vec3 at = from;
    for (int i = 0; i < ahead.count; ++i) {
        const glm::vec3& corner = ahead.corners[static_cast<std::size_t>(i)];
        const float to_corner = flat_distance(at, corner);
        // A corner right underfoot with no distance to go would otherwise divide zero by zero.
        if (distance <= to_corner)
            return at + flat(corner - at) * (to_corner > 0.0f ? distance / to_corner : 0.0f);
        distance -= to_corner;
        at = corner;
    }
    return at;
}

// The first leg is measured flat, because the foot may stand a little above or below the surface;
// the legs between corners count their slope. remaining_distance measures the same way, so steer
// can swap one for the other.
float length_ahead(const glm::vec3& from, const AgentPath::Ahead& ahead) {
    if (ahead.count == 0) return 0.0f;
    float length = flat_distance(from, ahead.corners[0]);
    for (int i = 0; i + 1 < ahead.count; ++i)
        length += glm::distance(ahead.corners[static_cast<std::size_t>(i)],
                                ahead.corners[static_cast<std::size_t>(i + 1)]);
    return length;
}

}  // namespace

// The path object lives as long as the agent and is merely emptied, so the methods use path_
// without a null check.
NavMeshAgent::NavMeshAgent() : path_(std::make_unique<AgentPath>()) {}

// Defined here because the header only declares AgentPath, and unique_ptr needs the whole type to
// delete it.
NavMeshAgent::~NavMeshAgent() = default;

const NavMesh& NavMeshAgent::mesh() const { return engine().navigation().mesh(); }

glm::vec3 NavMeshAgent::foot_position() const { return transform().position() - up * base_offset; }

void NavMeshAgent::place_foot(const glm::vec3& foot) {
    transform().set_position(foot + up * base_offset);
    // Read back from the transform instead of copying `foot`, so that rounding on the way through
    // it is not taken for a move by someone else.
    placed_foot_ = foot_position();
}

// True also promises that detour() is not null, which the callers rely on when they dereference
// it.
bool NavMeshAgent::path_is_current() const {
    return !path_->empty() && planned_on_ == mesh().version() && mesh().detour();
}

bool NavMeshAgent::set_destination(const glm::vec3& target) {
    if (!is_active_and_enabled()) {
        destination_ = target;
        reset_path();
        log::warn("navigation agent of \"{}\" is not active; its destination is dropped", object().name());
        return false;
    }
    // A chased target moves a little every frame: the path's end follows it over the surface.
    if (path_is_current() && glm::distance(target, planned_for_) <= stretch_reach &&
        path_->move_end(*mesh().detour(), target)) {
        // planned_for_ stays as it was, so the reach counts from the last whole plan and small
        // moves add up: a target drifting 0.3 m a call is followed at 0.9 m and planned anew at
        // 1.2 m.
        destination_ = path_->end();
        return true;
    }
    return plan(target);
}

bool NavMeshAgent::plan(const glm::vec3& target) {
    destination_ = target;
    // Keeps the point asked for, while destination_ becomes the path's actual end below;
    // set_destination measures the next target against this one.
    planned_for_ = target;
    planned_on_ = mesh().version();
    const DetourMesh* detour = mesh().detour();
    if (!detour || !path_->plan(*detour, foot_position(), target)) {
        reset_path();
        return false;
    }
    destination_ = path_->end();
    return true;
}

// Dropping the pace makes the next walk speed up from rest. A new plan that succeeds over an old
// path does not come through here, so the agent changes course without slowing down first.
void NavMeshAgent::reset_path() {
    path_->clear();
    pace_ = 0.0f;
}

bool NavMeshAgent::has_path() const { return !path_->empty(); }

std::vector<glm::vec3> NavMeshAgent::path_corners() const {
    if (!path_is_current()) return {};
    std::vector<glm::vec3> ahead{foot_position()};
    const std::vector<glm::vec3> corners = path_->corners(*mesh().detour());
    ahead.insert(ahead.end(), corners.begin(), corners.end());
    return ahead;
}

float NavMeshAgent::remaining_distance() const {
    if (!path_is_current()) return 0.0f;
    const std::vector<glm::vec3> corners = path_->corners(*mesh().detour());
    if (corners.empty()) return 0.0f;
    float distance = flat_distance(foot_position(), corners.front());
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        distance += glm::distance(corners[i], corners[i + 1]);
    return distance;
}

bool NavMeshAgent::is_on_nav_mesh() const {
    // A move from the foot to itself goes nowhere, but it still answers none when the start is off
    // the mesh.
    return mesh().move_along_surface(foot_position(), foot_position()).has_value();
}

std::optional<std::vector<glm::vec3>> NavMeshAgent::calculate_path(const glm::vec3& target) const {
    return mesh().calculate_path(foot_position(), target);
}

bool NavMeshAgent::warp(const glm::vec3& position) {
    // Searches at least 1 m around, or the agent's height if that is more: 2 m with the default
    // settings.
    std::optional<glm::vec3> foot =
        mesh().sample_position(position, std::max(1.0f, mesh().settings.agent_height));
    if (!foot) {
        log::warn("navigation agent of \"{}\" cannot warp: no mesh near ({}, {}, {})", object().name(),
                  position.x, position.y, position.z);
        return false;
    }
    reset_path();
    velocity_ = glm::vec3{0.0f};
    place_foot(*foot);
    if (Crowd* crowd = engine().navigation().crowd(); crowd && crowd_slot_) {
        crowd->place(*crowd_slot_, *foot);
        // Taken back from the crowd so that follow_crowd does not count the warp as a step the
        // crowd made.
        crowd_position_ = crowd->position(*crowd_slot_);
    }
    return true;
}

void NavMeshAgent::on_enable() {
    // Set before joining, so that moves made while the agent was disabled are not noticed later as
    // outside moves.
    placed_foot_ = foot_position();
    engine().navigation().join(*this);
}

void NavMeshAgent::on_disable() {
    engine().navigation().leave(*this);
    reset_path();
    velocity_ = glm::vec3{0.0f};
}

void NavMeshAgent::update() { replan_after_rebake(); }

void NavMeshAgent::replan_after_rebake() {
    // Asks has_path and not path_is_current, since a path left over from an older mesh is just the
    // case to catch.
    if (!has_path() || planned_on_ == mesh().version()) return;
    // The old corridor lies on polygons of the old mesh.
    plan(destination_);
}

// The speed from which `acceleration` can still stop the agent within `left`, from v * v = 2 * a *
// d. With 8 m/s² and 0.25 m to go that is 2 m/s; at the default speed of 3.5 braking starts about
// 0.77 m before the stop.
float NavMeshAgent::wanted_speed(float left) const {
    if (is_stopped) return 0.0f;
    left -= stopping_distance;
    if (left <= 0.0f) return 0.0f;
    // Brakes so that it comes to rest where it stops, not past it.
    return std::min(speed, std::sqrt(2.0f * acceleration * left));
}

// Needs dt above zero, because the wanted velocity is a distance divided by it; Navigation::step
// returns early otherwise. An agent still waiting for a place in the crowd has no slot and is
// skipped.
void NavMeshAgent::steer(Crowd& crowd, float dt) {
    if (!crowd_slot_) return;
    catch_up_with_outside_moves(crowd);
    // The mark follow_crowd measures the crowd's move from, so it is taken after outside moves
    // have been passed on.
    crowd_position_ = crowd.position(*crowd_slot_);
    if (!path_is_current()) {
        crowd.steer(*crowd_slot_, glm::vec3{0.0f});
        return;
    }
    const glm::vec3 foot = foot_position();
    const AgentPath::Ahead ahead = path_->ahead(*mesh().detour());
    float left = length_ahead(foot, ahead);
    // Beyond the corners looked at the path goes on; its length matters only when braking.
    if (!ahead.reaches_end && wanted_speed(left) < speed) left = remaining_distance();
    const float wanted = wanted_speed(left);
    const float change = acceleration * dt;
    // Moves toward the wanted speed by at most one step's change and lands on it without
    // overshooting: with 8 m/s² and a dt of 0.02 that is 0.16 m/s.
    pace_ = wanted > pace_ ? std::min(wanted, pace_ + change) : std::max(wanted, pace_ - change);
    const float moving = pace_;
    if (ahead.count > 0) {
        const glm::vec3 heading = flat(ahead.corners[0] - foot);
        // A standing agent keeps its facing, and a corner almost underfoot gives no direction
        // worth turning to.
        if (moving > 0.0f && glm::length(heading) > corner_reached) turn_toward(heading, dt);
    }
    // Aimed at where the walk goes this frame, a corner passed on the way is rounded as walked.
    crowd.steer(*crowd_slot_, flat(point_along(foot, ahead, moving * dt) - foot) / dt);
}

// A warp, a respawn or a scripted move puts the agent somewhere new.
void NavMeshAgent::catch_up_with_outside_moves(Crowd& crowd) {
    const glm::vec3 foot = foot_position();
    if (glm::distance(foot, placed_foot_) <= moved_by_others) return;
    // Accepted as the agent's own place now, or the same move would be noticed again at the next
    // step.
    placed_foot_ = foot;
    crowd.place(*crowd_slot_, foot);
    // When the path cannot be followed to the new place, a whole new plan is made from there.
    if (path_is_current() && !path_->follow(*mesh().detour(), foot)) plan(destination_);
}

void NavMeshAgent::follow_crowd(Crowd& crowd) {
    if (!crowd_slot_) return;
    const glm::vec3 now = crowd.position(*crowd_slot_);
    // Compared with the crowd's own earlier position and not the object's, so a standing agent
    // whose foot is slightly off the crowd's point is not pulled onto it.
    const bool moved = glm::distance(now, crowd_position_) > crowd_stillness;
    crowd_position_ = now;
    if (moved) {
        place_foot(now);
        if (path_is_current()) path_->follow(*mesh().detour(), now);
    }
    // Measured flat, so a difference in height does not keep the agent from arriving. With a
    // larger stopping_distance it halts short of the end and keeps its path.
    if (path_is_current() && flat_distance(now, path_->end()) <= corner_reached) reset_path();
    velocity_ = has_path() ? crowd.velocity(*crowd_slot_) : glm::vec3{0.0f};
}

void NavMeshAgent::turn_toward(const glm::vec3& heading, float dt) {
    const float yaw = yaw_of(transform().forward());
    const float turn = wrapped(yaw_of(heading) - yaw);
    // At the default 120 degrees per second and a dt of 0.02, at most 2.4 degrees.
    const float most = glm::radians(angular_speed) * dt;
    // Built from the yaw alone, so any pitch or roll the object had is dropped.
    transform().set_rotation(glm::angleAxis(yaw + std::clamp(turn, -most, most), up));
}

void NavMeshAgent::apply_root_motion(const glm::vec3& world_delta, const glm::quat& rotation_delta) {
    transform().set_rotation(rotation_delta * transform().rotation());
    const glm::vec3 foot = foot_position();
    Crowd* crowd = engine().navigation().crowd();
    // With a place in the crowd the move goes through it, and both remembered positions are
    // updated, so the next step sees neither an outside move nor a crowd move. Without one the
    // mesh itself limits the move, and off the mesh just the turn is applied.
    if (crowd && crowd_slot_) {
        const glm::vec3 reached = crowd->slide(*crowd_slot_, foot + world_delta);
        crowd_position_ = reached;
        place_foot(reached);
        if (path_is_current()) path_->follow(*mesh().detour(), reached);
    } else if (std::optional<glm::vec3> reached = mesh().move_along_surface(foot, foot + world_delta)) {
        place_foot(*reached);
    }
}

}  // namespace hg::engine
