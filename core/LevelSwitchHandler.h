#pragma once

#include <vector>

#include "core/LevelData.h"
#include "core/Marker.h"
#include "engine/SceneObject.h"

namespace hg {

// Starts a mission level: in test mode it plays its own record, and it puts the player (the
// object tagged "Player") on the mission's start marker.
class LevelSwitchHandler : public engine::Component {
public:
    LevelData lvlData;
    // Player starts, indexed by a record's SADLevelPosition or PABLevelPosition.
    std::vector<Marker> start_markers;

    void start() override;

private:
    void place_player() const;
};

}  // namespace hg
