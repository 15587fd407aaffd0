/*
 * Shrinks a blood pool to nothing at start and tweens it up to a random size when spillBlood is
 * called.
 */
#include "player/bloodSpillScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tweens.h"

namespace hg {

void bloodSpillScript::start() {
    if (bloodSpill) bloodSpill->transform().local_scale = glm::vec3{0.0f};
}

void bloodSpillScript::spillBlood() {
    if (!bloodSpill) {
        engine::log::warn("bloodSpillScript on {} has no blood pool", object().name());
        return;
    }
    engine::Random& random = engine().random();
    // Each axis is drawn separately between 0.4 and 0.8, so the pool is rarely even; its growth
    // takes 3 to 6 seconds.
    const glm::vec3 size{random.range(smallest_scale, largest_scale),
                         random.range(smallest_scale, largest_scale),
                         random.range(smallest_scale, largest_scale)};
    engine().tweens().scale_local(*bloodSpill, size, random.range(shortest_spill, longest_spill));
}

}  // namespace hg
