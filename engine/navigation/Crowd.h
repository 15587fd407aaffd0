#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace hg::engine {

struct DetourMesh;

// The walkers on one baked mesh, moved together by Detour's crowd: each goes at the velocity it
// asks for, turned aside by those near it and pushed off any it overlaps, and kept on the mesh.
class Crowd {
public:
    using Slot = int;

    Crowd(const DetourMesh& mesh, int capacity, float largest_radius, float height);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    bool full() const;
    // Its place is that of `place`.
    Slot add(const glm::vec3& foot, float radius);
    void remove(Slot slot);
    // At the mesh point nearest `foot`, at rest; false, and it stands where it is, when none is near.
    bool place(Slot slot, const glm::vec3& foot);
    // Over the surface toward `to`, as far as the mesh goes; where it ends.
    glm::vec3 slide(Slot slot, const glm::vec3& to);
    // The velocity a walker wants for the next update.
    void steer(Slot slot, const glm::vec3& velocity);
    void update(float dt);

    glm::vec3 position(Slot slot) const;
    glm::vec3 velocity(Slot slot) const;

private:
    struct Detour;

    const DetourMesh& mesh_;
    std::unique_ptr<Detour> detour_;
};

}  // namespace hg::engine
