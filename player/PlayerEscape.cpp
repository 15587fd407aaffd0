/*
 * Turns the inmate's trigger contacts into level progress: on_trigger_enter picks a handler by
 * tag, and the handler updates the shared Constants, the HUD, the sounds or the guards. Messages
 * follow one path: show_message fills the panel, pause_after schedules the step registered in
 * awake, and ResumeGame cancels or lifts the pause when the panel closes. PreferenceManager
 * remembers which introductions were already shown, while progress in the level sits in Constants.
 * Apart from the triggers, a short ray looks each frame for a sliding door ahead.
 */
#include "player/PlayerEscape.h"

#include <vector>

#include "core/Constants.h"
#include "core/HintDesc.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VisionCone.h"
#include "engine/ui/Text.h"
#include "player/AttackControls.h"
#include "player/CCTVLightController.h"
#include "player/DoneLaserBlinking.h"
#include "player/EscapePartner.h"
#include "player/HealthController.h"
#include "player/HintTrail.h"
#include "player/LevelGuards.h"
#include "player/doorslidingscript.h"
#include "player/enableColliders.h"

namespace hg {

namespace {

using Mode = Constants::GAME_MODE;

// Near-alike tags mean different objects: LaserFence is a fence the inmate walks into,
// LaserFenceParent the object hidden when he takes the card; CCTVLight is a camera's cone,
// cctvcameras the object whose controller turns the lights off.
const std::string laser_card_tag = "LaserCard";
const std::string hint_tag = "Hint";
const std::string computer_room_tag = "ComputerRoom";
const std::string initial_checkpoint_tag = "initialCheckPoint";
const std::string camera_cone_tag = "CCTVLight";
const std::string laser_fence_tag = "LaserFence";
const std::string key_tag = "Key";
const std::string time_bomb_tag = "TimeBomb";
const std::string gas_cylinder_tag = "GasCylinder";
const std::string fences_tag = "LaserFenceParent";
const std::string cameras_tag = "cctvcameras";
const std::string locked_door_tag = "LockedDoor";
const std::string sliding_door_tag = "SlidingDoor";
const std::string camera_tutorial_tag = "CameraTutorial";

// These texts carry their own line breaks and reach the panel as they stand, while hint texts are
// fitted through ResolveTextSize first.
const std::string card_text = "Great! You have found the Laser Card.";
const std::string computer_text =
    "Great! You have found the Control Room path.\nFollow the arrow to reach Destination.\nDoor of freedom "
    "is  "
    "unlocked.";
const std::string weapon_text =
    "Congratulations!\n You are equiped with Weapon.\n Now, Weapon Hit would be \n more painful for your "
    "enemies.\n Beware of the Smart Cop.";
const std::string time_bomb_text =
    "Great! Now you are equiped with \n Time Bomb.Follow the arrow to reach \n at blockage and press Time "
    "Bomb "
    "\n icon.Blockage will be removed.";
const std::string cameras_text =
    "Be careful.\n There are CCTV cameras on the way.\n Avoid them to face some unexpected \n reactions from "
    "cops.";
const std::string fences_text =
    " Be careful.\n There are Laser Fences on the way.\n Cross it when it gets OFF. \n Otherwise it will "
    "kill "
    "you.";
const std::string gas_text =
    "WOW! Now you are equiped with Gas Bomb.\n Place it near to cops group and run away.\nIt would badly "
    "hurt "
    "your enemies.";

void hide_tagged(engine::Engine& engine, const std::string& tag) {
    if (auto* found = engine.find_with_tag(tag)) found->set_active(false);
}

void open_key_barrier(engine::Engine& engine) {
    if (auto* barriers = engine.find_object_of_type<enableColliders>()) barriers->open_key_barrier();
}

}  // namespace

void PlayerEscape::awake() {
    // The name must match the one pause_after schedules and ResumeGame cancels, and the step has
    // to be registered before the first message asks for a pause.
    register_step("PauseGame", [] { Methods::pauseGame(); });
}

void PlayerEscape::start() {
    // reach_initial_checkpoint reads this flag to choose its introduction. On levels other than 4
    // it keeps the value it already had.
    if (Constants::Selected_Level == weapon_level) Constants::WeaponEquippedLevel = true;
    if (Constants::NoOfTimeBombs == 0) Constants::IsBombEquipped = false;
}

void PlayerEscape::update() { probe_for_sliding_door(); }

// The first matching tag wins, so at most one handler runs for an entry, and a volume with none of
// these tags is ignored.
void PlayerEscape::on_trigger_enter(engine::Collider& other) {
    engine::SceneObject& entered = other.object();
    if (entered.compare_tag(laser_card_tag))
        take_laser_card(entered);
    else if (entered.compare_tag(Constants::BRASK_TAG_ESCAPE_CHECKPOINT))
        reach_escape_point(entered);
    else if (entered.compare_tag(hint_tag))
        read_hint(entered);
    else if (entered.compare_tag(computer_room_tag))
        enter_computer_room(entered);
    else if (entered.compare_tag(initial_checkpoint_tag))
        reach_initial_checkpoint(entered);
    else if (entered.compare_tag(camera_cone_tag))
        caught_by_camera(entered);
    else if (entered.compare_tag(laser_fence_tag))
        walk_into_fence(entered);
    else if (entered.compare_tag(key_tag))
        take_key(entered);
    else if (entered.compare_tag(time_bomb_tag))
        take_time_bomb(entered);
    else if (entered.compare_tag(gas_cylinder_tag))
        take_gas_cylinder(entered);
}

void PlayerEscape::on_trigger_exit(engine::Collider& other) {
    engine::SceneObject& left = other.object();
    if (left.compare_tag(laser_fence_tag)) {
        // Brings back the beam that walk_into_fence switched off for a card holder.
        if (auto* beam = left.get_component<DoneLaserBlinking>()) {
            beam->set_enabled(true);
            beam->show_beam();
        }
    } else if (left.compare_tag(hint_tag)) {
        show(HintIcon, false);
    }
}

void PlayerEscape::take_laser_card(engine::SceneObject& card) {
    card.set_active(false);
    // From here on walk_into_fence lets the inmate through a fence instead of hurting him.
    Constants::CardEquiped = true;
    glow(HolyEffectLaser, card, card_glow_rise);
    hide_tagged(engine(), fences_tag);
    show(CardIcon, true);
    show_message(card_text);
}

void PlayerEscape::reach_escape_point(engine::SceneObject& point) {
    // Only the first entry counts. The flag is cleared even when no partner is set, so the warning
    // below is not repeated on later entries.
    if (!firsttime) return;
    if (auto* look = point.get_component<engine::MeshRenderer>()) look->set_enabled(false);
    firsttime = false;
    if (auto* partner = wife.get())
        partner->reachSafeArea();
    else
        engine::log::warn("the inmate reached the escape point but no partner is there to lead to safety");
}

void PlayerEscape::read_hint(engine::SceneObject& spot) {
    HintTrail* trail = CurrentHint.get();
    // The hint is found by the identity of its spot object. With 3 hints and no match, index runs
    // 0, 1, 2 and stops at 3, which equals hint_count, and the method leaves before it touches a
    // counter, the panel or the pause.
    int index = 0;
    while (trail && index < trail->hint_count() && trail->hint_spot(index) != &spot) ++index;
    if (!trail || index >= trail->hint_count()) {
        engine::log::warn("the hint spot {} is on no hint trail", spot.name());
        return;
    }
    const HintDesc& hint = trail->hint(index);
    ++Constants::NumberOfHints;
    Constants::ColorChangedVariable = true;
    play(CollectSound);
    show_message(Constants::ResolveTextSize(hint.desc, hint_line_length));
    ShoutIconHint = hint.ShoutIconHint;
    trail->take_hint(index);
    pause_after(short_pause_delay);
    spot.set_active(false);
    // A shout-icon hint leaves the trail's number alone; another hint moves it on by one, say from
    // 2 to 3.
    if (!hint.ShoutIconHint) ++trail->currentHintnumber;
    // Kept until ResumeGame, so the camera lesson starts once the panel is closed.
    CameraTutorial = hint.CameraTutorialHint;
}

// Outside the escape mode, and on an escape level with a code, the room's keypad asks for it;
// an escape level's room without one works at once, the first time.
void PlayerEscape::enter_computer_room(engine::SceneObject& room) {
    const bool escape = Constants::SelectedGameMode == Mode::ESCAPE;
    // computer_room_unlocked clears the flag, so a used room stays quiet in escape mode. Until
    // then a room with a code asks again at each entry.
    if (escape && !ComputerFirstTime) return;
    play(ComputerOffSound);
    glow(HolyEffectComp, room, glow_rise);
    if (escape && Constants::Password.empty()) {
        computer_room_unlocked();
        return;
    }
    show(PasswordPanel, true);
    lock_attack_controls(firingTutorial, true);
}

void PlayerEscape::computer_room_unlocked() {
    // Only the message and its pause are limited to the first time; the flags, the camera lights
    // and the door below are handled on each call.
    if (PreferenceManager::getFirstTimeComputer() == 0) {
        show_message(computer_text);
        pause_after(short_pause_delay);
        PreferenceManager::SetFirstTimeComputer();
    }
    ComputerFirstTime = false;
    Constants::ComputerRoomReached = true;
    if (auto* cameras = engine().find_with_tag(cameras_tag))
        if (auto* lights = cameras->get_component<CCTVLightController>()) lights->TurnOfLights();
    hide_tagged(engine(), locked_door_tag);
}

void PlayerEscape::reach_initial_checkpoint(engine::SceneObject& point) {
    point.set_active(false);
    // The camera and fence introductions hand nothing over, so they get no glow.
    if (!Constants::CCTVFirstLevel && !Constants::FirstLaserLevel) glow(HolyEffectKey, point, glow_rise);
    Constants::initalReached = true;
    play(CollectSound);
    // The order is a priority: if both the weapon and the time bomb flags are set, only
    // equip_weapon runs. With none of the flags set, the point gives a key.
    if (Constants::WeaponEquippedLevel)
        equip_weapon();
    else if (Constants::isGernadeLevel)
        equip_time_bomb();
    else if (Constants::CCTVFirstLevel)
        warn_of_cameras();
    else if (Constants::FirstLaserLevel)
        warn_of_fences();
    else if (Constants::isGasCylinderLevel)
        equip_gas();
    else
        equip_key();
}

void PlayerEscape::equip_weapon() {
    if (PreferenceManager::getWeaponEquipped() != 0) return;
    show_message(weapon_text);
    PreferenceManager::SetWeaponEquipped();
    pause_after(short_pause_delay);
}

void PlayerEscape::equip_time_bomb() {
    if (PreferenceManager::getFirsTimeBomb() == 0) {
        show_message(time_bomb_text);
        pause_after(long_pause_delay);
        PreferenceManager::SetFirsTimeBomb();
    }
    // Outside the one-time check, so a player who has already read the message still gets the
    // icon.
    show(Gernadeicon, true);
}

void PlayerEscape::warn_of_cameras() {
    if (PreferenceManager::getCCTVFirstLevel() != 0) return;
    show_message(cameras_text);
    pause_after(long_pause_delay);
    PreferenceManager::SetCCTVFirstLevel();
}

void PlayerEscape::warn_of_fences() {
    if (PreferenceManager::getFirstLaserLevel() != 0) return;
    show_message(fences_text);
    pause_after(long_pause_delay);
    PreferenceManager::SetFirstLaserLevel();
}

void PlayerEscape::equip_gas() {
    if (PreferenceManager::getFirstTimeGas() == 0) {
        show_message(gas_text);
        pause_after(long_pause_delay);
        PreferenceManager::SetFirstTimeGas();
    }
    show(GasCylinderIcon, true);
    // Like the icon, the threshold is set on each visit, whether or not the message was shown.
    if (auto* guards = level_guards(engine())) guards->set_run_threshold(gassed_run_threshold);
}

void PlayerEscape::equip_key() {
    if (PreferenceManager::getFirstTimeKey() == 0) PreferenceManager::SetFirstTimeKey();
    open_key_barrier(engine());
    // Only an empty count is raised: 0 becomes 1, but 3 stays 3. take_key, in contrast, adds one
    // each time.
    if (Constants::NoOfKeys == 0) Constants::NoOfKeys = 1;
    show(keyicon, true);
    Constants::IsKeyEquipped = true;
}

void PlayerEscape::caught_by_camera(engine::SceneObject& cone) {
    set_cone_colour(cone, RedColour);
    // The count goes up first and the routine keeps its own number. Entries at 0 s and 5 s get 1
    // and 2: the first routine wakes at 7 s, finds 2 and leaves the cone red; the second wakes at
    // 12 s and restores the colour.
    start_routine(cool_cone(engine::Ref<engine::SceneObject>{&cone}, ++cone_entries_[&cone]));
    raise_alarm();
    if (auto* guards = level_guards(engine())) {
        guards->set_run_threshold(alarmed_run_threshold);
        guards->chase_inmate();
    }
    set_guard_weapon_damage(engine(), alarmed_hit_damage);
}

void PlayerEscape::set_cone_colour(engine::SceneObject& cone, const glm::vec4& colour) {
    if (auto* light = cone.get_component<engine::VisionCone>()) light->color = colour;
    if (auto* look = cone.get_component<engine::MeshRenderer>()) look->color = colour;
}

// A cone stays red for 7 s after the last time the inmate walked into it.
engine::Routine PlayerEscape::cool_cone(engine::Ref<engine::SceneObject> cone, int entry) {
    co_await engine::wait_seconds(alarm_seconds);
    // A Ref is carried across the wait and checked again here, because the cone may be gone by the
    // time the routine resumes.
    auto* light = cone.get();
    if (light && cone_entries_[light] == entry) set_cone_colour(*light, defaultColour);
}

void PlayerEscape::walk_into_fence(engine::SceneObject& fence) {
    raise_alarm();
    // The alarm has already sounded, card or no card. A card holder turns the beam off until
    // on_trigger_exit, and the return spares him the damage even if the fence has no blinking
    // component.
    if (Constants::CardEquiped) {
        if (auto* beam = fence.get_component<DoneLaserBlinking>()) {
            beam->set_enabled(false);
            beam->hide_beam();
        }
        return;
    }
    if (auto* health = object().get_component<HealthController>()) health->getHitWithDamage(fence_damage, 0);
}

void PlayerEscape::take_key(engine::SceneObject& key) {
    play(CollectSound);
    ++Constants::NoOfKeys;
    show(keyicon, true);
    Constants::IsKeyEquipped = true;
    key.set_active(false);
    // The key was switched off, not destroyed, so its position can still place the glow.
    glow(HolyEffectKey, key, glow_rise);
}

void PlayerEscape::take_time_bomb(engine::SceneObject& bomb) {
    play(CollectSound);
    ++Constants::NoOfTimeBombs;
    show(Gernadeicon, true);
    Constants::IsBombEquipped = true;
    bomb.set_active(false);
    glow(HolyEffectBomb, bomb, glow_rise);
}

void PlayerEscape::take_gas_cylinder(engine::SceneObject& cylinder) {
    play(CollectSound);
    show(GasCylinderIcon, true);
    ++Constants::NoOfGasCylinders;
    glow(HolyEffectCylinder, cylinder, glow_rise);
    cylinder.set_active(false);
}

void PlayerEscape::show_message(const std::string& text) {
    if (auto* body = EquipedText.get()) body->text = text;
    show(EquipPanel, true);
}

// The game runs on for the delay, so the panel is already up when the pause arrives.
void PlayerEscape::pause_after(double delay) { schedule("PauseGame", delay); }

// A panel closed before its pause came must not stop the game behind nothing.
void PlayerEscape::ResumeGame() {
    cancel_scheduled("PauseGame");
    // The shout icon and camera lesson flags each serve one closing. Clearing them keeps a later
    // message that is not a hint from bringing either back.
    if (ShoutIconHint) show(ShoutIcon, true);
    Methods::resumeGame();
    show(EquipPanel, false);
    ShoutIconHint = false;
    if (CameraTutorial) {
        enable_camera_tutorial();
        CameraTutorial = false;
    }
}

// The camera lesson waits, switched off, on its tagged object.
void PlayerEscape::enable_camera_tutorial() {
    auto* lesson = engine().find_with_tag(camera_tutorial_tag);
    if (!lesson) {
        engine::log::info("a camera hint was read but the level has no camera lesson");
        return;
    }
    for (const auto& component : lesson->components()) component->set_enabled(true);
}

void PlayerEscape::play(const engine::Ref<engine::AudioSource>& sound) { Methods::playSound(sound.get()); }

void PlayerEscape::glow(const engine::Template* effect, const engine::SceneObject& at, float rise) {
    if (!effect) return;
    // The rise is added to the object's height: something at height 2 with a rise of 0.5 glows at
    // 2.5.
    auto& made = engine().instantiate(*effect, at.transform().position() + glm::vec3{0.0f, rise, 0.0f});
    obj.reset(&made);
    engine().destroy_after(made, glow_lifetime);
}

void PlayerEscape::raise_alarm() {
    // alarmSound2 is asked for at every raise, alarmSound only when its 7 s have run out: raises
    // at 0, 3 and 8 s play alarmSound2 three times and alarmSound at 0 and 8 s.
    play(alarmSound2);
    if (!isAlarmSoundPlaying) start_routine(alarm());
}

engine::Routine PlayerEscape::alarm() {
    play(alarmSound);
    isAlarmSoundPlaying = true;
    co_await engine::wait_seconds(alarm_seconds);
    isAlarmSoundPlaying = false;
}

// The probe starts at the inmate's waist and sees past his own body and weapons.
void PlayerEscape::probe_for_sliding_door() {
    // The ray is the dearer test, and riot prisons have no sliding doors.
    if (!engine().find_with_tag(sliding_door_tag)) return;
    const glm::vec3 from = transform().position() + glm::vec3{0.0f, sliding_probe_height, 0.0f};
    // The first hit outside the inmate's own hierarchy ends the loop, door or not, so the order of
    // the hits matters: taken nearest first, a wall standing before a door keeps that door shut.
    for (const engine::RaycastHit& hit :
         engine().physics().raycast_all(from, transform().forward(), sliding_probe_reach, false)) {
        engine::SceneObject& struck = hit.object();
        if (&struck.root() == &object().root()) continue;
        if (struck.compare_tag(sliding_door_tag))
            if (auto* door = struck.get_component<doorslidingscript>()) door->slide_open();
        return;
    }
}

}  // namespace hg
