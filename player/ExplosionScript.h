#pragma once

#include <cstdint>

#include "engine/AudioSource.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg::engine {
struct Collision;
}

namespace hg {

// The time bomb's blast: deadly to the guards it touches in its first instant, it also blows
// open the blocked passages, and stays visible a while longer.
class ExplosionScript : public engine::Component {
public:
    static constexpr double deadly_seconds = 0.1;
    static constexpr double visible_seconds = 5.0;
    static constexpr float blast_damage = 5000.0f;
    static constexpr float door_effect_rise = 0.5f;

    const engine::Template* DoorExplosion = nullptr;
    // Played on the blast's own audio source.
    engine::AudioClip ExplosionSound;
    std::int32_t DeathType = 0;

    void awake() override;
    void start() override;
    void on_collision_enter(const engine::Collision& collision) override;

private:
    void stop_hurting();
    void play_explosion_sound();
    void blow_open(engine::SceneObject& door);
};

}  // namespace hg
