#pragma once

#include "engine/navigation/NavMesh.h"

namespace hg::engine {

class Engine;

// The engine's navigation: one mesh over the loaded scenes, baked from their static
// colliders each time a scene loads.
class Navigation {
public:
    explicit Navigation(Engine& engine) : engine_(engine) {}

    NavMesh& mesh() { return mesh_; }
    const NavMesh& mesh() const { return mesh_; }
    // Bakes again from the static colliders as they are now (after moving or switching some).
    bool rebuild();

private:
    Engine& engine_;
    NavMesh mesh_;
};

}  // namespace hg::engine
