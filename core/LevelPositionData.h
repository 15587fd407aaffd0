#pragma once

#include "core/BonusType.h"
#include "core/Marker.h"
#include "core/PetrolPositions.h"

namespace hg {

// A guard spawn marker: the guard's start pose, what it is and what it drops. In JSON the
// marker's own fields sit beside these, and so does the patrol route's "PetrolPositionsList".
struct LevelPositionData {
    enum class PositionType { STANDING = 0, STANDINGANGRY = 1 };

    // Both guard template lists of the gameplay scenes hold this many kinds; `prefabID` picks one.
    static constexpr int guard_kinds = 10;

    Marker marker;
    int prefabID = 0;
    PositionType type = PositionType::STANDING;
    float health = 10.0f;
    float damage = 5.0f;
    BonusType dropType = BonusType::NONE;
    int dropValue = 0;
    PetrolPositions petrol_positions;

    void read_fields(engine::AssetReader& reader);
};

}  // namespace hg
