#pragma once

namespace hg::engine {

class Engine;
struct SceneView;

// Fades the shapes marked `fades_in_the_way` that stand between the view's eye and what its
// camera keeps in view, and brings back the others, each over a fraction of a second of real
// time, so walls and roofs never hide the inmate. The desktop renderer calls it once a frame;
// headless nothing is drawn and nothing fades.
void update_view_fades(Engine& engine, const SceneView& view, float seconds);

}  // namespace hg::engine
