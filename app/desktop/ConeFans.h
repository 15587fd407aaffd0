#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/VisionFan.h"

namespace hg::engine {
class Engine;
class VisionCone;
}  // namespace hg::engine

namespace hg::app::desktop {

class ViewVolume;

// The fans of the vision cones in view. Casting a fan takes a few dozen sight rays, so each
// frame only the few cones whose guard moved, turned or has not looked for a while are cast
// again; the others keep their last rays, drawn from where their cone stands now.
class ConeFans {
public:
    struct Seen {
        const engine::VisionCone* cone;
        engine::VisionFan fan;
    };

    const std::vector<Seen>& update(engine::Engine& engine, const ViewVolume& view);

private:
    struct Cast {
        std::vector<float> reach;
        glm::vec3 apex{0.0f};
        glm::vec3 forward{0.0f};
        double at = 0.0;
    };

    float staleness(const engine::VisionFan& now, const Cast& cast, double time) const;

    std::unordered_map<const engine::VisionCone*, Cast> cast_;
    std::vector<Seen> seen_;
};

}  // namespace hg::app::desktop
