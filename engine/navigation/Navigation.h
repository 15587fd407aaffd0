#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace hg::engine {

class Crowd;
class Engine;
class NavMeshAgent;

// The engine's navigation: one mesh over the loaded scenes, baked from their static colliders
// each time a scene loads, and the crowd that walks the enabled agents over it. The agents keep
// apart from each other, and step off the characters of the physics world.
class Navigation {
public:
    explicit Navigation(Engine& engine);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    NavMesh& mesh() { return mesh_; }
    const NavMesh& mesh() const { return mesh_; }
    // Bakes again from the static colliders as they are now (after moving or switching some).
    bool rebuild();

    // Engine side: after the frame hooks, the crowd takes the agents one frame further.
    void step(float dt);
    // Agent side.
    void join(NavMeshAgent& agent);
    void leave(NavMeshAgent& agent);
    // Null until the first step over a baked mesh.
    Crowd* crowd() { return crowd_.get(); }

private:
    void rebuild_crowd();
    void add_to_crowd(NavMeshAgent& agent);
    void keep_agents_off_characters(float dt);

    Engine& engine_;
    NavMesh mesh_;
    std::unique_ptr<Crowd> crowd_;
    std::uint64_t crowd_mesh_version_ = 0;
    int crowd_capacity_ = 0;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace hg::engine
