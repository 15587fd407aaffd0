/*
 * Copies the scene camera's whole rotation onto the object; without a camera the object keeps its
 * last rotation.
 */
#include "player/Billboard.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"

namespace hg {

void Billboard::late_update() {
    if (const engine::Camera* camera = engine::scene_camera(engine()))
        transform().set_rotation(camera->transform().rotation());
}

}  // namespace hg
