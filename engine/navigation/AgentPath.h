#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace hg::engine {

struct DetourMesh;

// An agent's planned walk, kept as the corridor of mesh polygons it crosses: following it as the
// agent moves, and moving its end a little, are cheap next to planning again.
class AgentPath {
public:
    static constexpr int look_ahead = 4;

    // The next corners from where the agent stands; `reaches_end` when the last is the end.
    struct Ahead {
        std::array<glm::vec3, look_ahead> corners{};
        int count = 0;
        bool reaches_end = false;
    };

    AgentPath();
    ~AgentPath();
    AgentPath(const AgentPath&) = delete;
    AgentPath& operator=(const AgentPath&) = delete;

    // A whole walk; false, and no path, when either end is off the mesh or nothing joins them.
    bool plan(const DetourMesh& mesh, const glm::vec3& from, const glm::vec3& to);
    // Moves the end to `to` over the surface; false when it does not get there, and the path is then
    // to be planned again.
    bool move_end(const DetourMesh& mesh, const glm::vec3& to);
    // The agent stands at `foot` now; false when it left the corridor.
    bool follow(const DetourMesh& mesh, const glm::vec3& foot);
    Ahead ahead(const DetourMesh& mesh) const;
    // Every corner still ahead, the end included.
    std::vector<glm::vec3> corners(const DetourMesh& mesh) const;
    glm::vec3 end() const;
    bool empty() const;
    void clear();

private:
    struct Corridor;
    std::unique_ptr<Corridor> corridor_;
};

}  // namespace hg::engine
