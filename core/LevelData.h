#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/EnemyDO.h"

namespace hg::engine {
struct AssetProblems;
}

namespace hg {

// The mission record of a vehicle level.
struct LevelData {
    enum class UnitType { Cops = 0, Gangsters = 1 };
    enum class MissionType { StandAndDeliver = 0, PointAtoB = 1 };

    UnitType unitType = UnitType::Cops;
    MissionType missionType = MissionType::StandAndDeliver;
    int SADLevelPosition = 0;
    int PABLevelPosition = 0;
    int PABStartEnemyCount = 0;
    int PABEscapeCount = 0;
    float startDelay = 0.0f;
    float levelTime = 0.0f;
    std::vector<int> enemyCount;
    std::vector<EnemyDO> enemyData;

    // The game names a record "Assets/ZorvLevelFiles/EP<epi>LVL<lvl>.asset"; in our asset
    // store that is "ZorvLevelFiles/EP<epi>LVL<lvl>", the file assets/ZorvLevelFiles/EP1LVL3.json.
    static std::string path_for(int epi, int lvl);

    static std::optional<LevelData> from_asset(const nlohmann::json& root, engine::AssetProblems& problems);
    void read_fields(engine::AssetReader& reader);
};

}  // namespace hg
