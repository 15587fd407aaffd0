#include "content/scenes/GameplayScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/scenes/Lessons.h"
#include "content/scenes/Prison.h"
#include "content/scenes/SceneServices.h"
#include "content/templates/Bystanders.h"
#include "content/templates/EscapeEffects.h"
#include "content/templates/Guards.h"
#include "content/templates/Inmate.h"
#include "content/templates/LevelObjects.h"
#include "content/templates/Pickups.h"
#include "content/templates/Projectiles.h"
#include "content/ui/EscapeHud.h"
#include "content/ui/GameplayHud.h"
#include "content/ui/LessonHud.h"
#include "core/PoolHandler.h"
#include "core/SoundManager.h"
#include "enemies/AIController.h"
#include "enemies/EnemySpawnManager.h"
#include "enemies/InmateController.h"
#include "enemies/Inmates.h"
#include "enemies/KillBonusManager.h"
#include "enemies/PoliceManRun.h"
#include "engine/AudioSource.h"
#include "engine/Scenes.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text3D.h"
#include "hud/HintsSerialActivation.h"
#include "hud/HudScript.h"
#include "player/CameraFollow.h"
#include "player/CameraShake.h"
#include "player/CheckPointGuns.h"
#include "player/Controller3DExample.h"
#include "player/DoorOpen.h"
#include "player/DoorToCome.h"
#include "player/EnableCellCollider.h"
#include "player/EnableCollider.h"
#include "player/EnableDoorCollider.h"
#include "player/EnableEnvironment.h"
#include "player/ForceFailure.h"
#include "player/GunCollider.h"
#include "player/HealthController.h"
#include "player/NewGuidingArrow.h"
#include "player/PlayerEscape.h"
#include "player/PlayerScript.h"
#include "player/Radar.h"
#include "player/WeaponCollisionCheck.h"
#include "player/doorslidingscript.h"
#include "player/enableColliders.h"
#include "player/level7EscapePoint.h"
#include "player/passwordpanel.h"
#include "player/riotModeWeaponHiding.h"
#include "tutorials/FiringTutorialIntroduction.h"

namespace hg::content {

namespace {

// The police men of the riot block: baton guards waiting in the guard room, tougher than the
// first levels' guards, who chase the inmate anywhere in the block once they set off.
constexpr std::size_t police_prefab = 1;
constexpr float police_health = 20.0f;
constexpr float police_chase_range = 60.0f;
const glm::vec3 police_spacing{1.2f, 0.0f, 0.0f};
// The office prison's per-level pieces: the first levels' barriers across the halls south of
// the central door, the swinging door of the break room, the sliding doors of the computer room
// and the lobby, and cell 2's bars; the riot yard's gun of the firing lesson.
const glm::vec3 west_hall_barrier{-4.0f, 0.0f, -9.0f};
const glm::vec3 east_hall_barrier{4.0f, 0.0f, -9.0f};
const glm::vec3 hall_barrier_size{8.0f, 2.4f, 0.3f};
const glm::vec3 forced_failure_at{4.0f, 0.0f, -7.5f};
const glm::vec3 forced_failure_size{8.0f, 2.0f, 2.0f};
const glm::vec4 barrier_color{0.95f, 0.75f, 0.1f, 0.85f};
const glm::vec3 break_room_hinge{8.0f, 0.0f, -1.0f};
const glm::vec3 door_leaf{0.12f, 2.4f, 2.0f};
const glm::vec4 swing_door_color{0.45f, 0.3f, 0.18f, 1.0f};
const glm::vec3 sliding_doors[] = {{8.0f, 0.0f, -11.0f}, {8.0f, 0.0f, 9.0f}};
const glm::vec3 sliding_leaf{0.15f, 2.0f, 2.0f};
const glm::vec4 sliding_door_color{0.55f, 0.62f, 0.7f, 1.0f};
const glm::vec3 cell_two_bars{-11.0f, 0.0f, -14.0f};
const glm::vec3 exit_sign_at{19.7f, 2.4f, 13.0f};
constexpr int swinging_door_level = 3;
constexpr int cell_two_level = 2;
constexpr int gun_level = 7;
const glm::vec3 riot_gun_at{3.0f, 0.0f, -13.0f};

// The objects of a gameplay scene that the level's pieces are wired to.
struct GameplayParts {
    engine::SceneObject* inmate = nullptr;
    EnemySpawnManager* spawner = nullptr;
    KillBonusManager* kill_bonuses = nullptr;
    HudScript* hud = nullptr;
};

void add_camera_rig(engine::Engine& engine, engine::SceneObject& inmate) {
    auto& holder = engine.create_object(Constants::TAGS::T_CAMERA_HOLDER);
    holder.set_tag(Constants::TAGS::T_CAMERA_HOLDER);
    auto& view = engine.create_object("MainCamera", &holder);
    view.set_tag("MainCamera");
    view.add_component<engine::Camera>().keep_in_view.reset(&inmate);
    view.add_component<CameraFollow>().target.reset(&inmate);
    holder.add_component<CameraShake>();
}

engine::AudioSource* sound_source(engine::Engine& engine, engine::SceneObject& container,
                                  const std::string& clip, float length) {
    auto& holder = engine.create_object(clip, &container);
    auto& source = holder.add_component<engine::AudioSource>();
    source.clip = {clip, length};
    return &source;
}

// The sound manager lives for the whole process once made, so a replayed level keeps the first.
void add_sound_container(engine::Engine& engine) {
    if (engine.find_object_of_type<SoundManager>(true)) return;
    auto& container = engine.create_object("SoundContainer");
    container.set_tag("SoundContainer");
    auto& sounds = container.add_component<SoundManager>();
    sounds.StabbingSound = sound_source(engine, container, "StabbingSound", 0.6f);
    sounds.HitEffect = sound_source(engine, container, "HitEffect", 0.3f);
    sounds.TickTickSound = sound_source(engine, container, "TickTickSound", 0.5f);
    sounds.BodayFallingSound = sound_source(engine, container, "BodayFallingSound", 0.8f);
    sounds.NeckBreakingSound = sound_source(engine, container, "NeckBreakingSound", 0.5f);
    sounds.ButtonPressedSound = sound_source(engine, container, "ButtonPressedSound", 0.2f);
    sounds.RevivePlayerSound = sound_source(engine, container, "RevivePlayerSound", 1.0f);
    sounds.UnlockSurvivalSound = sound_source(engine, container, "UnlockSurvivalSound", 1.5f);
    sounds.DoorOpenSound = sound_source(engine, container, "DoorOpenSound", 1.0f);
    sounds.FireWork = sound_source(engine, container, "FireWork", 4.0f);
}

template <class T>
T& tagged_component(engine::Engine& engine, const std::string& tag) {
    auto& holder = engine.create_object(tag);
    holder.set_tag(tag);
    return holder.add_component<T>();
}

// The level's pieces meet here: guards for the spawner, drops for the kill-bonus manager, the
// level objects and the HUD's view of the player.
void wire_level_pieces(engine::Engine& engine, const GameplayParts& parts) {
    EnemySpawnManager& spawner = *parts.spawner;
    spawner.playerObject.reset(parts.inmate);
    spawner.enemyPrefabs = guard_templates();
    spawner.enemyPrefabs_RiotMode = riot_guard_templates();
    spawner.RevivePos = &revive_point_template();
    spawner.HUDscript.reset(parts.hud);
    add_level_objects(engine, spawner);

    parts.kill_bonuses->hud.reset(parts.hud);
    add_kill_bonus_templates(*parts.kill_bonuses);

    parts.hud->spawnManager.reset(&spawner);
    parts.hud->player.reset(parts.inmate);
    parts.hud->guidingArrow = spawner.guidingArrow;
}

// The inmate's controller and the sneak kill's stand-in show and hide the HUD's pieces, and swap
// the scene's camera for the kill's close one.
void wire_inmate_to_hud(engine::Engine& engine, const GameplayParts& parts) {
    connect_inmate_to_hud(parts.hud->object(), *parts.inmate);
    hand_sneak_kill_the_scene(*parts.inmate, engine.find_with_tag("MainCamera"), parts.hud->hudItems.get());
}

// A riot cell's sliding door, pushed open against the bars beside the opening. The prisoner
// inside locks it there when the block wakes him.
engine::SceneObject& open_cell_door(engine::Engine& engine, const PrisonRoom& cell) {
    constexpr glm::vec3 leaf{0.12f, 2.4f, 1.4f};
    const float bars_x = cell.spot.x < 0.0f ? -14.15f : 14.15f;
    auto& door = engine.create_object("CellDoor");
    door.transform().set_position({bars_x, leaf.y / 2.0f, cell.spot.z + 1.75f});
    door.add_component<engine::BoxCollider>().size = leaf;
    door.add_component<engine::Rigidbody>().mass = 40.0f;
    auto& look = door.add_component<engine::MeshRenderer>();
    look.size = leaf;
    look.color = {0.3f, 0.32f, 0.36f, 1.0f};
    return door;
}

// One idle prisoner at the back of each riot cell; the block wakes some of them.
void add_cell_prisoners(engine::Engine& engine) {
    auto& block = engine.create_object("CellBlock");
    auto& prisoners = block.add_component<InmateController>();
    for (const PrisonRoom& room : riot_prison_rooms()) {
        if (!room.name.starts_with("cell")) continue;
        const float toward_back_wall = room.spot.x < 0.0f ? -1.5f : 1.5f;
        auto& prisoner =
            engine.instantiate(prisoner_template(), room.spot + glm::vec3{toward_back_wall, 0.0f, 0.0f});
        prisoner.transform().look_at(room.spot + glm::vec3{-toward_back_wall, 0.0f, 0.0f});
        prisoner.get_component<Inmates>()->door.reset(&open_cell_door(engine, room));
        prisoners.prisoners.emplace_back(&prisoner);
    }
}

// The effects shared through pools: fire, blood splats and bullet cases.
void add_effect_pools(engine::Engine& engine) {
    auto& pools = engine.create_object("PoolHandler").add_component<PoolHandler>();
    pools.fireEffectPrefab = &fire_effect_template();
    pools.bslpatPrefab = &blood_splat_template();
    pools.bulletPrefab = &pooled_shell_template();
}

// The HUD's own sounds: the jingles of a won and a lost level and of a level-up, and the
// partner's call to follow.
void add_hud_sounds(engine::Engine& engine, HudScript& hud) {
    auto& holder = engine.create_object("HudSounds");
    hud.playerWin.reset(sound_source(engine, holder, "PlayerWinJingle", 3.0f));
    hud.playerLoose.reset(sound_source(engine, holder, "PlayerLooseJingle", 3.0f));
    hud.levelUpSound.reset(sound_source(engine, holder, "LevelUpJingle", 2.0f));
    hud.FollowMe.reset(sound_source(engine, holder, "FollowMeVoice", 1.5f));
}

// The inmate's player script with the radar, which shows with the in-play controls.
void add_player_script(engine::Engine& engine, const GameplayParts& parts) {
    auto& player = parts.inmate->add_component<PlayerScript>();
    player.hudScript.reset(parts.hud);
    player.HUDItems = parts.hud->hudItems;
    player.GameItems = parts.hud->gameItems;
    auto& radar = engine.create_object("Radar", parts.hud->hudItems.get()).add_component<Radar>();
    radar.player.reset(parts.inmate);
    player.radar.reset(&radar);
}

const PrisonRoom& riot_room(const std::string& name) {
    const auto& rooms = riot_prison_rooms();
    return *std::find_if(rooms.begin(), rooms.end(),
                         [&](const PrisonRoom& room) { return room.name == name; });
}

// They stand still until their timer switches on their agents and brains, and like the level's
// own guards they leave the inmate alone until the mission starts.
void add_police_squad(engine::Engine& engine, EnemySpawnManager& spawner) {
    auto& squad = engine.create_object("PoliceManRun").add_component<PoliceManRun>();
    const glm::vec3 post = riot_room("guard room").spot;
    for (float side : {-0.5f, 0.5f}) {
        auto& man = engine.instantiate(*riot_guard_templates()[police_prefab], post + side * police_spacing);
        man.set_name("PoliceMan");
        auto& brain = *man.get_component<AIController>();
        brain.isNeedToChase = true;
        brain.runThreshold = police_chase_range;
        brain.set_enabled(false);
        man.get_component<engine::NavMeshAgent>()->set_enabled(false);
        man.get_component<HealthController>()->health = police_health;
        spawner.enemyObjects.emplace_back(&man);
        squad.PoliceMen.emplace_back(&man);
    }
}

// The riot inmate's bat (the first store weapon) stays hidden until he first picks it up;
// weapons bought in the store are in his hand from the start.
void hide_the_bat_until_found(engine::SceneObject& inmate) {
    const auto& weapons = inmate.get_component<Controller3DExample>()->weapons;
    if (weapons.empty()) return;
    if (auto* bat = weapons.front()->object().find_child("BatModel"))
        bat->add_component<riotModeWeaponHiding>();
}

// The inmate's reactions to the escape objects, with their sounds and glows, and the HUD's
// escape pieces handed to them.
void add_escape_reactions(engine::Engine& engine, const GameplayParts& parts) {
    auto& escape = parts.inmate->add_component<PlayerEscape>();
    auto& sounds = engine.create_object("EscapeSounds", parts.inmate);
    escape.CollectSound.reset(sound_source(engine, sounds, "ItemCollectSound", 0.4f));
    escape.alarmSound.reset(sound_source(engine, sounds, "AlarmSiren", 7.0f));
    escape.alarmSound2.reset(sound_source(engine, sounds, "AlarmBeep", 0.5f));
    escape.ComputerOffSound.reset(sound_source(engine, sounds, "ComputerOff", 1.0f));
    escape.HolyEffectComp = &glow_template(Glow::Computer);
    escape.HolyEffectKey = &glow_template(Glow::Key);
    escape.HolyEffectCylinder = &glow_template(Glow::Cylinder);
    escape.HolyEffectBomb = &glow_template(Glow::Bomb);
    escape.HolyEffectLaser = &glow_template(Glow::Laser);
    escape.defaultColour = camera_cone_colour;
    escape.RedColour = camera_alarm_colour;
    connect_escape_hud(parts.hud->object(), *parts.inmate, *parts.spawner);
}

// The gun pickup, the inmate's escape reactions and the keypad lock and free the controls through
// the lessons' lock.
void lock_controls_through_lessons(engine::Engine& engine, const GameplayParts& parts) {
    auto* lock = engine.find_object_of_type<FiringTutorialIntroduction>();
    if (!lock) return;
    engine::Ref<engine::SceneObject> holder{&lock->object()};
    if (auto* escape = parts.inmate->get_component<PlayerEscape>()) escape->firingTutorial = holder;
    if (auto* keypad = engine.find_object_of_type<passwordpanel>(true)) keypad->firingTutorial = holder;
    if (auto* gun = engine.find_object_of_type<GunCollider>(true)) {
        gun->firingTutorial = holder;
        gun->firingMsg = parts.hud->object().find_child(lesson_hud::firing_message);
    }
}

// The inmate takes the hints of the level's trail in its order, and the arrow leads along it.
void follow_hint_trail(engine::Engine& engine, const GameplayParts& parts) {
    auto* trail = engine.find_object_of_type<HintsSerialActivation>();
    if (!trail) return;
    if (auto* escape = parts.inmate->get_component<PlayerEscape>()) escape->CurrentHint = trail;
    if (auto* arrow = parts.spawner->guidingArrow.get())
        if (auto* by_hints = arrow->get_component<NewGuidingArrow>()) by_hints->HintsPos = trail;
}

engine::SceneObject& block(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                           const glm::vec3& at, const glm::vec3& size, const glm::vec4& color) {
    auto& made = engine.create_object(name, &parent);
    made.transform().set_position(at);
    auto& box = made.add_component<engine::BoxCollider>();
    box.size = size;
    box.center = {0.0f, size.y / 2.0f, 0.0f};
    auto& look = made.add_component<engine::MeshRenderer>();
    look.size = size;
    look.offset = box.center;
    look.color = color;
    return made;
}

engine::SceneObject& hidden(engine::SceneObject& made) {
    made.set_active(false);
    return made;
}

// The first levels' barriers stand hidden until their level shows them, so the navigation bake
// never sees them.
void add_hall_barriers(engine::Engine& engine, engine::SceneObject& switches) {
    auto& barriers = engine.create_object("FirstLevelBarriers", &switches).add_component<enableColliders>();
    barriers.enableLevels = {1, 2, 4};
    barriers.collider1 = &hidden(
        block(engine, switches, "Level1Barrier", west_hall_barrier, hall_barrier_size, barrier_color));
    barriers.collider2 = &hidden(
        block(engine, switches, "Level4Barrier", west_hall_barrier, hall_barrier_size, barrier_color));
    barriers.collider3 = &hidden(
        block(engine, switches, "Level2Barrier", west_hall_barrier, hall_barrier_size, barrier_color));
    auto& level_three = engine.create_object("Level3Barrier", &switches).add_component<EnableCollider>();
    level_three.ColliderObj = &hidden(
        block(engine, switches, "Level3BarrierWall", east_hall_barrier, hall_barrier_size, barrier_color));
    auto& trap = engine.create_object("ForcedFailure", &switches);
    trap.transform().set_position(forced_failure_at);
    auto& volume = trap.add_component<engine::BoxCollider>();
    volume.is_trigger = true;
    volume.size = forced_failure_size;
    volume.center = {0.0f, forced_failure_size.y / 2.0f, 0.0f};
    trap.add_component<ForceFailure>();
}

// The break room's door swings open in its levels once a key has opened a door; elsewhere it
// stands open against the wall. Its leaf is a kinematic body, out of the navigation bake.
void add_swinging_door(engine::Engine& engine, engine::SceneObject& switches) {
    auto& normal = engine.create_object("BreakRoomDoor", &switches);
    normal.transform().set_position(break_room_hinge);
    normal.transform().set_euler_angles({0.0f, 90.0f, 0.0f});
    auto& open_leaf = normal.add_component<engine::MeshRenderer>();
    open_leaf.size = door_leaf;
    open_leaf.offset = {0.0f, door_leaf.y / 2.0f, door_leaf.z / 2.0f};
    open_leaf.color = swing_door_color;
    auto& hinge = engine.create_object("BreakRoomSwingDoor", &switches);
    hinge.transform().set_position(break_room_hinge);
    hinge.add_component<engine::Rigidbody>().is_kinematic = true;
    auto& leaf = hinge.add_component<engine::BoxCollider>();
    leaf.size = door_leaf;
    leaf.center = {0.0f, door_leaf.y / 2.0f, door_leaf.z / 2.0f};
    leaf.set_enabled(false);
    auto& reach = hinge.add_component<engine::BoxCollider>();
    reach.is_trigger = true;
    reach.size = {door_leaf.x + 2.4f, door_leaf.y, door_leaf.z};
    reach.center = leaf.center;
    auto& look = hinge.add_component<engine::MeshRenderer>();
    look.size = door_leaf;
    look.offset = leaf.center;
    look.color = swing_door_color;
    auto& doorway = hinge.add_component<EnableDoorCollider>();
    doorway.levelToCome = swinging_door_level;
    doorway.col.reset(&leaf);
    hinge.add_component<DoorOpen>().levelToCome = swinging_door_level;
    hinge.add_component<DoorToCome>().NormalDoor.reset(&normal);
}

void add_sliding_doors(engine::Engine& engine, engine::SceneObject& switches) {
    for (const glm::vec3& at : sliding_doors) {
        auto& door = engine.create_object("SlidingDoor", &switches);
        door.set_tag("SlidingDoor");
        door.transform().set_position(at + glm::vec3{0.0f, doorslidingscript::closed_height, 0.0f});
        door.add_component<engine::Rigidbody>().is_kinematic = true;
        door.add_component<engine::BoxCollider>().size = sliding_leaf;
        auto& look = door.add_component<engine::MeshRenderer>();
        look.size = sliding_leaf;
        look.color = sliding_door_color;
        door.add_component<doorslidingscript>();
    }
}

// Cell 2's bars close in the level that keeps its prisoner in; the lobby's exit sign lights up.
void add_cell_bars_and_sign(engine::Engine& engine, engine::SceneObject& switches) {
    auto& bars = block(engine, switches, "CellTwoBars", cell_two_bars, {2.0f, 2.4f, 0.12f},
                       {0.25f, 0.27f, 0.3f, 1.0f});
    // Static, so the first levels' lesson volumes across the doorway never sense it.
    bars.get_component<engine::BoxCollider>()->set_enabled(false);
    bars.add_component<EnableCellCollider>().LevelToCome = cell_two_level;
    auto& sign = engine.create_object("ExitSign", &switches);
    sign.transform().set_position(exit_sign_at);
    sign.transform().set_euler_angles({0.0f, -90.0f, 0.0f});
    auto& words = sign.add_component<engine::Text3D>();
    words.text = "EXIT";
    words.font_size = 0.8f;
    words.color = {0.3f, 1.0f, 0.4f, 1.0f};
    sign.set_active(false);
    engine.create_object("ExitSignLight", &switches).add_component<EnableEnvironment>().env.reset(&sign);
}

void add_escape_point_holder(engine::Engine& engine, engine::SceneObject& switches,
                             const GameplayParts& parts) {
    engine.create_object("Level7EscapePoint", &switches).add_component<level7EscapePoint>().EscapePoint =
        parts.spawner->escapeCheckPoint;
}

void add_office_level_switches(engine::Engine& engine, const GameplayParts& parts) {
    auto& switches = engine.create_object("LevelSwitches");
    add_hall_barriers(engine, switches);
    add_swinging_door(engine, switches);
    add_sliding_doors(engine, switches);
    add_cell_bars_and_sign(engine, switches);
    add_escape_point_holder(engine, switches, parts);
}

// The gun of the riot mode's firing lesson shows the gun the player has selected.
void add_riot_gun_pickup(engine::Engine& engine, const GameplayParts& parts) {
    auto& pickup = engine.create_object("GunPickup");
    pickup.transform().set_position(riot_gun_at);
    auto& reach = pickup.add_component<engine::SphereCollider>();
    reach.is_trigger = true;
    reach.radius = 0.8f;
    reach.center = {0.0f, 0.8f, 0.0f};
    auto& display = pickup.add_component<CheckPointGuns>();
    const std::array<engine::Ref<engine::SceneObject>*, 5> guns{&display.Gun1, &display.Gun2, &display.Gun3,
                                                                &display.Gun4, &display.Gun5};
    for (std::size_t i = 0; i < guns.size(); ++i) {
        auto& model = engine.create_object("Gun" + std::to_string(i + 1), &pickup);
        auto& look = model.add_component<engine::MeshRenderer>();
        look.size = {0.1f, 0.12f, 0.4f + 0.12f * static_cast<float>(i)};
        look.offset = {0.0f, 0.15f, 0.0f};
        look.color = {0.2f + 0.12f * static_cast<float>(i), 0.22f, 0.25f, 1.0f};
        model.set_active(false);
        guns[i]->reset(&model);
    }
    auto& gun = pickup.add_component<GunCollider>();
    gun.LevelToCome = gun_level;
    gun.HolyEffect = &glow_template(Glow::Laser);
    gun.Firingjoystick = parts.hud->fireButtons;
    gun.handAnim = parts.hud->object().find_child("HudItems/FireButtons/FiringHand");
}

GameplayParts build_gameplay(engine::Engine& engine, const glm::vec3& start) {
    GameplayParts parts;
    parts.inmate = &engine.instantiate(inmate_template(), start);
    add_camera_rig(engine, *parts.inmate);
    add_sound_container(engine);
    add_advert_entry(engine);
    add_background_music(engine);
    add_effect_pools(engine);
    add_bonus_pickup(engine, *parts.inmate);
    parts.hud = build_gameplay_hud(engine).get_component<HudScript>();
    wire_inmate_to_hud(engine, parts);
    parts.kill_bonuses = &tagged_component<KillBonusManager>(engine, "KillBonusManager");
    parts.spawner = &tagged_component<EnemySpawnManager>(engine, "SpawnManager");
    wire_level_pieces(engine, parts);
    add_hud_sounds(engine, *parts.hud);
    add_player_script(engine, parts);
    add_escape_reactions(engine, parts);
    add_hints_and_bribe(engine, *parts.hud, *parts.inmate, *parts.spawner);
    follow_hint_trail(engine, parts);
    return parts;
}

}  // namespace

const char* gameplay_scene_for(Constants::GAME_MODE mode) {
    return mode == Constants::GAME_MODE::RIOT ? riot_gameplay_scene : office_gameplay_scene;
}

void build_hint_mode_scene(engine::Engine& engine) {
    build_riot_prison(engine);
    add_cell_prisoners(engine);
    const GameplayParts parts = build_gameplay(engine, riot_prison_start);
    add_police_squad(engine, *parts.spawner);
    hide_the_bat_until_found(*parts.inmate);
    add_riot_gun_pickup(engine, parts);
    add_riot_lessons(engine, *parts.hud, *parts.inmate, *parts.spawner);
    lock_controls_through_lessons(engine, parts);
}

void build_office_environment_scene(engine::Engine& engine) {
    build_office_prison(engine);
    const GameplayParts parts = build_gameplay(engine, office_prison_start);
    add_office_level_switches(engine, parts);
    add_escape_lessons(engine, *parts.hud, *parts.spawner);
    lock_controls_through_lessons(engine, parts);
}

void register_gameplay_scenes(engine::SceneRegistry& scenes) {
    scenes.add(riot_gameplay_scene, build_hint_mode_scene);
    scenes.add(office_gameplay_scene, build_office_environment_scene);
}

}  // namespace hg::content
