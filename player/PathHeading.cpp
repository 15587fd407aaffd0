/*
 * Turns a navigation path into a heading about the vertical axis, and tells from a walker's health
 * whether he is down.
 */
#include "player/PathHeading.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/navigation/Navigation.h"
#include "player/HealthController.h"

namespace hg {

std::optional<glm::quat> heading_along_path(engine::Engine& engine, const glm::vec3& arrow_at,
                                            const glm::vec3& walker_at, const glm::vec3& goal,
                                            std::size_t min_corners) {
    const auto corners = engine.navigation().mesh().calculate_path(walker_at, goal);
    // Corner 0 is the start, so a direction needs a second corner even if min_corners asks for
    // fewer.
    if (!corners || corners->size() < min_corners || corners->size() < 2) return std::nullopt;
    const glm::vec3 toward = (*corners)[1] - arrow_at;
    // Straight above or below the corner there is no horizontal direction to take.
    if (std::abs(toward.x) < 1e-4f && std::abs(toward.z) < 1e-4f) return std::nullopt;
    // The game's forward is +z.
    return glm::angleAxis(std::atan2(toward.x, toward.z), glm::vec3{0.0f, 1.0f, 0.0f});
}

bool walker_is_down(const engine::SceneObject& walker) {
    auto* health = walker.get_component<HealthController>();
    // A walker without a HealthController counts as standing.
    return health && health->health <= 0.0f;
}

}  // namespace hg
