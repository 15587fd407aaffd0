/*
 * Reads one guard spawn marker from JSON, handing the reader the ranges and name lists for its
 * values.
 */
#include "core/LevelPositionData.h"

#include <array>
#include <string_view>

#include "engine/Assets.h"

namespace hg {

namespace {
constexpr std::array<std::string_view, 2> position_type_names{"STANDING", "STANDINGANGRY"};
constexpr std::array<std::string_view, 6> bonus_type_names{"TIME",    "HEALTH", "CASH",
                                                           "BASEBAT", "KEY",    "NONE"};

// With guard_kinds at 10 the upper bound is 9, the last index of a guard template list.
constexpr engine::Range<int> prefab_ids{0, LevelPositionData::guard_kinds - 1};
constexpr engine::Range<float> healths{1.0f, 10000.0f};
constexpr engine::Range<float> damages{0.0f, 1000.0f};
// Cash, seconds or health points; a whole level's drops stay far from the top of an int.
constexpr engine::Range<int> drop_values{0, 1000};
}  // namespace

// Marker and patrol route get this same reader, not a nested one, so their keys must not clash
// with the ones read here.
void LevelPositionData::read_fields(engine::AssetReader& reader) {
    marker.read_fields(reader);
    reader.read("prefabID", prefabID, prefab_ids);
    reader.read("type", type, position_type_names);
    reader.read("health", health, healths);
    reader.read("damage", damage, damages);
    reader.read("dropType", dropType, bonus_type_names);
    reader.read("dropValue", dropValue, drop_values);
    petrol_positions.read_fields(reader);
}

}  // namespace hg
