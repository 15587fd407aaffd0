/*
 * Fills the fence's pose through the marker's own reader, then its timings and scales from the
 * same asset reader.
 */
#include "core/DoneLaserBlinking.h"

#include "engine/Assets.h"

namespace hg {

void DoneLaserBlinking::read_fields(engine::AssetReader& reader) {
    marker.read_fields(reader);
    reader.read("onTime", onTime);
    reader.read("offTime", offTime);
    reader.read("x_scale", x_scale);
    reader.read("z_scale", z_scale);
}

}  // namespace hg
