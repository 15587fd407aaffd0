#include "app/desktop/ConeFans.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/desktop/Culling.h"
#include "engine/Engine.h"
#include "engine/render/VisionCone.h"

namespace hg::app::desktop {

namespace {

// Casting a fan of 25 sight rays takes the better part of a millisecond; two a frame keep it small.
constexpr std::size_t casts_per_frame = 2;
// A fan is due again once its eye moved this far, turned this much or waited this long;
// each counts for one and they add up.
constexpr float moved_enough = 0.05f;
constexpr float turned_enough = 0.02f;  // radians
constexpr double waited_enough = 0.1;

}  // namespace

float ConeFans::staleness(const engine::VisionFan& now, const Cast& cast, double time) const {
    const float turned = std::acos(std::clamp(glm::dot(now.forward, cast.forward), -1.0f, 1.0f));
    return glm::distance(now.apex, cast.apex) / moved_enough + turned / turned_enough +
           static_cast<float>((time - cast.at) / waited_enough);
}

const std::vector<ConeFans::Seen>& ConeFans::update(engine::Engine& engine, const ViewVolume& view) {
    const double time = engine.time().real_time();
    seen_.clear();
    std::vector<std::pair<float, std::size_t>> due;
    for (const engine::VisionCone* cone : engine.find_objects_of_type<engine::VisionCone>()) {
        if (!cone->is_active_and_enabled() || !view.sees(cone->transform().position(), cone->range)) continue;
        engine::VisionFan fan = engine::aim_vision_fan(*cone);
        const auto cast = cast_.find(cone);
        // A cone seen for the first time has no rays yet: it goes first.
        const float stale = cast == cast_.end() ? 1e9f : staleness(fan, cast->second, time);
        if (stale >= 1.0f) due.emplace_back(stale, seen_.size());
        if (cast != cast_.end()) fan.reach = cast->second.reach;
        seen_.push_back({cone, std::move(fan)});
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (due.size() > casts_per_frame) due.resize(casts_per_frame);
    for (const auto& [stale, index] : due) {
        Seen& seen = seen_[index];
        seen.fan = engine::cast_vision_fan(engine.physics(), *seen.cone);
        cast_[seen.cone] = {seen.fan.reach, seen.fan.apex, seen.fan.forward, time};
    }
    // Cones out of view or gone start afresh when seen again.
    std::erase_if(cast_, [&](const auto& entry) {
        return std::none_of(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.cone == entry.first; });
    });
    std::erase_if(seen_, [](const Seen& s) { return s.fan.reach.empty(); });
    return seen_;
}

}  // namespace hg::app::desktop
