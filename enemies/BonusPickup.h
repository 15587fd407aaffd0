#pragma once

#include <glm/vec3.hpp>

#include "engine/SceneObject.h"

namespace hg::engine {
class AudioSource;
class Collider;
class Text3D;
}  // namespace hg::engine

namespace hg {

// The player's pick-up volume: collects every bonus it touches and shows the amount above him.
class BonusPickup : public engine::Component {
public:
    static constexpr float cash_text_rise_to = 6000.0f;
    static constexpr float cash_text_rise_seconds = 1.0f;
    static constexpr glm::vec3 cash_text_rest{-43.9f, 5616.0f, 9.82f};

    engine::Ref<engine::AudioSource> CollectSound;
    engine::Ref<engine::Text3D> CashText;

    void on_trigger_enter(engine::Collider& other) override;

private:
    void show_amount(int value);
};

}  // namespace hg
