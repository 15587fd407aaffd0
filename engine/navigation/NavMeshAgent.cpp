#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

namespace hg::engine {

namespace {

constexpr glm::vec3 up{0.0f, 1.0f, 0.0f};
// Closer than this to a corner counts as on it.
constexpr float corner_reached = 1e-3f;

glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
float flat_distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(flat(b - a)); }

float yaw_of(const glm::vec3& heading) { return std::atan2(heading.x, heading.z); }

float wrapped(float radians) { return std::remainder(radians, 2.0f * glm::pi<float>()); }

}  // namespace

const NavMesh& NavMeshAgent::mesh() const { return engine().navigation().mesh(); }

glm::vec3 NavMeshAgent::foot_position() const { return transform().position() - up * base_offset; }

void NavMeshAgent::place_foot(const glm::vec3& foot) { transform().set_position(foot + up * base_offset); }

bool NavMeshAgent::set_destination(const glm::vec3& target) {
    destination_ = target;
    reset_path();
    if (!is_active_and_enabled()) {
        log::warn("navigation agent of \"{}\" is not active; its destination is dropped", object().name());
        return false;
    }
    std::optional<std::vector<glm::vec3>> corners = calculate_path(target);
    if (!corners || corners->empty()) return false;
    corners_ = std::move(*corners);
    next_corner_ = std::min<std::size_t>(1, corners_.size() - 1);
    planned_on_ = mesh().version();
    destination_ = corners_.back();
    return true;
}

void NavMeshAgent::reset_path() {
    corners_.clear();
    next_corner_ = 0;
}

std::vector<glm::vec3> NavMeshAgent::path_corners() const {
    if (!has_path()) return {};
    std::vector<glm::vec3> ahead{foot_position()};
    ahead.insert(ahead.end(), corners_.begin() + static_cast<std::ptrdiff_t>(next_corner_), corners_.end());
    return ahead;
}

float NavMeshAgent::remaining_distance() const {
    if (!has_path()) return 0.0f;
    float distance = flat_distance(foot_position(), corners_[next_corner_]);
    for (std::size_t i = next_corner_; i + 1 < corners_.size(); ++i)
        distance += glm::distance(corners_[i], corners_[i + 1]);
    return distance;
}

bool NavMeshAgent::is_on_nav_mesh() const {
    return mesh().move_along_surface(foot_position(), foot_position()).has_value();
}

std::optional<std::vector<glm::vec3>> NavMeshAgent::calculate_path(const glm::vec3& target) const {
    return mesh().calculate_path(foot_position(), target);
}

bool NavMeshAgent::warp(const glm::vec3& position) {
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
    return true;
}

void NavMeshAgent::on_disable() {
    reset_path();
    velocity_ = glm::vec3{0.0f};
}

void NavMeshAgent::update() {
    const float dt = engine().time().delta();
    if (dt <= 0.0f) return;
    replan_after_rebake();
    if (!has_path()) {
        velocity_ = glm::vec3{0.0f};
        return;
    }
    follow_path(dt);
}

void NavMeshAgent::replan_after_rebake() {
    if (!has_path() || planned_on_ == mesh().version()) return;
    // The old corners may cross what the new mesh blocks.
    set_destination(destination_);
}

float NavMeshAgent::wanted_speed() const {
    if (is_stopped) return 0.0f;
    const float left = remaining_distance() - stopping_distance;
    if (left <= 0.0f) return 0.0f;
    // Brakes so that it comes to rest where it stops, not past it.
    return std::min(speed, std::sqrt(2.0f * acceleration * left));
}

void NavMeshAgent::follow_path(float dt) {
    const glm::vec3 heading = flat(corners_[next_corner_] - foot_position());
    const float current = glm::length(velocity_);
    const float wanted = wanted_speed();
    const float change = acceleration * dt;
    const float moving =
        wanted > current ? std::min(wanted, current + change) : std::max(wanted, current - change);
    if (moving > 0.0f && glm::length(heading) > corner_reached) turn_toward(heading, dt);
    walk(moving * dt);
    if (!has_path()) {
        velocity_ = glm::vec3{0.0f};
        return;
    }
    const glm::vec3 along = flat(corners_[next_corner_] - foot_position());
    velocity_ = glm::length(along) > corner_reached ? glm::normalize(along) * moving : glm::vec3{0.0f};
}

void NavMeshAgent::walk(float distance) {
    glm::vec3 foot = foot_position();
    while (distance > 0.0f && next_corner_ < corners_.size()) {
        const glm::vec3 corner = corners_[next_corner_];
        const float to_corner = flat_distance(foot, corner);
        const float step = std::min(distance, to_corner);
        const glm::vec3 aim = to_corner > 0.0f ? foot + flat(corner - foot) * (step / to_corner) : corner;
        std::optional<glm::vec3> reached = mesh().move_along_surface(foot, aim);
        if (!reached) break;
        foot = *reached;
        distance -= step;
        if (flat_distance(foot, corner) > corner_reached) break;
        ++next_corner_;
    }
    place_foot(foot);
    if (next_corner_ >= corners_.size()) reset_path();
}

void NavMeshAgent::turn_toward(const glm::vec3& heading, float dt) {
    const float yaw = yaw_of(transform().forward());
    const float turn = wrapped(yaw_of(heading) - yaw);
    const float most = glm::radians(angular_speed) * dt;
    transform().set_rotation(glm::angleAxis(yaw + std::clamp(turn, -most, most), up));
}

void NavMeshAgent::apply_root_motion(const glm::vec3& world_delta, const glm::quat& rotation_delta) {
    transform().set_rotation(rotation_delta * transform().rotation());
    const glm::vec3 foot = foot_position();
    if (std::optional<glm::vec3> reached = mesh().move_along_surface(foot, foot + world_delta))
        place_foot(*reached);
}

}  // namespace hg::engine
