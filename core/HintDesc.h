#pragma once

#include <string>

#include "core/Marker.h"

namespace hg {

// A hint spot of a level definition: where it stands and what it tells.
struct HintDesc {
    Marker marker;
    std::string desc;
    bool ShoutIconHint = false;
    bool CameraTutorialHint = false;

    void read_fields(engine::AssetReader& reader);
};

}  // namespace hg
