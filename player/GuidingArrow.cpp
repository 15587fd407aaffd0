/*
 * Each frame the level's progress flags choose a goal, and point_at turns the arrow towards the
 * first bend of the walk to it. A walker with no health left switches the arrow's own object off.
 * Without a usable heading the arrow keeps its last rotation.
 */
#include "player/GuidingArrow.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "player/PathHeading.h"

namespace hg {

void GuidingArrow::awake() {
    register_step("hideKey", [this] {
        if (auto* point = initalObj.get()) point->set_active(false);
    });
}

void GuidingArrow::update() {
    auto* walker = agent.get();
    if (walker && walker_is_down(*walker)) {
        object().set_active(false);
        return;
    }
    if (!Constants::ComputerRoomReached) {
        point_at(ComputerRoom);
    } else if (!Constants::initalReached) {
        point_at(initalObj);
    } else {
        // Past this stage the first objective's marker goes; the checks for active and already
        // scheduled stop the step being queued again on later frames.
        if (initalObj && initalObj->active_self() && !is_scheduled("hideKey")) schedule("hideKey", 0.0);
        if (!Constants::DoorOpened)
            point_at(LockedDoorPosition);
        else if (walker && walker->active_in_hierarchy())
            point_at(targetObj, target_min_corners);
    }
}

void GuidingArrow::point_at(const engine::Ref<engine::SceneObject>& goal, std::size_t min_corners) {
    auto* walker = agent.get();
    auto* place = goal.get();
    if (!walker || !place) return;
    if (auto heading = heading_along_path(engine(), transform().position(), walker->transform().position(),
                                          place->transform().position(), min_corners))
        transform().set_rotation(*heading);
}

}  // namespace hg
