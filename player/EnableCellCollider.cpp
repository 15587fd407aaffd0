#include "player/EnableCellCollider.h"

#include "core/Constants.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"

namespace hg {

// The scene leaves the collider off so the navigation bake keeps the doorway open in every level.
void EnableCellCollider::start() {
    if (LevelToCome != Constants::Selected_Level) {
        object().set_active(false);
        return;
    }
    for (auto* collider : object().get_components<engine::Collider>()) collider->set_enabled(true);
}

}  // namespace hg
