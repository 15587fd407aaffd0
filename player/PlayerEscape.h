#pragma once

#include <map>
#include <string>

#include <glm/vec4.hpp>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg::engine {
class AudioSource;
class Text;
}  // namespace hg::engine

namespace hg {

class EscapePartner;
class HintTrail;

// The inmate's side of the escape levels: what happens when he walks into a tagged volume (the
// laser card, the escape point, a hint, the computer room, the first objective point, a camera's
// cone, a laser fence, keys, time bombs, gas cylinders), the one-time messages on the message
// panel that stop the game until closed, the alarm, and the probe that opens sliding doors ahead.
//
// Content sets the HUD's icons and panels, the sounds, the glow templates and `wife`; every one
// may stay unset, and what needs it is skipped.
class PlayerEscape : public engine::Component {
public:
    static constexpr double glow_lifetime = 3.0;
    static constexpr double short_pause_delay = 0.2;
    static constexpr double long_pause_delay = 1.0;
    static constexpr double alarm_seconds = 7.0;
    static constexpr float glow_rise = 0.5f;
    static constexpr float card_glow_rise = 1.0f;
    static constexpr float fence_damage = 110.0f;
    static constexpr float alarmed_run_threshold = 50.0f;
    static constexpr float alarmed_hit_damage = 5.0f;
    static constexpr float gassed_run_threshold = 12.0f;
    static constexpr float sliding_probe_reach = 2.0f;
    static constexpr float sliding_probe_height = 1.0f;
    static constexpr int hint_line_length = 35;
    static constexpr int weapon_level = 4;

    engine::Ref<engine::SceneObject> HintIcon;
    engine::Ref<EscapePartner> wife;
    bool firsttime = true;
    engine::Ref<engine::SceneObject> CardIcon, keyicon, Gernadeicon, GasCylinderIcon;
    engine::Ref<engine::AudioSource> CollectSound, alarmSound, alarmSound2, ComputerOffSound;
    bool ComputerFirstTime = true;
    engine::Ref<engine::Text> EquipedText;
    engine::Ref<engine::SceneObject> EquipPanel, PasswordPanel;
    const engine::Template* HolyEffectComp = nullptr;
    const engine::Template* HolyEffectKey = nullptr;
    const engine::Template* HolyEffectCylinder = nullptr;
    const engine::Template* HolyEffectBomb = nullptr;
    const engine::Template* HolyEffectLaser = nullptr;
    // The glow spawned last; every glow goes 3 s after it came.
    engine::Ref<engine::SceneObject> obj;
    bool ShoutIconHint = false;
    bool CameraTutorial = false;
    engine::Ref<engine::SceneObject> ShoutIcon;
    engine::Ref<HintTrail> CurrentHint;
    glm::vec4 defaultColour{1.0f, 0.85f, 0.2f, 0.3f};
    glm::vec4 RedColour{1.0f, 0.1f, 0.1f, 0.45f};
    bool isAlarmSoundPlaying = false;
    // The firing tutorial's object, which locks and unlocks the attack controls; may stay unset.
    engine::Ref<engine::SceneObject> firingTutorial;

    // The message panel's close control.
    void ResumeGame();
    // The computer room of an escape level is used: the cameras go dark and its door opens.
    void computer_room_unlocked();

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    void take_laser_card(engine::SceneObject& card);
    void reach_escape_point(engine::SceneObject& point);
    void read_hint(engine::SceneObject& spot);
    void enter_computer_room(engine::SceneObject& room);
    void reach_initial_checkpoint(engine::SceneObject& point);
    void equip_weapon();
    void equip_time_bomb();
    void warn_of_cameras();
    void warn_of_fences();
    void equip_gas();
    void equip_key();
    void caught_by_camera(engine::SceneObject& cone);
    void walk_into_fence(engine::SceneObject& fence);
    void take_key(engine::SceneObject& key);
    void take_time_bomb(engine::SceneObject& bomb);
    void take_gas_cylinder(engine::SceneObject& cylinder);

    void show_message(const std::string& text);
    void pause_after(double delay);
    void play(const engine::Ref<engine::AudioSource>& sound);
    void glow(const engine::Template* effect, const engine::SceneObject& at, float rise);
    void raise_alarm();
    engine::Routine alarm();
    void set_cone_colour(engine::SceneObject& cone, const glm::vec4& colour);
    engine::Routine cool_cone(engine::Ref<engine::SceneObject> cone, int entry);
    void enable_camera_tutorial();
    void probe_for_sliding_door();

    // Counts the entries of each camera cone, so only the last one's 7 s turn it back.
    std::map<const engine::SceneObject*, int> cone_entries_;
};

}  // namespace hg
