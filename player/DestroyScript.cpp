/*
 * Schedules its object's removal from awake, optionally freeing the children first.
 */
#include "player/DestroyScript.h"

#include <vector>

#include "engine/Engine.h"

namespace hg {

void DestroyScript::awake() {
    register_step("DestroyNow", [this] { destroy_now(); });
    schedule("DestroyNow", timeOut);
}

void DestroyScript::destroy_now() {
    if (detachChildren) {
        // Copied, because unparenting a child changes the parent's list during the loop.
        const std::vector<engine::SceneObject*> children = object().children();
        for (engine::SceneObject* child : children) child->set_parent(nullptr);
    }
    engine().destroy(object());
}

}  // namespace hg
