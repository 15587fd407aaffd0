/*
 * Loads a unit's stats from an asset by field name and copies a complete set by plain assignment.
 */
#include "core/EnemyDO.h"

#include <array>
#include <string_view>

#include "engine/Assets.h"

namespace hg {

namespace {
// The order follows EnemyDO::Type: "Car" at index 2 is Type::Car. Reordering only one of the two
// would load wrong unit types.
constexpr std::array<std::string_view, 5> type_names{"SoldierMg", "SoldierRocket", "Car", "Tank",
                                                     "Helicopter"};
}  // namespace

void EnemyDO::copyValues(const EnemyDO& edo) { *this = edo; }

void EnemyDO::read_fields(engine::AssetReader& reader) {
    reader.read("type", type, type_names);
    reader.read("health", health);
    reader.read("fireDamage", fireDamage);
    reader.read("fireRate", fireRate);
    reader.read("moveSpeed", moveSpeed);
    reader.read("stopDistance", stopDistance);
    reader.read("recycleDelay", recycleDelay);
}

}  // namespace hg
