/*
 * Starts an endless ping-pong scale tween on an icon through the engine's tweens and keeps no
 * handle to it.
 */
#include "hud/PulsingIcon.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace hg {

namespace {
constexpr float pulse_scale = 1.1f;
constexpr float pulse_seconds = 0.5f;
}  // namespace

void pulse_for_ever(engine::SceneObject& icon) {
    icon.engine().tweens().scale_local(icon, glm::vec3{pulse_scale}, pulse_seconds).ping_pong();
}

}  // namespace hg
