/*
 * Sets the marker to a shared height when it starts and, on each enable, launches a routine that
 * toggles its mesh renderer every BlinkTime seconds.
 */
#include "hud/BlinkScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/MeshRenderer.h"

namespace hg {

void BlinkScript::start() {
    glm::vec3 position = transform().position();
    position.y = WarningDiscHeight;
    transform().set_position(position);
}

void BlinkScript::on_enable() {
    if (!object().get_component<engine::MeshRenderer>()) {
        engine::log::warn("BlinkScript on {} has no renderer to blink", object().name());
        return;
    }
    start_routine(blink());
}

engine::Routine BlinkScript::blink() {
    for (;;) {
        co_await engine::wait_seconds(BlinkTime);
        // Looked up anew after each wait, as the renderer may have gone meanwhile.
        if (auto* renderer = object().get_component<engine::MeshRenderer>())
            renderer->set_enabled(!renderer->enabled());
    }
}

}  // namespace hg
