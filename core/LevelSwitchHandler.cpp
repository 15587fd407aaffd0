/*
 * Puts the player on the current mission's start marker when the level starts. The mission comes
 * from the shared LMC::currentLevelData, which test mode replaces with this scene's own record, so
 * that has to happen before place_player reads it. A missing record, marker or player is logged
 * and leaves the player where he stands.
 */
#include "core/LevelSwitchHandler.h"

#include "core/Constants.h"
#include "core/LMC.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

void LevelSwitchHandler::start() {
    if (LMC::isTestMode) LMC::currentLevelData = lvlData;
    place_player();
}

void LevelSwitchHandler::place_player() const {
    if (!LMC::currentLevelData) {
        engine::log::error("LevelSwitchHandler: no current level data, the player stays where he is");
        return;
    }
    const LevelData& mission = *LMC::currentLevelData;
    // Both indices point into the same marker list: a StandAndDeliver mission with
    // SADLevelPosition 2 takes start_markers[2], whatever its PABLevelPosition holds.
    int start = mission.missionType == LevelData::MissionType::StandAndDeliver ? mission.SADLevelPosition
                                                                               : mission.PABLevelPosition;
    if (start < 0 || static_cast<std::size_t>(start) >= start_markers.size()) {
        engine::log::error("LevelSwitchHandler: no start marker {} ({} in the scene)", start,
                           start_markers.size());
        return;
    }
    engine::SceneObject* player = engine().find_with_tag(Constants::T_PLAYER);
    if (!player) {
        engine::log::error("LevelSwitchHandler: no object tagged \"{}\"", Constants::T_PLAYER);
        return;
    }
    start_markers[static_cast<std::size_t>(start)].place(*player);
}

}  // namespace hg
