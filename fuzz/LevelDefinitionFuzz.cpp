// The level-definition loader on arbitrary file contents.
#include <cstddef>
#include <cstdint>

#include "core/Constants.h"
#include "core/LevelSpawnDef.h"
#include "fuzz/FuzzAssets.h"

// Puts the fuzzer's bytes where the definition of riot level 1 is read from and loads it through
// the asset store. Contents the loader turns down end the run normally, since arbitrary bytes need
// not form a level. A definition it accepts must hold no more guards, patrol points or objects per
// list than the limits allow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once, on the first input, and shared by the inputs after it.
    static hg::fuzz::FuzzAssets assets;
    const std::string path = hg::LevelSpawnDef::path_for(hg::Constants::GAME_MODE::RIOT, 1);
    assets.write(path, data, size);
    const auto def = assets.engine().assets().load<hg::LevelSpawnDef>(path);
    if (!def) return 0;
    // What the loader hands the spawner lies within the limits the checker applies.
    hg::fuzz::require(def->positions.size() <= hg::LevelSpawnDef::max_guards);
    for (const hg::LevelPositionData& guard : def->positions) {
        // The range is half open: an ID equal to guard_kinds already fails, as does a negative
        // one.
        hg::fuzz::require(guard.prefabID >= 0 && guard.prefabID < hg::LevelPositionData::guard_kinds);
        hg::fuzz::require(guard.petrol_positions.PetrolPositionsList.size() <=
                          hg::PetrolPositions::max_points);
    }
    for (const auto* list : {&def->CCTVCameraPos, &def->LockedDoors, &def->Keys, &def->TimeBombs,
                             &def->BlockedDoors, &def->Gas_Cylinders, &def->GuardDoors})
        hg::fuzz::require(list->size() <= hg::LevelSpawnDef::max_of_each_level_object);
    return 0;
}
