#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/animation/RootMotionTarget.h"

namespace hg::engine {

class AgentPath;
class Crowd;
class NavMesh;

// Walks its object over the engine's navigation mesh to a destination, in game time, as one of
// the navigation's crowd: it keeps clear of the other agents and of characters. The object's
// position is the agent's foot point raised by `base_offset`.
class NavMeshAgent : public Component, public RootMotionTarget {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angular_speed = 120.0f;  // degrees per second
    float stopping_distance = 0.0f;
    float base_offset = 0.0f;
    // Keeps the path but brakes to a halt until cleared.
    bool is_stopped = false;

    NavMeshAgent();
    ~NavMeshAgent() override;

    // Plans a walk from where the agent stands; false, and no path (it stays put), when the
    // agent is inactive or off the mesh or nothing connects it to `target`.
    bool set_destination(const glm::vec3& target);
    const glm::vec3& destination() const { return destination_; }
    void reset_path();
    bool has_path() const;
    // Paths are planned at once.
    bool path_pending() const { return false; }
    // The agent's foot point, then the corners still ahead of it.
    std::vector<glm::vec3> path_corners() const;
    // Along the path still ahead; 0 without a path.
    float remaining_distance() const;
    const glm::vec3& velocity() const { return velocity_; }
    bool is_on_nav_mesh() const;
    // A walk from the agent's foot point, planned without following it.
    std::optional<std::vector<glm::vec3>> calculate_path(const glm::vec3& target) const;
    // Puts the agent's foot on the mesh point nearest `position`, dropping its path; false,
    // and no move, when the mesh is not near.
    bool warp(const glm::vec3& position);

    void update() override;
    void on_enable() override;
    void on_disable() override;
    // Slides the body over the mesh surface by the animation's motion.
    void apply_root_motion(const glm::vec3& world_delta, const glm::quat& rotation_delta) override;

private:
    friend class Navigation;

    const NavMesh& mesh() const;
    bool path_is_current() const;
    glm::vec3 foot_position() const;
    void place_foot(const glm::vec3& foot);
    void replan_after_rebake();
    bool plan(const glm::vec3& target);
    // The crowd's step: the wanted velocity before it, the crowd's move after.
    void steer(Crowd& crowd, float dt);
    void follow_crowd(Crowd& crowd);
    void catch_up_with_outside_moves(Crowd& crowd);
    float wanted_speed(float left) const;
    void turn_toward(const glm::vec3& heading, float dt);

    glm::vec3 destination_{0.0f};
    // Where the last whole plan was for: a destination that moves a little from there stretches
    // the path instead of planning it again.
    glm::vec3 planned_for_{0.0f};
    glm::vec3 velocity_{0.0f};
    // The speed it walks at by itself. The crowd may hold it back for a while; it keeps the will
    // to go on, so that it finds a way round instead of coming to a stop.
    float pace_ = 0.0f;
    // Where the agent itself last put its foot, to notice moves made by others.
    glm::vec3 placed_foot_{0.0f};
    std::unique_ptr<AgentPath> path_;
    std::uint64_t planned_on_ = 0;
    std::optional<int> crowd_slot_;
    glm::vec3 crowd_position_{0.0f};
};

}  // namespace hg::engine
