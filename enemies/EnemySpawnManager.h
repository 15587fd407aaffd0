/*
 * Declares the component that holds both the scene's level objects and the loaded definition that
 * says where they go. The public references and pools are matched with entries of def, while the
 * private methods each place one group of them. def is the shared state on which they all rest, so
 * loading it comes before any placing or spawning.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/LevelSpawnDef.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "player/LevelGuards.h"

namespace hg::engine {
class Text3D;
}

namespace hg {

struct HintDesc;
class LevelHud;

// Fills the gameplay scene from its level definition and runs the survival waves. It also
// stirs the level's guards for the escape objects.
class EnemySpawnManager : public LevelGuards {
public:
    static constexpr double wave_interval = 2.0;
    static constexpr double revive_restart_delay = 10.0;
    // Wave guards hit for 1 up to this number, in turn.
    static constexpr int hit_damage_cycle = 5;
    static constexpr int force_fail_level = 3;
    static constexpr float force_fail_off_time = 1.0f;
    static constexpr float force_fail_on_time = 3.0f;
    static constexpr float side_camera_distance = 4.0f;

    engine::Ref<engine::SceneObject> playerObject;
    std::vector<engine::Ref<HintDesc>> PopUpDes;
    // LevelPositionData::prefabID indexes this list, so reordering it changes which guards the
    // levels get. An empty slot is skipped with a warning.
    std::vector<const engine::Template*> enemyPrefabs;
    std::vector<const engine::Template*> enemyPrefabs_RiotMode;
    // While this is false the wave loop keeps running and looks again every wave_interval seconds,
    // but spawns nothing.
    bool survival_mode_started = false;
    engine::Ref<LevelHud> HUDscript;
    // Empty until load_definition succeeds, and empty again if a later load fails. Only
    // SetPositions and spawn_wave_guard check it themselves.
    std::optional<LevelSpawnDef> def;
    engine::Ref<engine::SceneObject> wife;
    engine::Ref<engine::SceneObject> GirlFriend;
    // Guards made by this class, in order of spawning. An entry can be empty, so test it before
    // use, as EnableEnemies does.
    std::vector<engine::Ref<engine::SceneObject>> enemyObjects;
    engine::Ref<engine::SceneObject> escapeCheckPoint;
    engine::Ref<engine::SceneObject> safeArea;
    engine::Ref<engine::SceneObject> guidingArrow;
    // Limits spawned minus killed, not the total of a run, so waves go on as long as guards are
    // being killed.
    int maxspawned = 15;
    engine::Ref<engine::SceneObject> inital_checkPoint;
    std::string missionstring;
    std::string LevelNoOnMission;
    engine::Ref<engine::SceneObject> LockedDoor;
    engine::Ref<engine::SceneObject> BlockedDoor;
    engine::Ref<engine::SceneObject> Grenade, Key, GasCylinder, WeaponBat;
    std::vector<engine::Ref<engine::SceneObject>> CCTvCamera;
    engine::Ref<engine::SceneObject> ComputerRoom;
    std::vector<engine::Ref<engine::SceneObject>> LaserFence;
    engine::Ref<engine::SceneObject> LaserCARD;
    // When set, start replaces the chosen level with selectedLevel and forces riot mode.
    bool isDevMode = false;
    int selectedLevel = 1;
    // Slot i of a pool serves entry i of the matching list in the definition, so the order matters
    // and a pool should be at least as long as the longest list.
    std::vector<engine::Ref<engine::SceneObject>> HintLockedDoors, HintKeys, HintTimeBombs, HintGasCylinders,
        HintBlockedDoors;
    std::vector<engine::Ref<engine::SceneObject>> Level1GuardDoors;
    std::vector<engine::Ref<engine::Text3D>> TextMeshOnWall;
    const engine::Template* RevivePos = nullptr;

    void EnableEnemies();
    void SetPositions();
    engine::Routine SurvivalSpawning();
    void OnReviveYesPressed();
    void set_run_threshold(float runThreshold) override;
    void chase_inmate() override;

    void awake() override;
    void start() override;

private:
    engine::Routine escape_and_riot_levels();
    engine::Routine survival();
    bool load_definition(Constants::GAME_MODE mode);
    void hand_mission_to_hud(bool with_level_number);
    void spawn_from_definition(std::span<const engine::Template* const> templates);
    void place_revive_point();
    void set_camera_angle();
    engine::SceneObject* spawn_guard(std::span<const engine::Template* const> templates,
                                     const LevelPositionData& p);
    void spawn_wave_guard(int spawned);
    // damage is passed apart from p because survival works out its own value instead of using
    // p.damage.
    void fit_guard(engine::SceneObject& guard, const LevelPositionData& p, float damage,
                   bool keep_template_target);
    void enable_agent_under(engine::Ref<engine::SceneObject> holder);

    void place_wall_texts();
    void place_pooled_objects();
    void place_hint_spots();
    void place_cameras();
    void place_laser_card_and_fences();
    void place_player();
    void place_partner(const engine::Ref<engine::SceneObject>& partner, const std::optional<Marker>& at,
                       std::string_view name);
    void hide_escape_objects();
    void place_computer_room();
    void place_objective_chain();
    void place_escape_point();
    void choose_guide();
    // Returns null if the arrow object is missing or lacks the wanted component, so callers must
    // test the result.
    template <class Arrow>
    Arrow* guide() const {
        auto* arrow = guidingArrow.get();
        return arrow ? arrow->get_component<Arrow>() : nullptr;
    }
    void fit_fence(engine::SceneObject& fence, const LevelSpawnDef::LaserFence& entry) const;
};

}  // namespace hg
