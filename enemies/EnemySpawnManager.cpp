/*
 * Turns a loaded level definition into a playable scene. start picks one of two routines by game
 * mode: escape and riot levels spawn their guards at once and leave them disabled until
 * EnableEnemies, while survival starts a loop that adds guards one by one at random positions.
 * Both load def first, because the later steps read it, then set the camera and the HUD text and
 * call SetPositions, which places the scene's existing objects and hides some that the level does
 * not use. The player's navigation agent is switched on last, one physics step later.
 */
#include "enemies/EnemySpawnManager.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/HintDesc.h"
#include "core/PreferenceManager.h"
#include "enemies/AIController.h"
#include "enemies/Civilian.h"
#include "enemies/EnemyPetrol.h"
#include "enemies/KillBonusManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Text3D.h"
#include "player/CameraFollow.h"
#include "player/DoneLaserBlinking.h"
#include "player/GuidingArrow.h"
#include "player/HealthController.h"
#include "player/LevelHud.h"
#include "player/NewGuidingArrow.h"
#include "player/WeaponCollisionCheck.h"

namespace hg {

namespace {

const std::string main_camera_tag = "MainCamera";

// Entry i of a definition list is served by entry i of its pool; a short pool leaves the rest out.
template <class Slot, class Entry, class Serve>
void serve_pool(std::string_view pool_name, std::vector<Slot>& pool, const std::vector<Entry>& entries,
                Serve serve) {
    if (pool.size() < entries.size())
        engine::log::warn("the pool {} has {} entries but the level asks for {}; the rest are left out",
                          pool_name, pool.size(), entries.size());
    // Three entries for a pool of two serve slots 0 and 1 and drop the third; three entries for a
    // pool of five leave slots 3 and 4 as the scene had them.
    const std::size_t served = std::min(pool.size(), entries.size());
    for (std::size_t i = 0; i < served; ++i) serve(pool[i], entries[i]);
}

void set_shown(const engine::Ref<engine::SceneObject>& target, bool shown) {
    if (auto* found = target.get()) found->set_active(shown);
}

// Serves single objects and pool slots alike. A missing object costs a warning and nothing else,
// so the rest of the level is still placed.
void activate_at(const engine::Ref<engine::SceneObject>& target, const Marker& at) {
    auto* found = target.get();
    if (!found) {
        engine::log::warn("a level object to place at ({}, {}, {}) is missing", at.position.x, at.position.y,
                          at.position.z);
        return;
    }
    found->set_active(true);
    at.place(*found);
}

Civilian* civilian_of(const engine::Ref<engine::SceneObject>& partner) {
    auto* found = partner.get();
    return found ? found->get_component<Civilian>() : nullptr;
}

// The animator may sit on the guard's root or on a child; the root's own one wins.
engine::Animator* animator_of(engine::SceneObject& object) {
    if (auto* own = object.get_component<engine::Animator>()) return own;
    return object.get_component_in_children<engine::Animator>(true);
}

// Looks the player up afresh on every call, so the wave loop can read the health after a wait
// without relying on an earlier pointer.
HealthController* player_health(engine::Engine& engine) {
    auto* player = engine.find_with_tag(Constants::BRASK_TAG_PLAYER);
    return player ? player->get_component<HealthController>() : nullptr;
}

}  // namespace

// start, survival and OnReviveYesPressed refer to these entries by string, so a name changed here
// must change there too.
void EnemySpawnManager::awake() {
    register_routine("EscapeAndRiotLevels", [this] { return escape_and_riot_levels(); });
    register_routine("Survival", [this] { return survival(); });
    register_routine("SurvivalSpawning", [this] { return SurvivalSpawning(); });
    // A second wave loop beside a running one would double the waves and break their limit.
    register_step("ReviveYes", [this] {
        stop_routine(std::string_view{"SurvivalSpawning"});
        start_routine(std::string_view{"SurvivalSpawning"});
    });
}

void EnemySpawnManager::start() {
    // A HUD already assigned is kept; the search by tag is only the fallback.
    if (!HUDscript)
        if (auto* found = engine().find_with_tag(Constants::T_HUD))
            HUDscript.reset(found->get_component<LevelHud>());
    // Has to come before the mode test below and before any routine starts, since both the choice
    // of routine and the definition path depend on these two values.
    if (isDevMode) {
        Constants::Selected_Level = selectedLevel;
        Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
    }
    // Must precede the level routine: place_objective_chain raises flags such as isGernadeLevel
    // and never lowers them.
    reset_level_flags();
    // All four pick-ups are hidden before the routine starts, because place_objective_chain may
    // show one of them again.
    for (auto* pickup : {&Grenade, &Key, &GasCylinder, &WeaponBat}) set_shown(*pickup, false);
    if (Constants::SelectedGameMode != Constants::GAME_MODE::SURVIVAL) {
        start_routine(std::string_view{"EscapeAndRiotLevels"});
    } else {
        set_shown(wife, false);
        start_routine(std::string_view{"Survival"});
    }
}

// Wakes the guards that spawn_from_definition left disabled. Wave guards are enabled as they spawn
// and do not depend on this call.
void EnemySpawnManager::EnableEnemies() {
    for (const auto& guard : enemyObjects)
        if (guard)
            if (auto* ai = guard->get_component<AIController>()) ai->isEnabled = true;
}

// The wave loop ends once it reads a health of zero or less, so play after a revive needs a new
// loop. It starts ten seconds later and counts its spawns from 0 again.
void EnemySpawnManager::OnReviveYesPressed() { schedule("ReviveYes", revive_restart_delay); }

// Every guard of the level, the ones it made and any the scene brought along.
void EnemySpawnManager::set_run_threshold(float runThreshold) {
    for (auto* guard : engine().find_all_with_tag(Constants::BRASK_TAG_ENEMY))
        if (auto* ai = guard->get_component<AIController>()) ai->runThreshold = runThreshold;
}

// Searches by tag rather than through enemyObjects, so guards that came with the scene join in.
// The flag also stops their patrol, since EnemyPetrol::update returns early while it is set.
void EnemySpawnManager::chase_inmate() {
    for (auto* guard : engine().find_all_with_tag(Constants::BRASK_TAG_ENEMY))
        if (auto* ai = guard->get_component<AIController>()) ai->isNeedToChase = true;
}

// Callers must stop when this returns false: def is then empty, and most of the later steps
// dereference it without a check.
bool EnemySpawnManager::load_definition(Constants::GAME_MODE mode) {
    const std::string path = LevelSpawnDef::path_for(mode, Constants::Selected_Level);
    def = engine().assets().load<LevelSpawnDef>(path);
    if (!def)
        engine::log::warn("level definition {} could not be loaded from {}; the level stays empty", path,
                          engine().assets().file_of(path).string());
    return def.has_value();
}

engine::Routine EnemySpawnManager::escape_and_riot_levels() {
    const bool riot = Constants::SelectedGameMode == Constants::GAME_MODE::RIOT;
    if (!load_definition(Constants::SelectedGameMode)) co_return;
    // prefabID is an index into whichever list is passed, so the same number can mean a different
    // guard in riot mode.
    spawn_from_definition(riot ? enemyPrefabs_RiotMode : enemyPrefabs);
    if (riot) place_revive_point();
    set_camera_angle();
    hand_mission_to_hud(true);
    SetPositions();
    engine::Ref<engine::SceneObject> player = playerObject;
    // The agent goes on only after SetPositions has moved the player and a physics step has
    // passed, so it starts from the new place.
    co_await engine::next_physics_step();
    enable_agent_under(player);
}

// Unlike the other modes, this one spawns no guard per listed position; the positions become the
// places from which the waves draw. The definition must therefore be loaded before the wave loop
// starts.
engine::Routine EnemySpawnManager::survival() {
    if (!load_definition(Constants::GAME_MODE::SURVIVAL)) co_return;
    set_camera_angle();
    hand_mission_to_hud(false);
    start_routine(std::string_view{"SurvivalSpawning"});
    SetPositions();
    engine::Ref<engine::SceneObject> start_marker{engine().find_with_tag(Constants::TAG_PLAYER_POSITION)};
    co_await engine::next_physics_step();
    enable_agent_under(start_marker);
}

void EnemySpawnManager::hand_mission_to_hud(bool with_level_number) {
    // The texts are stored before the HUD is looked at, so they are kept even when there is none
    // to show them. Survival passes false and leaves LevelNoOnMission untouched.
    missionstring = def->levelDescription;
    if (with_level_number) LevelNoOnMission = def->LevelNumber;
    auto* hud = HUDscript.get();
    if (!hud) {
        engine::log::warn("no HUD to show the mission text");
        return;
    }
    hud->setMissionDetailText(missionstring);
    if (with_level_number) hud->setLevelNoOnMissionScreen(LevelNoOnMission);
}

void EnemySpawnManager::enable_agent_under(engine::Ref<engine::SceneObject> holder) {
    auto* found = holder.get();
    auto* agent = found ? found->get_component_in_children<engine::NavMeshAgent>(true) : nullptr;
    if (agent)
        agent->set_enabled(true);
    else
        engine::log::info("no navigation agent under the player to switch on");
}

void EnemySpawnManager::spawn_from_definition(std::span<const engine::Template* const> templates) {
    for (const LevelPositionData& p : def->positions) {
        engine::SceneObject* guard = spawn_guard(templates, p);
        if (!guard) continue;
        // With false as the last argument, a level that names no target tag sends these guards
        // after the player, whatever their template says.
        fit_guard(*guard, p, p.damage, false);
        if (auto* ai = guard->get_component<AIController>()) ai->isEnabled = false;
        enemyObjects.emplace_back(guard);
    }
}

engine::SceneObject* EnemySpawnManager::spawn_guard(std::span<const engine::Template* const> templates,
                                                    const LevelPositionData& p) {
    const auto index = static_cast<std::size_t>(p.prefabID);
    // The signed test is needed for a negative id, which the cast above has wrapped to a huge
    // index. With four templates, ids 0 to 3 pass if their slot is filled, while -1 and 4 are
    // skipped with a warning.
    if (p.prefabID < 0 || index >= templates.size() || !templates[index]) {
        engine::log::warn("no guard template {} for the spawn at ({}, {}, {}); skipped", p.prefabID,
                          p.marker.position.x, p.marker.position.y, p.marker.position.z);
        return nullptr;
    }
    return &engine().instantiate(*templates[index], p.marker.position, p.marker.rotation);
}

// Applies one position entry to a new guard. Every part is optional, so a guard without a weapon,
// health, AI or patrol component simply skips that step.
void EnemySpawnManager::fit_guard(engine::SceneObject& guard, const LevelPositionData& p, float damage,
                                  bool keep_template_target) {
    for (auto* weapon : guard.get_components_in_children<WeaponCollisionCheck>(true))
        weapon->hitDamage = damage;
    if (auto* health = guard.get_component<HealthController>()) {
        health->health = p.health;
        health->dropType = p.dropType;
        health->dropValue = p.dropValue;
    }
    if (auto* ai = guard.get_component<AIController>()) {
        // The level's own tag wins. Without one, wave guards keep the target of their template and
        // the others get the player.
        if (!def->Target_Tag.empty())
            ai->PrimaryTarget_Tag = def->Target_Tag;
        else if (!keep_template_target)
            ai->PrimaryTarget_Tag = Constants::BRASK_TAG_PLAYER;
        ai->runThreshold = def->runThreshold;
    }
    if (p.type == LevelPositionData::PositionType::STANDINGANGRY)
        if (auto* anim = animator_of(guard)) anim->set_bool("IsAngry", true);
    const auto& route = p.petrol_positions.PetrolPositionsList;
    // An empty route leaves the template's own points in place; a given one replaces them. It is
    // filled in right after the guard is made, while EnemyPetrol waits two seconds before its
    // first walk.
    if (auto* patrol = guard.get_component<EnemyPetrol>(); patrol && !route.empty()) {
        patrol->points.clear();
        for (const Marker& point : route) patrol->points.push_back(point.position);
    }
}

void EnemySpawnManager::place_revive_point() {
    // A level without a revive point is normal and passes silently; only a point that has no
    // template to build it from is worth a warning.
    if (!def->RevivePosition) return;
    if (!RevivePos) {
        engine::log::warn("the level has a revive point but the scene has no revive point template");
        return;
    }
    engine().instantiate(*RevivePos, def->RevivePosition->position, def->RevivePosition->rotation);
}

void EnemySpawnManager::set_camera_angle() {
    Constants::SelectedCamAngle = def->CameraAngle;
    auto* camera = engine().find_with_tag(main_camera_tag);
    auto* follow = camera ? camera->get_component<CameraFollow>() : nullptr;
    if (!follow) {
        engine::log::warn("no following camera tagged {} to turn for the level", main_camera_tag);
        return;
    }
    // A reference, so the changes below act on the camera directly. From an offset of (3, 5, 1),
    // BACKWARD gives (-3, 5, 1), LEFT_RIGHT gives (0, 5, 4) and RIGHT_LEFT gives (0, 5, -4); the
    // height is kept in each case. BACKWARD flips the current value, so applying it twice would
    // cancel out.
    glm::vec3& offset = follow->offset;
    switch (def->CameraAngle) {
        case Constants::CAMERA_ANGLE::BACKWARD:
            offset.x = -offset.x;
            break;
        case Constants::CAMERA_ANGLE::LEFT_RIGHT:
            offset = {0.0f, offset.y, side_camera_distance};
            break;
        case Constants::CAMERA_ANGLE::RIGHT_LEFT:
            offset = {0.0f, offset.y, -side_camera_distance};
            break;
        case Constants::CAMERA_ANGLE::DEFAULT:
        case Constants::CAMERA_ANGLE::FORWARD:
            break;
    }
}

engine::Routine EnemySpawnManager::SurvivalSpawning() {
    int spawned = 0;
    // Without a player yet the first due spawn looks again.
    auto* player = player_health(engine());
    float health = player ? player->health : 1.0f;
    while (health > 0.0f) {
        const int killed = Constants::lastSurvKilled;
        // The second test makes room again as guards die. With maxspawned at 15 and no kills, the
        // check passes for spawned 0 to 15, which is 16 turns; at 16 it holds until one kill
        // brings 16 - 1 back to 15.
        if ((spawned <= maxspawned || spawned - killed <= maxspawned) && survival_mode_started) {
            ++spawned;
            if (auto* current = player_health(engine())) {
                // Read again just before spawning, so a player who has died since the last turn
                // gets no further guard and the loop ends after this wait.
                health = current->health;
                if (health > 0.0f) spawn_wave_guard(spawned);
            }
        }
        // Stands outside the test so that the loop also gives up control on turns without a spawn;
        // otherwise it would spin without end while survival has not started or the limit is
        // reached.
        co_await engine::wait_seconds(wave_interval);
    }
}

void EnemySpawnManager::spawn_wave_guard(int spawned) {
    // Both cases are checked because the random draw below needs at least one position.
    if (!def || def->positions.empty()) {
        engine::log::warn("the survival level has no spawn positions");
        return;
    }
    const auto& positions = def->positions;
    const LevelPositionData& p =
        positions[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(positions.size())))];
    engine::SceneObject* guard = spawn_guard(enemyPrefabs, p);
    if (!guard) return;
    // Replaces the damage listed for the position with a cycle from 1 to 5. spawned was raised
    // before the call, so the first guard gets 1 % 5 + 1 = 2, the fourth 5, the fifth 1 and the
    // sixth 2.
    fit_guard(*guard, p, static_cast<float>(spawned % hit_damage_cycle + 1), true);
    if (auto* ai = guard->get_component<AIController>()) ai->isEnabled = true;
    auto* holder = engine().find_with_tag(Constants::Kill_BONUS_MANAGER);
    // Each wave guard is handed to the manager as it appears; without a manager it still joins the
    // level and only a warning is logged.
    if (auto* kills = holder ? holder->get_component<KillBonusManager>() : nullptr)
        kills->SurvialOnDeath(*guard);
    else
        engine::log::warn("no kill-bonus manager counts the death of {}", guard->name());
    enemyObjects.emplace_back(guard);
}

// Places everything that is not a guard. Doors, hints, cameras, fences, the player and the
// partners are handled for every mode; the objective, escape point and guide arrow follow only on
// escape levels.
void EnemySpawnManager::SetPositions() {
    if (!def) {
        engine::log::warn("no level definition to place the level objects from");
        return;
    }
    Constants::Password = def->password;
    if (auto* hud = HUDscript.get()) hud->timeToComplete = def->levelDuration;
    place_wall_texts();
    place_pooled_objects();
    place_hint_spots();
    place_cameras();
    place_laser_card_and_fences();
    // Starts out true on a level without a computer room, so that nothing is left to reach there.
    Constants::ComputerRoomReached = !def->ComputerRoomLevel;
    Constants::ComputerRoomLevel = def->ComputerRoomLevel;
    place_player();
    place_partner(wife, def->wifePosition, "wife");
    place_partner(GirlFriend, def->GirlFriendPosition, "girlfriend");
    if (!def->isEscapeLevel) {
        hide_escape_objects();
        return;
    }
    // The order decides which door the arrow keeps: place_objective_chain runs second and, when it
    // places a door of its own, overwrites the LockedDoorPosition set by place_computer_room.
    place_computer_room();
    place_objective_chain();
    place_escape_point();
    choose_guide();
}

void EnemySpawnManager::place_wall_texts() {
    serve_pool("TextMeshOnWall", TextMeshOnWall, def->TextOnWall,
               [](const engine::Ref<engine::Text3D>& slot, const LevelSpawnDef::WallText& entry) {
                   auto* text = slot.get();
                   if (!text) return;
                   text->object().set_active(true);
                   entry.marker.place(text->object());
                   text->text = entry.text;
                   text->font_size = entry.font_size;
               });
}

void EnemySpawnManager::place_pooled_objects() {
    const auto activate = [](const engine::Ref<engine::SceneObject>& slot, const Marker& at) {
        activate_at(slot, at);
    };
    // The string serves only the warning about a pool that is too short; entries and slots are
    // paired by their order in the two lists.
    serve_pool("Level1GuardDoors", Level1GuardDoors, def->GuardDoors, activate);
    serve_pool("HintLockedDoors", HintLockedDoors, def->LockedDoors, activate);
    serve_pool("HintBlockedDoors", HintBlockedDoors, def->BlockedDoors, activate);
    serve_pool("HintKeys", HintKeys, def->Keys, activate);
    serve_pool("HintTimeBombs", HintTimeBombs, def->TimeBombs, activate);
    serve_pool("HintGasCylinders", HintGasCylinders, def->Gas_Cylinders, activate);
}

// A hint spot stays hidden here; the hint sequence shows it when its turn comes.
void EnemySpawnManager::place_hint_spots() {
    serve_pool("PopUpDes", PopUpDes, def->PopUpDes,
               [](const engine::Ref<HintDesc>& slot, const LevelSpawnDef::HintSpot& entry) {
                   auto* hint = slot.get();
                   if (!hint) return;
                   hint->IsAcTive = true;
                   hint->desc = entry.desc;
                   hint->ShoutIconHint = entry.ShoutIconHint;
                   hint->CameraTutorialHint = entry.CameraTutorialHint;
                   entry.marker.place(hint->object());
               });
}

void EnemySpawnManager::place_cameras() {
    serve_pool("CCTvCamera", CCTvCamera, def->CCTVCameraPos,
               [](const engine::Ref<engine::SceneObject>& slot, const Marker& at) { activate_at(slot, at); });
}

void EnemySpawnManager::place_laser_card_and_fences() {
    if (def->CardPosition) {
        if (auto* card = LaserCARD.get()) {
            card->set_active(true);
            // Only the position is taken from the marker, so the card keeps the rotation it has in
            // the scene.
            card->transform().set_position(def->CardPosition->position);
        }
    }
    serve_pool("LaserFence", LaserFence, def->LaserFencePos,
               [this](const engine::Ref<engine::SceneObject>& slot, const LevelSpawnDef::LaserFence& entry) {
                   if (auto* fence = slot.get()) fit_fence(*fence, entry);
               });
}

// The level-3 failure rehearsal makes every fence blink fast, whatever the level says.
void EnemySpawnManager::fit_fence(engine::SceneObject& fence, const LevelSpawnDef::LaserFence& entry) const {
    if (auto* beam = fence.get_component<DoneLaserBlinking>()) {
        // Both conditions must hold. On level 3 with the setting at 1, each fence gets an onTime
        // of 3 and an offTime of 1; on any other level the same setting changes nothing and the
        // entry's times are used.
        const bool forced =
            PreferenceManager::force_fail() == 1 && Constants::Selected_Level == force_fail_level;
        beam->onTime = forced ? force_fail_on_time : entry.onTime;
        beam->offTime = forced ? force_fail_off_time : entry.offTime;
    } else {
        engine::log::warn("the laser fence {} cannot blink", fence.name());
    }
    // The times are written before this, so a fence that was hidden comes on with the level's
    // values already in place.
    fence.set_active(true);
    entry.marker.place(fence);
    glm::vec3& scale = fence.transform().local_scale;
    // The height stays as built in the scene: a scale of (1, 2, 1) with an entry of 5 and 0.5
    // becomes (5, 2, 0.5).
    scale = {entry.x_scale, scale.y, entry.z_scale};
}

void EnemySpawnManager::place_player() {
    if (auto* player = playerObject.get())
        def->playerPosition.place(*player);
    else
        engine::log::warn("no player object to place at the level start");
}

void EnemySpawnManager::place_partner(const engine::Ref<engine::SceneObject>& partner,
                                      const std::optional<Marker>& at, std::string_view name) {
    auto* found = partner.get();
    if (!found) {
        // A missing partner matters only if the level wants to place one.
        if (at) engine::log::warn("the level places the {} but the scene has none", name);
        return;
    }
    // No marker means that the partner has no part in this level, so a present one is hidden.
    if (!at) {
        found->set_active(false);
        return;
    }
    at->place(*found);
    if (auto* civilian = found->get_component<Civilian>())
        civilian->ismovingPartnerLevel = def->MovingPartnerLevel;
}

void EnemySpawnManager::hide_escape_objects() {
    for (auto* escape_object : {&escapeCheckPoint, &guidingArrow, &safeArea, &inital_checkPoint})
        set_shown(*escape_object, false);
}

void EnemySpawnManager::place_computer_room() {
    if (!def->ComputerRoomLevel) return;
    if (auto* room = ComputerRoom.get()) {
        room->set_active(true);
        room->transform().set_position(def->ComputerRoomPos.position);
    }
    // The room can do without a door; the arrow then keeps the target it had.
    if (!def->lockedDoor) return;
    activate_at(LockedDoor, *def->lockedDoor);
    if (auto* arrow = guide<GuidingArrow>()) arrow->LockedDoorPosition = LockedDoor;
}

// The objective pick-up lies on the first objective point; the arrow leads to the door it opens.
void EnemySpawnManager::place_objective_chain() {
    // Without a first objective the goal counts as reached from the start, and no pick-up or door
    // is set up here.
    if (!def->initaL_check_point) {
        set_shown(inital_checkPoint, false);
        Constants::initalReached = true;
        return;
    }
    if (auto* point = inital_checkPoint.get()) def->initaL_check_pos.place(*point);
    Constants::initalReached = false;
    if (def->thirdCheckPoint) Constants::DoorOpened = false;
    const engine::Ref<engine::SceneObject>* pickup = nullptr;
    const engine::Ref<engine::SceneObject>* door = nullptr;
    // The first match wins, so a level marked both as grenade and as weapon level is a grenade
    // level. Grenade and gas cylinder go with the blocked door and the key with the locked one;
    // the weapon has no door, and the camera and laser levels only raise their flag. A level with
    // none of these marks is a key level.
    if (def->isGrenadeLevel) {
        pickup = &Grenade;
        Constants::isGernadeLevel = true;
        door = &BlockedDoor;
    } else if (def->isGasCylinderLevel) {
        pickup = &GasCylinder;
        Constants::isGasCylinderLevel = true;
        door = &BlockedDoor;
    } else if (def->WeaponLevel) {
        pickup = &WeaponBat;
        Constants::WeaponEquippedLevel = true;
    } else if (def->CCTVFirstLevel) {
        Constants::CCTVFirstLevel = true;
    } else if (def->FirstLaserLevel) {
        Constants::FirstLaserLevel = true;
    } else {
        pickup = &Key;
        door = &LockedDoor;
    }
    if (pickup) activate_at(*pickup, def->initaL_check_pos);
    // The lockedDoor marker gives the place for either kind of door, the blocked one included.
    if (door && def->lockedDoor) {
        activate_at(*door, *def->lockedDoor);
        if (auto* arrow = guide<GuidingArrow>()) arrow->LockedDoorPosition = *door;
    }
    if (auto* partner = civilian_of(wife)) partner->isKeyLevel = true;
}

// A level with hints on a trail is led from hint to hint; any other along its chain of goals.
void EnemySpawnManager::choose_guide() {
    // At most one of the two guides is left enabled. The hint trail needs its component, a
    // HintsPos and at least one hint in the level; if any of these is lacking, the goal arrow
    // takes over.
    auto* by_hints = guide<NewGuidingArrow>();
    const bool trail = by_hints && by_hints->HintsPos && !def->PopUpDes.empty();
    if (by_hints) by_hints->set_enabled(trail);
    if (auto* by_goals = guide<GuidingArrow>()) by_goals->set_enabled(!trail);
}

void EnemySpawnManager::place_escape_point() {
    if (auto* point = escapeCheckPoint.get()) def->EscapeCheckPint.place(*point);
    if (auto* area = safeArea.get()) {
        area->transform().set_position(def->SafeArea.position);
        // The area's position comes from its own marker but its rotation from root_rotation, which
        // is why Marker::place is not used here.
        area->transform().set_rotation(def->root_rotation);
    }
    // Only the wife is told about the escape and given the safe area; GirlFriend is placed but
    // gets neither.
    if (auto* partner = civilian_of(wife)) {
        partner->isEscapeLevel = true;
        partner->safeArea = safeArea;
    }
}

}  // namespace hg
