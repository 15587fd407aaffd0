/*
 * Works out each drop's place directly from the time since the splat was enabled, so no velocity
 * is stored between frames. Enabling resets that clock, update advances it, and both place the
 * drops from it. The return to the pool runs apart from this, on the step that playSplat
 * schedules.
 */
#include "player/BloodSplatScript.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ObjectPool.h"
#include "engine/Engine.h"

namespace hg {

namespace {

constexpr float gravity = 9.8f;
constexpr float outward_speed = 1.4f;
constexpr float upward_speed = 1.6f;
// Spreads the drops evenly round the point however many there are.
constexpr float golden_turn = 2.0f * std::numbers::pi_v<float> * 0.381966f;

glm::vec3 drop_velocity(std::size_t drop) {
    const float turn = golden_turn * static_cast<float>(drop);
    // The remainders 0, 1 and 2 give factors of 0.6, 0.8 and 1.0, so the drops start upward at
    // 0.96, 1.28 or 1.6.
    const float lift = upward_speed * (0.6f + 0.4f * static_cast<float>(drop % 3) / 2.0f);
    return {outward_speed * std::cos(turn), lift, outward_speed * std::sin(turn)};
}

}  // namespace

void BloodSplatScript::awake() {
    register_step("recycleSplat", [this] { ObjectPool::Recycle(object()); });
}

void BloodSplatScript::on_enable() {
    elapsed_ = 0.0f;
    // Puts the drops back at the centre in full size at once; a reused splat would otherwise still
    // have them shrunk away.
    place_drops();
}

void BloodSplatScript::update() {
    if (elapsed_ >= burst_seconds) return;
    // The cap makes the last size exactly zero instead of negative.
    elapsed_ = std::min(elapsed_ + engine().time().delta(), burst_seconds);
    place_drops();
}

void BloodSplatScript::place_drops() const {
    const float t = elapsed_;
    const float size = 1.0f - t / burst_seconds;
    const auto& drops = object().children();
    for (std::size_t drop = 0; drop < drops.size(); ++drop) {
        engine::Transform& pose = drops[drop]->transform();
        pose.local_position = drop_velocity(drop) * t - glm::vec3{0.0f, 0.5f * gravity * t * t, 0.0f};
        pose.local_scale = glm::vec3{size};
    }
}

void BloodSplatScript::playSplat() { schedule("recycleSplat", recycleTime); }

}  // namespace hg
