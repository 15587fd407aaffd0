#pragma once

#include <cstddef>
#include <vector>

#include "core/Marker.h"

namespace hg {

// The patrol route a guard spawn marker may carry; an empty list means the guard has none.
struct PetrolPositions {
    // A longer route is refused.
    static constexpr std::size_t max_points = 16;

    std::vector<Marker> PetrolPositionsList;

    void read_fields(engine::AssetReader& reader);
};

}  // namespace hg
