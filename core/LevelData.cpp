#include "core/LevelData.h"

#include <array>
#include <limits>
#include <string_view>

#include "core/Methods.h"
#include "engine/Assets.h"
#include "engine/Engine.h"

namespace hg {

namespace {
constexpr std::array<std::string_view, 2> unit_type_names{"Cops", "Gangsters"};
constexpr std::array<std::string_view, 2> mission_type_names{"StandAndDeliver", "PointAtoB"};

// A mission sends at most 16 kinds of at most 100 each, so its whole order of enemies stays small.
constexpr std::size_t max_kinds = 16;
constexpr engine::Range<int> enemy_counts{0, 100};
// The start markers are scene data, so only the lower bound is known here.
constexpr engine::Range<int> start_markers{0, std::numeric_limits<int>::max()};
constexpr engine::Range<float> seconds{0.0f, 3600.0f};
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
    reader.read("SADLevelPosition", SADLevelPosition, start_markers);
    reader.read("PABLevelPosition", PABLevelPosition, start_markers);
    reader.read("PABStartEnemyCount", PABStartEnemyCount, enemy_counts);
    reader.read("PABEscapeCount", PABEscapeCount, enemy_counts);
    reader.read("startDelay", startDelay, seconds);
    reader.read("levelTime", levelTime, seconds);
    reader.read("enemyCount", enemyCount, max_kinds);
    reader.read("enemyData", enemyData, max_kinds);
    for (std::size_t kind = 0; kind < enemyCount.size(); ++kind) {
        std::string entry = "enemyCount[" + std::to_string(kind) + "]";
        reader.check_range(entry, enemyCount[kind], enemy_counts);
        // A kind the mission sends needs its stats.
        if (enemyCount[kind] > 0 && kind >= enemyData.size())
            reader.error(entry, "no enemyData entry for this kind");
    }
}

std::optional<LevelData> Methods::loadAndGetLevelData(int epi, int lvl) {
    return engine::Engine::current().assets().load<LevelData>(LevelData::path_for(epi, lvl));
}

}  // namespace hg
