#pragma once

#include "core/Marker.h"

namespace hg {

// A laser fence of a level definition: its pose, its beam timings in seconds and the x and z
// scale of the fence placed there.
struct DoneLaserBlinking {
    Marker marker;
    float onTime = 2.0f;
    float offTime = 2.0f;
    float x_scale = 1.0f;
    float z_scale = 1.0f;

    void read_fields(engine::AssetReader& reader);
};

}  // namespace hg
