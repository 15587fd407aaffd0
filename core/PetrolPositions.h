#pragma once

#include <vector>

#include "core/Marker.h"

namespace hg {

// The patrol route a guard spawn marker may carry; an empty list means the guard has none.
struct PetrolPositions {
    std::vector<Marker> PetrolPositionsList;

    void read_fields(engine::AssetReader& reader);
};

}  // namespace hg
