#include "content/scenes/GameplayScene.h"

#include <algorithm>
#include <string>

#include "content/scenes/Lessons.h"
#include "content/scenes/Prison.h"
#include "content/scenes/SceneServices.h"
#include "content/templates/Bystanders.h"
#include "content/templates/Guards.h"
#include "content/templates/Inmate.h"
#include "content/templates/LevelObjects.h"
#include "content/templates/Pickups.h"
#include "content/templates/Projectiles.h"
#include "content/ui/GameplayHud.h"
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
#include "hud/HudScript.h"
#include "player/CameraFollow.h"
#include "player/Controller3DExample.h"
#include "player/HealthController.h"
#include "player/PlayerScript.h"
#include "player/Radar.h"
#include "player/WeaponCollisionCheck.h"
#include "player/riotModeWeaponHiding.h"

namespace hg::content {

namespace {

// The police men of the riot block: baton guards waiting in the guard room, tougher than the
// first levels' guards, who chase the inmate anywhere in the block once they set off.
constexpr std::size_t police_prefab = 1;
constexpr float police_health = 20.0f;
constexpr float police_chase_range = 60.0f;
const glm::vec3 police_spacing{1.2f, 0.0f, 0.0f};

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
    view.add_component<engine::Camera>();
    view.add_component<CameraFollow>().target.reset(&inmate);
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
    add_hints_and_bribe(engine, *parts.hud, *parts.inmate, *parts.spawner);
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
    add_riot_lessons(engine, *parts.hud, *parts.inmate, *parts.spawner);
}

void build_office_environment_scene(engine::Engine& engine) {
    build_office_prison(engine);
    const GameplayParts parts = build_gameplay(engine, office_prison_start);
    add_escape_lessons(engine, *parts.hud, *parts.spawner);
}

void register_gameplay_scenes(engine::SceneRegistry& scenes) {
    scenes.add(riot_gameplay_scene, build_hint_mode_scene);
    scenes.add(office_gameplay_scene, build_office_environment_scene);
}

}  // namespace hg::content
