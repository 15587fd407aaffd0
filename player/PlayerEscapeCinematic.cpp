/*
 * Marks the run as coming from the cinematic and, when the inmate enters a camera's cone, sounds
 * the alarm and passes a new run threshold and hit damage to the guards.
 */
#include "player/PlayerEscapeCinematic.h"

#include "core/Constants.h"
#include "core/Methods.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "player/LevelGuards.h"

namespace hg {

void PlayerEscapeCinematic::start() { Constants::IsFromCinematics = true; }

void PlayerEscapeCinematic::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag("CCTVLight")) return;
    Methods::playSound(alarmSound.get());
    // alarmSound plays at each entry, but alarm2 waits until the previous 7 s are over.
    if (!isAlarmSoundPlaying) start_routine(alarm());
    if (auto* guards = level_guards(engine())) guards->set_run_threshold(alarmed_run_threshold);
    set_guard_weapon_damage(engine(), alarmed_hit_damage);
}

engine::Routine PlayerEscapeCinematic::alarm() {
    Methods::playSound(alarm2.get());
    isAlarmSoundPlaying = true;
    co_await engine::wait_seconds(alarm_seconds);
    isAlarmSoundPlaying = false;
}

}  // namespace hg
