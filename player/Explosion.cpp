#include "player/Explosion.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "engine/Engine.h"

namespace hg {

// The object is reused from a pool, so each enabling must undo the shrunken scale and spent time
// of its last run.
void Explosion::on_enable() {
    elapsed_ = 0.0f;
    transform().local_scale = glm::vec3{1.0f};
}

void Explosion::update() {
    elapsed_ += engine().time().delta();
    // A duration of 0 counts as finished, which avoids the division and recycles the burst on its
    // first update. With a linear curve, 0.25 s of 1 s gives scale 0.75.
    const float progress = duration > 0.0f ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
    transform().local_scale = glm::vec3{1.0f - engine::eased(animationCurve, progress)};
    if (elapsed_ >= duration) ObjectPool::Recycle(object());
}

}  // namespace hg
