#pragma once

namespace hg::engine {
class SceneObject;
}

namespace hg {

// Pulses an icon for ever: its scale to 1.1 on every axis over half a second and back.
void pulse_for_ever(engine::SceneObject& icon);

}  // namespace hg
