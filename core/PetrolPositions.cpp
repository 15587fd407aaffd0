/*
 * Reads the route list from an asset, handing max_points over as the limit.
 */
#include "core/PetrolPositions.h"

#include "engine/Assets.h"

namespace hg {

void PetrolPositions::read_fields(engine::AssetReader& reader) {
    reader.read("PetrolPositionsList", PetrolPositionsList, max_points);
}

}  // namespace hg
