/*
 * Keeps a strength, a full length and the time left, from which swing works out the current reach.
 * Each late update counts the time down and writes a new offset to the camera.
 */
#include "player/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace hg {

namespace {

// Two unrelated rates across and up, so the eye wanders rather than swings along a line.
constexpr float across_rate = 47.0f;
constexpr float up_rate = 61.0f;

}  // namespace

void CameraShake::shake(float strength, float seconds) {
    // Compares with the faded swing, not the first strength. Refusing zero seconds also spares
    // swing a division by zero.
    if (seconds <= 0.0f || strength < swing()) return;
    strength_ = strength;
    seconds_ = left_ = seconds;
}

float CameraShake::swing() const {
    if (!shaking()) return 0.0f;
    const float fading = left_ / seconds_;
    // Squared, so with half the time left a strength of 0.06 swings 0.015.
    return strength_ * fading * fading;
}

void CameraShake::late_update() {
    if (!shaking()) return;
    // Stopping at exactly zero makes the last update write a zero offset, which centres the eye.
    left_ = std::max(left_ - engine().time().unscaled_delta(), 0.0f);
    const float swing = this->swing();
    const auto t = static_cast<float>(engine().time().real_time());
    move_eye({swing * std::sin(t * across_rate), swing * std::sin(t * up_rate + 1.3f), 0.0f});
}

void CameraShake::on_disable() {
    left_ = 0.0f;
    // A rig disabled in mid-shake would otherwise leave the eye off centre.
    move_eye(glm::vec3{0.0f});
}

void CameraShake::move_eye(const glm::vec3& offset) {
    if (auto* camera = object().get_component_in_children<engine::Camera>()) camera->shake = offset;
}

}  // namespace hg
