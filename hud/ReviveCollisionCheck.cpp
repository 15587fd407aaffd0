/*
 * Records its object's pose once at start, in public fields.
 */
#include "hud/ReviveCollisionCheck.h"

#include "engine/SceneObject.h"

namespace hg {

void ReviveCollisionCheck::start() {
    position = transform().position();
    rotation = transform().rotation();
}

}  // namespace hg
