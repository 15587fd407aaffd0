#include "core/LevelData.h"

#include <array>
#include <string_view>

#include "core/Methods.h"
#include "engine/Engine.h"

namespace hg {

namespace {
constexpr std::array<std::string_view, 2> unit_type_names{"Cops", "Gangsters"};
constexpr std::array<std::string_view, 2> mission_type_names{"StandAndDeliver", "PointAtoB"};
}  // namespace

std::string LevelData::path_for(int epi, int lvl) {
    return "ZorvLevelFiles/EP" + std::to_string(epi) + "LVL" + std::to_string(lvl);
}

std::optional<LevelData> LevelData::from_asset(const nlohmann::json& root, engine::AssetProblems& problems) {
    return engine::AssetReader::read_asset<LevelData>(root, problems);
}

void LevelData::read_fields(engine::AssetReader& reader) {
    reader.read("unitType", unitType, unit_type_names);
    reader.read("missionType", missionType, mission_type_names);
    reader.read("SADLevelPosition", SADLevelPosition);
    reader.read("PABLevelPosition", PABLevelPosition);
    reader.read("PABStartEnemyCount", PABStartEnemyCount);
    reader.read("PABEscapeCount", PABEscapeCount);
    reader.read("startDelay", startDelay);
    reader.read("levelTime", levelTime);
    reader.read("enemyCount", enemyCount);
    reader.read("enemyData", enemyData);
    for (std::size_t kind = 0; kind < enemyCount.size(); ++kind) {
        std::string entry = "enemyCount[" + std::to_string(kind) + "]";
        if (enemyCount[kind] < 0) reader.error(entry, "must be 0 or more");
        // A kind the mission sends needs its stats.
        if (enemyCount[kind] > 0 && kind >= enemyData.size())
            reader.error(entry, "no enemyData entry for this kind");
    }
}

std::optional<LevelData> Methods::loadAndGetLevelData(int epi, int lvl) {
    return engine::Engine::current().assets().load<LevelData>(LevelData::path_for(epi, lvl));
}

}  // namespace hg
