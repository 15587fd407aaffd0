#include "player/EnableCellCollider.h"

#include "core/Constants.h"
#include "engine/SceneObject.h"

namespace hg {

void EnableCellCollider::start() {
    if (LevelToCome != Constants::Selected_Level) object().set_active(false);
}

}  // namespace hg
