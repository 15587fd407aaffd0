#pragma once

#include <glm/vec3.hpp>

namespace hg::engine {
class SceneObject;
}

namespace hg {

// What a landed blow shows, whoever lands it: the victim lights up and is pushed back a step,
// away from `from` (where the blow came from), and the camera shakes. It is only what the
// player sees; the weapon's rules decide the hit and its damage.
void show_landed_blow(engine::SceneObject& victim, const glm::vec3& from);

}  // namespace hg
