/*
 * Polls resetKey on each update and loads the scene list's first entry.
 */
#include "core/ResetLevel.h"

#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace hg {

void ResetLevel::update() {
    if (engine().input().key_down(resetKey)) engine().load_scene(engine().scenes().first());
}

}  // namespace hg
