#include "player/DestroyBullet.h"

#include "core/ObjectPool.h"
#include "engine/Engine.h"

namespace hg {

// Covers both a fresh start and a reuse from the pool.
void DestroyBullet::on_enable() { playAnim(); }

void DestroyBullet::playAnim() { creationTime = static_cast<float>(engine().time().time()); }

void DestroyBullet::update() {
    if (engine().time().time() - creationTime > lifeTime) ObjectPool::Recycle(object());
}

}  // namespace hg
