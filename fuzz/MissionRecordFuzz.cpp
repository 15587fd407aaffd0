// The mission-record loader on arbitrary file contents.
#include <cstddef>
#include <cstdint>

#include "core/LevelData.h"
#include "core/Methods.h"
#include "fuzz/FuzzAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static hg::fuzz::FuzzAssets assets;
    assets.write(hg::LevelData::path_for(1, 1), data, size);
    const auto mission = hg::Methods::loadAndGetLevelData(1, 1);
    if (!mission) return 0;
    // The mission's order of enemies holds one entry per enemy, so their number must stay small,
    // and every kind the mission sends needs its stats.
    long total = 0;
    for (std::size_t kind = 0; kind < mission->enemyCount.size(); ++kind) {
        total += mission->enemyCount[kind];
        hg::fuzz::require(mission->enemyCount[kind] >= 0);
        hg::fuzz::require(mission->enemyCount[kind] == 0 || kind < mission->enemyData.size());
    }
    hg::fuzz::require(total <= 16 * 100);
    return 0;
}
