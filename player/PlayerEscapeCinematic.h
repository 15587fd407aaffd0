#pragma once

#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class AudioSource;
}

namespace hg {

// The intro cinematic's inmate: a camera's cone sounds the alarm and sets the guards on him,
// harder hitting than in the levels.
class PlayerEscapeCinematic : public engine::Component {
public:
    static constexpr double alarm_seconds = 7.0;
    static constexpr float alarmed_run_threshold = 50.0f;
    static constexpr float alarmed_hit_damage = 20.0f;

    engine::Ref<engine::AudioSource> alarm2, alarmSound;
    bool isAlarmSoundPlaying = false;

    void start() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    engine::Routine alarm();
};

}  // namespace hg
