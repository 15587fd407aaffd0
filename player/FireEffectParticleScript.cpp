/*
 * Sends a pooled sprite along its forward axis while a routine shrinks it and finally recycles it.
 * fire sets texture and direction first, then replaces the running routine with a new one.
 */
#include "player/FireEffectParticleScript.h"

#include <algorithm>

#include "core/Methods.h"
#include "core/ObjectPool.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

void FireEffectParticleScript::fire(const glm::vec3& angle, int matId) {
    show_texture(matId);
    transform().set_euler_angles(angle);
    // A sprite fired again in mid-flight must lose its old routine, or two would move it and the
    // older would recycle it early.
    stop_routine(burning_);
    burning_ = start_routine(burn());
}

void FireEffectParticleScript::show_texture(int matId) {
    if (matId < 0 || static_cast<std::size_t>(matId) >= fireTextures.size()) {
        engine::log::warn("fire sprite {} has no texture {} (it has {}); it keeps {}", object().name(), matId,
                          fireTextures.size(), currentMaterial.texture);
        return;
    }
    currentMaterial.texture = fireTextures[static_cast<std::size_t>(matId)];
}

engine::Routine FireEffectParticleScript::burn() {
    float elapsed = 0.0f;
    transform().local_scale = glm::vec3{1.0f};
    while (elapsed < recycleTime) {
        co_await engine::next_frame();
        if (auto paused = Methods::sync(*this)) co_await *paused;
        // The frame time is read after the pause check, so the step uses the frame in which play
        // resumed.
        const float dt = engine().time().delta();
        transform().translate(transform().forward() * movementSpeed * dt);
        elapsed += dt;
        // The clamp catches the last frame's overshoot: 1.01 s of 1 s gives scale 0, not a
        // negative one. A recycleTime of 0 never enters the loop.
        transform().local_scale = glm::vec3{1.0f - std::min(elapsed / recycleTime, 1.0f)};
    }
    ObjectPool::Recycle(object());
}

}  // namespace hg
