/*
 * Has its object destroyed one second after start.
 */
#include "player/DestroyShells.h"

#include "engine/Engine.h"

namespace hg {

void DestroyShells::start() { engine().destroy_after(object(), lifetime); }

}  // namespace hg
