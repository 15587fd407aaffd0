/*
 * Starts levels from JSON definitions and checks what the spawner makes of them: guards, HUD
 * values, placed objects, global flags and survival waves. The base fixture links a player, a HUD
 * and a spawner; start_level then selects the mode and level, writes the definition and steps two
 * frames. Derived fixtures add the object pools or a survival setup. Results are read from the
 * spawner's lists and from the static Constants, which are shared by all the tests. Tests that
 * start several levels destroy the spawner after a row and make a new one, since a spawner is
 * started on one level only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/templates/LevelObjects.h"
#include "core/HintDesc.h"
#include "core/PreferenceManager.h"
#include "enemies/Civilian.h"
#include "enemies/SpawnTestScene.h"
#include "engine/Log.h"
#include "engine/ui/Text3D.h"
#include "hud/ReviveCollisionCheck.h"
#include "player/Bonus.h"
#include "player/CameraFollow.h"
#include "player/DoneLaserBlinking.h"
#include "support/Logged.h"

namespace hg {
namespace {

using nlohmann::json;
using Mode = Constants::GAME_MODE;

// Takes ground coordinates, so the second argument is z and the height is 0: marker(3, 4, 90)
// gives position (3, 0, 4) and a turn of 90 about y.
json marker(float x, float z, float yaw = 0.0f) {
    return {{"position", {x, 0, z}}, {"rotation", {0, yaw, 0}}};
}

// Adds the extra keys to a copy of the base. A key present in both takes the value from extra as a
// whole; nested objects are not merged.
json with(json base, const json& extra) {
    base.update(extra);
    return base;
}

using hg::testing::logged;

class SpawnTest : public ::testing::Test, public testing::SpawnScene {
protected:
    SpawnTest() {
        // The log is captured and emptied before the spawner exists, so a later logged() check
        // sees only lines from this test.
        engine::log::capture();
        engine::log::clear_recent();
        player = &make_player();
        hud = &make_hud();
        spawner = &make_spawner();
        spawner->playerObject.reset(player);
        spawner->HUDscript.reset(hud);
    }

    // Starts the spawner on a level; the guards exist and the objects are placed one step later.
    void start_level(Mode mode, int level, const json& definition) {
        // Mode, level and file must all be in place before the first frame, because the spawner
        // picks its definition by them once the engine runs.
        Constants::SelectedGameMode = mode;
        Constants::Selected_Level = level;
        write_level(LevelSpawnDef::path_for(mode, level), definition);
        engine.run_frames(2);
    }

    std::vector<engine::SceneObject*> guards() const {
        return engine.find_all_with_tag(Constants::BRASK_TAG_ENEMY);
    }

    engine::SceneObject* player = nullptr;
    HudScript* hud = nullptr;
    // The three pointers don't own what they point to. A test that destroys the spawner's object
    // has to assign a new one here before it uses the fixture again.
    EnemySpawnManager* spawner = nullptr;
};

TEST_F(SpawnTest, SceneStartResetsTheLevelFlagsAndHidesTheObjectivePickups) {
    // Each flag starts at the opposite of the value expected below, so a flag that the scene start
    // leaves alone fails the test.
    Constants::ColorChangedVariable = false;
    Constants::InDoorCollider = Constants::CardEquiped = Constants::TimeBombUsed = true;
    Constants::WeaponEquippedLevel = Constants::CCTVFirstLevel = Constants::ComputerRoomLevel = true;
    Constants::isGernadeLevel = Constants::isGasCylinderLevel = Constants::FirstLaserLevel = true;
    Constants::DoorOpened = Constants::ComputerRoomReached = false;
    Constants::NoOfTimeBombs = Constants::NoOfGasCylinders = 3;
    auto& bomb = engine.create_object("Bomb");
    spawner->Grenade.reset(&bomb);
    start_level(Mode::RIOT, 2, {{"levelDescription", "Break out"}});
    EXPECT_TRUE(Constants::ColorChangedVariable);
    EXPECT_FALSE(Constants::InDoorCollider || Constants::CardEquiped || Constants::TimeBombUsed);
    EXPECT_FALSE(Constants::WeaponEquippedLevel || Constants::CCTVFirstLevel || Constants::ComputerRoomLevel);
    EXPECT_FALSE(Constants::isGernadeLevel || Constants::isGasCylinderLevel || Constants::FirstLaserLevel);
    EXPECT_TRUE(Constants::DoorOpened);
    EXPECT_TRUE(Constants::ComputerRoomReached);
    EXPECT_EQ(Constants::NoOfTimeBombs + Constants::NoOfGasCylinders, 0);
    EXPECT_FALSE(bomb.active_self());
}

TEST_F(SpawnTest, ADefinitionSpawnsFittedGuardsAtItsMarkersSwitchedOffUntilEnabled) {
    // The first marker fills in the optional fields and the second gives only a place, so the
    // second guard shows the defaults: damage 5, health 10, no drop, no anger and an empty route.
    const json positions =
        json::array({with(marker(3, 4, 90), {{"prefabID", 1},
                                             {"type", "STANDINGANGRY"},
                                             {"health", 25},
                                             {"damage", 7},
                                             {"dropType", "CASH"},
                                             {"dropValue", 30},
                                             {"PetrolPositionsList", {marker(5, 5), marker(-5, 5)}}}),
                     marker(-6, 2)});
    struct Case {
        Mode mode;
        const char* target_tag;
        const char* expected_target;
        const char* first_template;
        const char* second_template;
    };
    // The same definition yields different templates by mode: prefabID 1 is SmartGuard in escape
    // and PunchGuard in riot, and a marker without prefabID gets the other one. With an empty
    // Target_Tag the escape guards aim at PlayerTank, while the riot row names its target itself.
    for (auto [mode, target_tag, expected_target, first_template, second_template] :
         {Case{Mode::ESCAPE, "", "PlayerTank", "SmartGuard", "PunchGuard"},
          Case{Mode::RIOT, "Inmate", "Inmate", "PunchGuard", "SmartGuard"}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        start_level(mode, 5, {{"positions", positions}, {"Target_Tag", target_tag}, {"runThreshold", 6.5}});
        ASSERT_EQ(spawner->enemyObjects.size(), 2u);
        engine::SceneObject& angry = *spawner->enemyObjects[0];
        engine::SceneObject& plain = *spawner->enemyObjects[1];
        EXPECT_EQ(angry.name(), first_template);
        EXPECT_EQ(plain.name(), second_template);
        EXPECT_NEAR(glm::distance(angry.transform().position(), glm::vec3(3, 0, 4)), 0.0f, 1e-3f);
        EXPECT_NEAR(angry.transform().euler_angles().y, 90.0f, 1e-2f);
        EXPECT_EQ(angry.get_component_in_children<WeaponCollisionCheck>(true)->hitDamage, 7.0f);
        EXPECT_EQ(plain.get_component_in_children<WeaponCollisionCheck>(true)->hitDamage, 5.0f);
        auto& life = *angry.get_component<HealthController>();
        EXPECT_EQ(life.health, 25.0f);
        EXPECT_EQ(life.dropType, Bonus::BonusType::CASH);
        EXPECT_EQ(life.dropValue, 30);
        EXPECT_EQ(plain.get_component<HealthController>()->health, 10.0f);
        EXPECT_EQ(plain.get_component<HealthController>()->dropType, Bonus::BonusType::NONE);
        for (auto* guard : {&angry, &plain}) {
            auto& ai = *guard->get_component<AIController>();
            EXPECT_EQ(ai.PrimaryTarget_Tag, expected_target);
            EXPECT_EQ(ai.runThreshold, 6.5f);
            // Spawning leaves the AI off; the EnableEnemies call below is what turns it on for
            // both guards.
            EXPECT_FALSE(ai.isEnabled);
        }
        EXPECT_TRUE(angry.get_component<engine::Animator>()->get_bool("IsAngry"));
        EXPECT_FALSE(plain.get_component<engine::Animator>()->get_bool("IsAngry"));
        EXPECT_EQ(angry.get_component<EnemyPetrol>()->points,
                  (std::vector<glm::vec3>{{5, 0, 5}, {-5, 0, 5}}));
        EXPECT_TRUE(plain.get_component<EnemyPetrol>()->points.empty());

        spawner->EnableEnemies();
        for (auto* guard : {&angry, &plain}) EXPECT_TRUE(guard->get_component<AIController>()->isEnabled);
        // Clears the scene for the next mode. The guards go first, since they are reached through
        // the spawner's list, then the list and the spawner itself. The replacement starts without
        // links, so it gets the same player and HUD as in the constructor.
        for (auto& guard : spawner->enemyObjects) engine.destroy(*guard);
        spawner->enemyObjects.clear();
        engine.destroy(spawner->object());
        engine.run_frames(1);
        spawner = &make_spawner();
        spawner->playerObject.reset(player);
        spawner->HUDscript.reset(hud);
    }
}

TEST_F(SpawnTest, AGuardWithoutATemplateIsSkippedWithALogLine) {
    // Number 9 is the highest prefabID a definition may carry, so the file is accepted and the
    // lookup of the template is what fails. Only that guard is dropped: the marker after it still
    // spawns, which leaves one.
    start_level(Mode::ESCAPE, 2, {{"positions", {with(marker(1, 1), {{"prefabID", 9}}), marker(2, 2)}}});
    EXPECT_EQ(spawner->enemyObjects.size(), 1u);
    EXPECT_TRUE(logged("no guard template 9"));
}

TEST_F(SpawnTest, AMissingDefinitionLeavesTheLevelEmptyWithALogLine) {
    // start_level is not used because it would write the file. The level number alone is set, and
    // the two frames let the spawner try to load it.
    Constants::Selected_Level = 23;
    engine.run_frames(2);
    EXPECT_TRUE(spawner->enemyObjects.empty());
    EXPECT_TRUE(logged("LevelDetails/Lvl23 could not be loaded"));
}

TEST_F(SpawnTest, TheMissionTextDurationAndKeypadCodeReachTheHudAndThePlayerStandsAtHisMarker) {
    start_level(Mode::RIOT, 4,
                {{"levelDescription", "Beat them all"},
                 {"LevelNumber", "Level 4"},
                 {"levelDuration", 95},
                 {"password", "2580"},
                 {"playerPosition", marker(7, -3)}});
    // The values end up in three places: the mission text and level name stay on the spawner, the
    // duration goes to the HUD and the keypad code to the global Constants.
    EXPECT_EQ(spawner->missionstring, "Beat them all");
    EXPECT_EQ(spawner->LevelNoOnMission, "Level 4");
    EXPECT_EQ(hud->timeToComplete, 95);
    EXPECT_EQ(Constants::Password, "2580");
    EXPECT_NEAR(glm::distance(player->transform().position(), glm::vec3(7, 0, -3)), 0.0f, 1e-3f);
}

TEST_F(SpawnTest, ARiotLevelPlacesItsRevivePointAndAnEscapeLevelDoesNot) {
    // The spawner needs a template to make the revive point from, and so does each replacement
    // spawner at the end of the loop.
    spawner->RevivePos = &content::revive_point_template();
    struct Case {
        Mode mode;
        bool made;
    };
    for (auto [mode, made] : {Case{Mode::RIOT, true}, Case{Mode::ESCAPE, false}}) {
        // Both rows use the same definition with a RevivePosition, so the mode alone decides
        // whether a point is made.
        start_level(mode, 6, {{"RevivePosition", marker(-4, 9, 180)}});
        auto* point = engine.find_object_of_type<ReviveCollisionCheck>();
        ASSERT_EQ(point != nullptr, made) << static_cast<int>(mode);
        if (!point) continue;
        EXPECT_NEAR(glm::distance(point->transform().position(), glm::vec3(-4, 0, 9)), 0.0f, 1e-3f);
        // The search above covers the whole scene, so a riot point left standing would be found
        // again in the escape row and fail it.
        engine.destroy(point->object());
        engine.destroy(spawner->object());
        engine.run_frames(1);
        spawner = &make_spawner();
        spawner->RevivePos = &content::revive_point_template();
    }
}

TEST_F(SpawnTest, TheCameraAngleTurnsTheFollowOffset) {
    struct Case {
        const char* angle;
        Constants::CAMERA_ANGLE value;
        glm::vec3 offset;
    };
    // DEFAULT and FORWARD keep the offset as it was and BACKWARD flips the sign of x. The two
    // sideways angles put x at 0 and z at 4 or -4. The height of 9 is the same in all five rows.
    for (auto [angle, value, offset] :
         {Case{"DEFAULT", Constants::CAMERA_ANGLE::DEFAULT, {2, 9, -7}},
          Case{"FORWARD", Constants::CAMERA_ANGLE::FORWARD, {2, 9, -7}},
          Case{"BACKWARD", Constants::CAMERA_ANGLE::BACKWARD, {-2, 9, -7}},
          Case{"LEFT_RIGHT", Constants::CAMERA_ANGLE::LEFT_RIGHT, {0, 9, 4}},
          Case{"RIGHT_LEFT", Constants::CAMERA_ANGLE::RIGHT_LEFT, {0, 9, -4}}}) {
        auto& camera = engine.create_object("Camera");
        camera.set_tag("MainCamera");
        auto& follow = camera.add_component<CameraFollow>();
        // Starting a level rewrites the offset, so each row begins with a new camera holding the
        // same one. The camera is tagged before the start and destroyed afterwards, which leaves
        // one MainCamera at a time.
        follow.offset = {2, 9, -7};
        start_level(Mode::ESCAPE, 3, {{"CameraAngle", angle}});
        EXPECT_EQ(follow.offset, offset) << angle;
        EXPECT_EQ(Constants::SelectedCamAngle, value) << angle;
        engine.destroy(camera);
        engine.destroy(spawner->object());
        engine.run_frames(1);
        spawner = &make_spawner();
    }
}

// The scene's real pools from content, placed by one definition that uses every kind.
class SetPositionsTest : public SpawnTest {
protected:
    // The base constructor has already made the spawner, so the pools can be attached to it here,
    // before a test starts a level.
    SetPositionsTest() { content::add_level_objects(engine, *spawner); }

    // An empty reference ends only this helper, not the calling test, and keeps the lines below
    // from following it. The name in what tells which object failed.
    static void expect_at(const engine::Ref<engine::SceneObject>& object, glm::vec3 at, const char* what) {
        ASSERT_TRUE(object) << what;
        EXPECT_TRUE(object->active_self()) << what;
        EXPECT_NEAR(glm::distance(object->transform().position(), at), 0.0f, 1e-3f) << what;
    }
};

TEST_F(SetPositionsTest, WallTextsPoolsHintSpotsAndCamerasTakeTheirMarkersInOrder) {
    // In these markers z stands for the kind of object and x for its place in the pool: (2, 1) is
    // the second guard door and (2, 7) the second camera. An object taken from the wrong pool or
    // in the wrong order therefore shows up as a wrong position.
    start_level(Mode::RIOT, 2,
                {{"TextOnWall", {with(marker(1, 10), {{"text", "EXIT"}, {"font_size", 3}})}},
                 {"GuardDoors", {marker(1, 1), marker(2, 1)}},
                 {"LockedDoors", {marker(1, 2)}},
                 {"BlockedDoors", {marker(1, 3)}},
                 {"Keys", {marker(1, 4)}},
                 {"TimeBombs", {marker(1, 5)}},
                 {"Gas_Cylinders", {marker(1, 6)}},
                 {"CCTVCameraPos", {marker(1, 7), marker(2, 7)}},
                 {"PopUpDes", {with(marker(1, 8), {{"desc", "Sneak past"}, {"ShoutIconHint", true}})}}});
    auto& text = *spawner->TextMeshOnWall[0];
    EXPECT_TRUE(text.object().active_self());
    EXPECT_EQ(text.text, "EXIT");
    EXPECT_EQ(text.font_size, 3.0f);
    // Pool entries beyond those the definition asks for are switched off: one text is used here,
    // and two guard doors below.
    EXPECT_FALSE(spawner->TextMeshOnWall[1]->object().active_self());
    expect_at(spawner->Level1GuardDoors[0], {1, 0, 1}, "guard door 0");
    expect_at(spawner->Level1GuardDoors[1], {2, 0, 1}, "guard door 1");
    EXPECT_FALSE(spawner->Level1GuardDoors[2]->active_self());
    expect_at(spawner->HintLockedDoors[0], {1, 0, 2}, "locked door");
    expect_at(spawner->HintBlockedDoors[0], {1, 0, 3}, "blocked door");
    expect_at(spawner->HintKeys[0], {1, 0, 4}, "key");
    expect_at(spawner->HintTimeBombs[0], {1, 0, 5}, "time bomb");
    expect_at(spawner->HintGasCylinders[0], {1, 0, 6}, "gas cylinder");
    expect_at(spawner->CCTvCamera[1], {2, 0, 7}, "camera 1");
    const HintDesc& hint = *spawner->PopUpDes[0];
    // Being in use and being visible are separate for a hint spot: IsAcTive marks it as filled
    // from the definition while its object stays inactive.
    EXPECT_TRUE(hint.IsAcTive);
    EXPECT_EQ(hint.desc, "Sneak past");
    EXPECT_TRUE(hint.ShoutIconHint);
    EXPECT_FALSE(hint.CameraTutorialHint);
    EXPECT_NEAR(glm::distance(hint.transform().position(), glm::vec3(1, 0, 8)), 0.0f, 1e-3f);
    EXPECT_FALSE(hint.object().active_self()) << "the hint sequence shows a spot when its turn comes";
    EXPECT_FALSE(spawner->PopUpDes[1]->IsAcTive);
}

TEST_F(SetPositionsTest, APoolShorterThanTheDefinitionPlacesWhatItHasAndSaysSo) {
    // Cuts the pool before the level starts, so two markers meet one entry. The first marker is
    // placed, and the second is passed over with a log line giving both counts.
    spawner->HintKeys.resize(1);
    start_level(Mode::RIOT, 2, {{"Keys", {marker(1, 4), marker(2, 4)}}});
    expect_at(spawner->HintKeys[0], {1, 0, 4}, "key");
    EXPECT_TRUE(logged("the pool HintKeys has 1 entries but the level asks for 2"));
}

TEST_F(SetPositionsTest, FencesTakeTheirTimingsAndScaleAndLevelThreeBlinksFastAfterAForcedFailure) {
    // Only the first fence has scales. They change x and z and leave y at 1, which gives (2.5, 1,
    // 0.5).
    const json fences = {
        with(marker(4, 4), {{"onTime", 5}, {"offTime", 6}, {"x_scale", 2.5}, {"z_scale", 0.5}}),
        with(marker(8, 4), {{"onTime", 7}, {"offTime", 8}})};
    struct Case {
        int force_fail, level;
        glm::vec2 first, second;  // on and off time of each fence
    };
    // The short timing of 3 on and 1 off needs both conditions. Level 3 without a forced failure,
    // and level 4 with one, keep the definition's 5/6 and 7/8.
    for (auto [force_fail, level, first, second] :
         {Case{0, 3, {5, 6}, {7, 8}}, Case{1, 3, {3, 1}, {3, 1}}, Case{1, 4, {5, 6}, {7, 8}}}) {
        SCOPED_TRACE(::testing::Message() << "force fail " << force_fail << " level " << level);
        // The preference has to be set before the level starts, because the fences get their
        // timings during the start.
        PreferenceManager::set_force_fail(force_fail);
        start_level(Mode::ESCAPE, level, {{"LaserFencePos", fences}, {"CardPosition", marker(9, 9, 90)}});
        for (auto [placed, timing] : {std::pair{0, first}, std::pair{1, second}}) {
            const auto& beam =
                *spawner->LaserFence[static_cast<std::size_t>(placed)]->get_component<DoneLaserBlinking>();
            EXPECT_EQ(glm::vec2(beam.onTime, beam.offTime), timing) << "fence " << placed;
        }
        EXPECT_FALSE(spawner->LaserFence[2]->active_self());
        engine::SceneObject& fence = *spawner->LaserFence[0];
        expect_at(spawner->LaserFence[0], {4, 0, 4}, "fence");
        EXPECT_EQ(fence.transform().local_scale, glm::vec3(2.5f, 1.0f, 0.5f));
        EXPECT_EQ(fence.tag(), content::laser_fence_tag);
        expect_at(spawner->LaserCARD, {9, 0, 9}, "laser card");
        // The card's marker asks for a turn of 90, yet only its position is taken over.
        EXPECT_NEAR(spawner->LaserCARD->transform().euler_angles().y, 0.0f, 1e-3f)
            << "the card keeps its rotation";
        engine.destroy(spawner->object());
        engine.run_frames(1);
        spawner = &make_spawner();
        content::add_level_objects(engine, *spawner);
    }
}

TEST_F(SetPositionsTest, PartnersArePlacedOrHiddenAndANonEscapeLevelHidesTheEscapeChain) {
    // The mode is ESCAPE, but the definition has no isEscapeLevel, and it is that field, not the
    // mode, that brings in the escape chain. GirlFriend is given no position and so ends up
    // hidden.
    start_level(
        Mode::ESCAPE, 2,
        {{"wifePosition", marker(3, 3)}, {"MovingPartnerLevel", true}, {"playerPosition", marker(0, 1)}});
    // She has already set off toward the player.
    EXPECT_TRUE(spawner->wife->active_self());
    EXPECT_NEAR(glm::distance(spawner->wife->transform().position(), glm::vec3(3, 0, 3)), 0.0f, 0.05f);
    EXPECT_TRUE(spawner->wife->get_component<Civilian>()->ismovingPartnerLevel);
    EXPECT_FALSE(spawner->GirlFriend->active_self());
    for (auto* hidden : {&spawner->escapeCheckPoint, &spawner->guidingArrow, &spawner->safeArea,
                         &spawner->inital_checkPoint})
        EXPECT_FALSE((*hidden)->active_self());
    EXPECT_FALSE(spawner->wife->get_component<Civilian>()->isEscapeLevel);
}

TEST_F(SetPositionsTest, TheFirstObjectiveFlagDecidesThePickupTheGlobalFlagAndTheDoor) {
    using Member = engine::Ref<engine::SceneObject> EnemySpawnManager::*;
    // Pointers to members name the pickups without tying them to one spawner, so the same table
    // works after the spawner is replaced between rows.
    const std::vector<Member> pickups{&EnemySpawnManager::Grenade, &EnemySpawnManager::GasCylinder,
                                      &EnemySpawnManager::WeaponBat, &EnemySpawnManager::Key};
    const std::vector<bool*> globals{&Constants::isGernadeLevel, &Constants::isGasCylinderLevel,
                                     &Constants::WeaponEquippedLevel, &Constants::CCTVFirstLevel,
                                     &Constants::FirstLaserLevel};
    // Markers for the doors, the first objective, the exit and the partner are present in every
    // row, so the outcome depends on the flags added to them and not on a marker being absent.
    const json escape = {{"isEscapeLevel", true},          {"initaL_check_point", true},
                         {"thirdCheckPoint", true},        {"initaL_check_pos", marker(6, 6)},
                         {"lockedDoor", marker(10, 2)},    {"EscapeCheckPint", marker(20, 20)},
                         {"SafeArea", marker(25, 25, 45)}, {"rotation", {0, 30, 0}},
                         {"wifePosition", marker(1, 1)}};
    struct Case {
        json flags;
        Member pickup;
        bool* global;
        Member door;
    };
    // The first row sets two flags to show their order: the grenade wins over WeaponLevel, whose
    // own flag then stays false. With no flag at all the key is the pickup and the locked door
    // stands. The weapon, camera and laser rows have no door.
    for (const auto& [flags, pickup, global, door] :
         {Case{{{"isGrenadeLevel", true}, {"WeaponLevel", true}},
               &EnemySpawnManager::Grenade,
               &Constants::isGernadeLevel,
               &EnemySpawnManager::BlockedDoor},
          Case{{{"isGasCylinderLevel", true}},
               &EnemySpawnManager::GasCylinder,
               &Constants::isGasCylinderLevel,
               &EnemySpawnManager::BlockedDoor},
          Case{{{"WeaponLevel", true}},
               &EnemySpawnManager::WeaponBat,
               &Constants::WeaponEquippedLevel,
               nullptr},
          Case{{{"CCTVFirstLevel", true}}, nullptr, &Constants::CCTVFirstLevel, nullptr},
          Case{{{"FirstLaserLevel", true}}, nullptr, &Constants::FirstLaserLevel, nullptr},
          Case{json::object(), &EnemySpawnManager::Key, nullptr, &EnemySpawnManager::LockedDoor}}) {
        SCOPED_TRACE(flags.dump());
        start_level(Mode::ESCAPE, 5, with(escape, flags));
        // A null pickup or global equals no entry of its list, so in those rows all the pickups
        // must be hidden or all the flags false.
        for (Member each : pickups) EXPECT_EQ((spawner->*each)->active_self(), each == pickup);
        for (bool* each : globals) EXPECT_EQ(*each, each == global);
        for (Member each : {&EnemySpawnManager::LockedDoor, &EnemySpawnManager::BlockedDoor}) {
            // Both doors share the lockedDoor marker, so whichever one the row expects must stand
            // at (10, 0, 2).
            if (each == door)
                expect_at(spawner->*each, {10, 0, 2}, "door");
            else
                EXPECT_FALSE((spawner->*each)->active_self());
        }
        expect_at(spawner->inital_checkPoint, {6, 0, 6}, "first objective point");
        EXPECT_FALSE(Constants::initalReached);
        EXPECT_FALSE(Constants::DoorOpened);
        expect_at(spawner->escapeCheckPoint, {20, 0, 20}, "escape point");
        expect_at(spawner->safeArea, {25, 0, 25}, "safe area");
        // The safe area's marker says 45 and the definition's top-level rotation says 30; the
        // latter is the one applied.
        EXPECT_NEAR(spawner->safeArea->transform().euler_angles().y, 30.0f, 1e-2f)
            << "the definition's own turn";
        auto& partner = *spawner->wife->get_component<Civilian>();
        // This holds in all six rows, including those where the key itself is not the pickup.
        EXPECT_TRUE(partner.isKeyLevel);
        EXPECT_TRUE(partner.isEscapeLevel);
        EXPECT_EQ(partner.safeArea.get(), spawner->safeArea.get());
        engine.destroy(spawner->object());
        engine.destroy(*spawner->wife);
        engine.run_frames(1);
        spawner = &make_spawner();
        content::add_level_objects(engine, *spawner);
    }
}

TEST_F(SetPositionsTest, AnEscapeLevelWithoutAFirstObjectiveCountsItReachedAndTheComputerRoomOpens) {
    // Without initaL_check_point there is no first objective, so it counts as reached from the
    // start and the key stays hidden, although no other pickup flag is set. The locked door is
    // placed all the same. ComputerRoomReached turns false here, while a level that doesn't ask
    // for the room starts with it true.
    start_level(Mode::ESCAPE, 7,
                {{"isEscapeLevel", true},
                 {"ComputerRoomLevel", true},
                 {"ComputerRoomPos", marker(12, 12, 90)},
                 {"lockedDoor", marker(10, 2)}});
    EXPECT_FALSE(spawner->inital_checkPoint->active_self());
    EXPECT_TRUE(Constants::initalReached);
    EXPECT_TRUE(Constants::ComputerRoomLevel);
    EXPECT_FALSE(Constants::ComputerRoomReached);
    expect_at(spawner->ComputerRoom, {12, 0, 12}, "computer room");
    expect_at(spawner->LockedDoor, {10, 0, 2}, "locked door");
    EXPECT_FALSE(spawner->Key->active_self());
    EXPECT_FALSE(spawner->wife->get_component<Civilian>()->isKeyLevel);
}

class SurvivalTest : public SpawnTest {
protected:
    // The kill manager and the partner must exist before start_level runs. The definition's two
    // markers don't spawn guards at the start as they do in other modes; the wave loop does the
    // spawning later.
    SurvivalTest() {
        kills = &make_kill_bonus_manager();
        wife = &engine.create_object("Wife");
        spawner->wife.reset(wife);
        start_level(Mode::SURVIVAL, 4,
                    {{"levelDescription", "Survive"},
                     {"Target_Tag", ""},
                     {"runThreshold", 3},
                     {"positions", {with(marker(6, 6), {{"health", 12}}), marker(-6, 6)}}});
    }

    // Killed guards stay in the list, so this is the number spawned so far and not the number
    // alive.
    std::size_t spawned() const { return spawner->enemyObjects.size(); }
    // Starting from an index lets a test look only at the guards spawned after a certain moment.
    std::vector<float> hit_damages(std::size_t from = 0) const {
        std::vector<float> damages;
        for (std::size_t i = from; i < spawner->enemyObjects.size(); ++i)
            damages.push_back(
                spawner->enemyObjects[i]->get_component_in_children<WeaponCollisionCheck>(true)->hitDamage);
        return damages;
    }
    void kill(std::size_t guard) {
        // A hit of 100 is far above the health of 12 that the definition gives.
        spawner->enemyObjects[guard]->get_component<HealthController>()->getHitWithDamage(100.0f, 1);
    }

    KillBonusManager* kills = nullptr;
    engine::SceneObject* wife = nullptr;
};

TEST_F(SurvivalTest, TheWaveLoopIdlesUntilTheMissionStartsThenSpawnsSixteenAndWaitsForKills) {
    EXPECT_FALSE(wife->active_self());
    EXPECT_EQ(spawner->missionstring, "Survive");
    engine.run_for(10.0);
    EXPECT_EQ(spawned(), 0u);
    spawner->survival_mode_started = true;
    // Forty seconds are enough to reach the limit, and the ten after it show that the loop is
    // waiting and not just slow.
    engine.run_for(40.0);
    ASSERT_EQ(spawned(), 16u);
    engine.run_for(10.0);
    EXPECT_EQ(spawned(), 16u);
    for (auto& guard : spawner->enemyObjects) {
        auto& ai = *guard->get_component<AIController>();
        EXPECT_TRUE(ai.isEnabled);
        EXPECT_EQ(ai.PrimaryTarget_Tag, "TemplateTarget") << "an empty target tag keeps the template's";
        EXPECT_EQ(ai.runThreshold, 3.0f);
    }
    // Damage runs through 2, 3, 4, 5, 1 and starts over, so sixteen guards make three full rounds
    // and one more 2.
    EXPECT_EQ(hit_damages(), (std::vector<float>{2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2}));

    // The loop spawns while its count is at most the kills plus fifteen. With no kills it stops at
    // 16; three kills raise the bound to 18, so a spawn at 18 is still allowed and the total ends
    // at 19.
    for (std::size_t guard : {0u, 1u, 2u}) kill(guard);
    EXPECT_EQ(Constants::lastSurvKilled, 3);
    EXPECT_EQ(kills->enemyCount, KillBonusManager::survival_enemy_count - 3);
    engine.run_for(20.0);
    EXPECT_EQ(spawned(), 19u) << "spawning goes on while at most fifteen more than the kills were spawned";
    EXPECT_FALSE(hud->levelOver) << "survival never wins by kills";
}

TEST_F(SurvivalTest, ADeadPlayerStopsTheWavesAndARevivedOneGetsThemBackTenSecondsLater) {
    spawner->survival_mode_started = true;
    engine.run_for(5.0);
    const std::size_t before_death = spawned();
    ASSERT_GT(before_death, 0u);
    // The health is set directly, without a hit, so this shows that the loop itself stops for a
    // player with no health.
    player->get_component<HealthController>()->health = 0.0f;
    engine.run_for(10.0);
    EXPECT_EQ(spawned(), before_death);

    // The health is restored before the revive is pressed, since the waves stand still while the
    // player is dead.
    player->get_component<HealthController>()->health = 100.0f;
    spawner->OnReviveYesPressed();
    engine.run_for(9.9);
    EXPECT_EQ(spawned(), before_death);
    // The wait passes the ten-second mark early in this step. Sixteen more guards appear because
    // the new loop counts from zero and no guard has been killed.
    engine.run_for(40.0);
    EXPECT_EQ(spawned(), before_death + 16) << "the count starts again from nothing";
    // The damage sequence starts over as well: the first guard after the revive has 2 again.
    EXPECT_EQ(hit_damages(before_death).front(), 2.0f);
}

TEST_F(SurvivalTest, ARevivePressedWhileTheLoopStillWaitsRunsOneLoopOnly) {
    spawner->survival_mode_started = true;
    engine.run_for(40.0);
    ASSERT_EQ(spawned(), 16u);
    // The first loop is not finished here: at sixteen guards it waits for kills, and the revive
    // has to replace it.
    spawner->OnReviveYesPressed();
    engine.run_for(11.0);
    // Indices 0 to 15 are the guards of the first loop, as new ones are added behind them. Sixteen
    // kills raise the bound to 16 + 15 = 31, so a loop counting from zero makes 32 guards, and 16
    // + 32 gives the 48 expected below.
    for (std::size_t guard = 0; guard < 16; ++guard) kill(guard);
    engine.run_for(100.0);
    // The new loop counts from nothing against every kill of the run: 32 more. A first loop still
    // running beside it would add another 16.
    EXPECT_EQ(spawned(), 48u);
}

}  // namespace
}  // namespace hg
