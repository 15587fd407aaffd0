/*
 * Has its object destroyed two seconds after start.
 */
#include "player/DestroyBulletImpact.h"

#include "engine/Engine.h"

namespace hg {

void DestroyBulletImpact::start() { engine().destroy_after(object(), lifetime); }

}  // namespace hg
