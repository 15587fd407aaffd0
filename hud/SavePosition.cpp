/*
 * Remembers the pose its object has at start and writes it back in reSpawn, which therefore relies
 * on start having run.
 */
#include "hud/SavePosition.h"

#include "engine/SceneObject.h"

namespace hg {

void SavePosition::start() {
    position_ = transform().position();
    rotation_ = transform().rotation();
}

void SavePosition::reSpawn() {
    transform().set_position(position_);
    transform().set_rotation(rotation_);
}

}  // namespace hg
