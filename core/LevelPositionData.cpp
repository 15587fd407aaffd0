#include "core/LevelPositionData.h"

#include <array>
#include <string_view>

#include "engine/Assets.h"

namespace hg {

namespace {
constexpr std::array<std::string_view, 2> position_type_names{"STANDING", "STANDINGANGRY"};
constexpr std::array<std::string_view, 6> bonus_type_names{"TIME",    "HEALTH", "CASH",
                                                           "BASEBAT", "KEY",    "NONE"};
}  // namespace

void LevelPositionData::read_fields(engine::AssetReader& reader) {
    marker.read_fields(reader);
    reader.read("prefabID", prefabID);
    // The template lists are scene data, so only the lower bound is known here.
    if (prefabID < 0) reader.error("prefabID", "must be 0 or more");
    reader.read("type", type, position_type_names);
    reader.read("health", health);
    reader.read("damage", damage);
    reader.read("dropType", dropType, bonus_type_names);
    reader.read("dropValue", dropValue);
    petrol_positions.read_fields(reader);
}

}  // namespace hg
