/*
 * Chooses between two doors by level at start, giving NormalDoor and this object opposite active
 * states.
 */
#include "player/DoorToCome.h"

#include "core/Constants.h"

namespace hg {

void DoorToCome::start() {
    const int level = Constants::Selected_Level;
    const bool swinging = level == 3 || level == 8 || level == 13;
    if (auto* normal = NormalDoor.get()) normal->set_active(!swinging);
    object().set_active(swinging);
}

}  // namespace hg
