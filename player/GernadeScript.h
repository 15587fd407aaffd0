#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg::engine {
class Stick;
class Text;
}  // namespace hg::engine

namespace hg {

// The bomb button, or the gas button (`GrenadeLevel` false): a press lays the bomb at the
// inmate's feet, counts down on the time panel and blows it; the blast clears the blocked
// passages and hurts the guards in its reach. The button pulses while it has something to lay.
class GernadeScript : public engine::Component {
public:
    static constexpr float pulse_scale = 1.1f;
    static constexpr float pulse_seconds = 0.5f;
    static constexpr double joystick_stop_delay = 2.5;
    static constexpr float bomb_rise = 0.2f;
    static constexpr float blast_rise = 0.5f;
    static constexpr float shake_seconds = 0.7f;
    static constexpr int shake_swings = 4;
    static constexpr double rearm_delay = 1.0;
    static constexpr std::int32_t bomb_countdown = 3;
    static constexpr std::int32_t gas_countdown = 2;

    const engine::Template* Gernade = nullptr;
    engine::Ref<engine::SceneObject> GernadeSprite;
    engine::Ref<engine::Text> Remtime;
    engine::Ref<engine::SceneObject> timePanel;
    std::int32_t Timer = 10;
    engine::Ref<engine::SceneObject> Player;
    const engine::Template* explosions = nullptr;
    glm::vec3 Offset{0.3f, 0.3f, 0.0f};
    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::SceneObject> ShakeEffect;
    bool GrenadeLevel = true;
    engine::Ref<engine::Text> No_of_objects;
    engine::Ref<engine::Stick> joystick;

    void throwGernade();
    void disableObject();

    void awake() override;
    void on_enable() override;
    void update() override;

private:
    void count_down();
    void blow_up();
    void shake();
    void set_pressable(bool pressable);
    int& held() const;
};

}  // namespace hg
