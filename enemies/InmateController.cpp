/*
 * Activates randomly chosen inactive prisoners, giving those with an Inmates component an idle
 * animation and a locked door, until enough are awake. start() first caps the number at the
 * non-null inactive entries, because its loop ends only by counting successes.
 */
#include "enemies/InmateController.h"

#include <algorithm>

#include "enemies/Inmates.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace hg {

void InmateController::start() {
    const int available = inactive_prisoners();
    int wanted = prisoners_wanted();
    if (wanted > available) {
        engine::log::warn("only {} of the {} prisoners wanted are free to place", available, wanted);
        wanted = available;
    }
    enabledInmates = 0;
    while (enabledInmates < wanted) wake_random_prisoner();
}

// Some cells stay empty, except in the cinematic, which shows every prisoner.
int InmateController::prisoners_wanted() {
    const int count = static_cast<int>(prisoners.size());
    if (isCinematics) return count;
    // The upper bound is exclusive: with 8 entries this asks for 1 to 7.
    return engine().random().range(1, count);
}

int InmateController::inactive_prisoners() const {
    return static_cast<int>(std::count_if(prisoners.begin(), prisoners.end(), [](const auto& prisoner) {
        return prisoner && !prisoner->active_self();
    }));
}

void InmateController::wake_random_prisoner() {
    const auto pick =
        static_cast<std::size_t>(engine().random().range(0, static_cast<int>(prisoners.size())));
    auto* prisoner = prisoners[pick].get();
    // A null or already active pick is not counted, so the loop in start() draws again.
    if (!prisoner || prisoner->active_self()) return;
    prisoner->set_active(true);
    if (auto* idle = prisoner->get_component<Inmates>()) {
        idle->setAnimation();
        idle->lockDoor();
    }
    ++enabledInmates;
}

}  // namespace hg
