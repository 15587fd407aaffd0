#pragma once

#include "engine/SceneObject.h"

namespace hg {

// The arrow over the inmate on escape levels without a hint trail: it points along the walk to
// the next goal of the level's chain, the computer room, then the first objective point, then
// the locked door, and once the door is open the exit.
class GuidingArrow : public engine::Component {
public:
    // A straight walk to the exit (fewer corners than this) leaves the arrow as it points.
    static constexpr std::size_t target_min_corners = 3;

    engine::Ref<engine::SceneObject> ComputerRoom, initalObj, LockedDoorPosition, targetObj;
    // The inmate: the walk starts where he stands.
    engine::Ref<engine::SceneObject> agent;

    void awake() override;
    void update() override;

private:
    void point_at(const engine::Ref<engine::SceneObject>& goal, std::size_t min_corners = 2);
};

}  // namespace hg
