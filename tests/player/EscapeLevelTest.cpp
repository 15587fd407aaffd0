/*
 * Plays escape levels in a live engine and checks the outcome from outside. A test hands `play` a
 * JSON definition, which is written to disk, loaded with the scene and continued past the mission
 * screen. It then teleports the inmate with the `stand_` helpers, clicks on-screen controls with
 * `press`, and reads the result from `Constants`, the visible texts and the components. `play` has
 * to come first, because `spawner`, `hud` and `inmate` dereference objects that exist only once
 * the scene is loaded. Progress lives in static `Constants`, so the order of steps within a test
 * matters, and the scene helper's destructor resets counters before the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PreferenceManager.h"
#include "enemies/AIController.h"
#include "enemies/Civilian.h"
#include "engine/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VisionCone.h"
#include "player/DoneLaserBlinking.h"
#include "player/EscapeScene.h"
#include "player/GernadeScript.h"
#include "player/HintTrail.h"
#include "player/WeaponCollisionCheck.h"

namespace hg {
namespace {

using nlohmann::json;
using testing::marker;

// GoogleTest builds a new fixture for each test, so each gets its own engine and its own temporary
// assets folder. A test that calls `play` again, however, keeps the same engine and folder.
class EscapeLevelTest : public ::testing::Test, public testing::EscapeScene {
protected:
    bool active(const engine::Ref<engine::SceneObject>& object) const {
        return object && object->active_self();
    }
};

// A key level: the first objective point gives the key for the door in the central wall; a
// second door stands in the east hall.
const json key_level = {{"initaL_check_point", true},
                        {"initaL_check_pos", marker(-4, -14)},
                        {"lockedDoor", marker(0, 0, 90)},
                        {"LockedDoors", {marker(4, 12)}},
                        {"wifePosition", marker(-6, -16)}};

TEST_F(EscapeLevelTest, AKeyOpensOnlyTheDoorTheInmateStandsAt) {
    play(5, key_level);
    // Taken after `play`, since the spawner belongs to the scene that `play` opens. A later `play`
    // would load another scene, so such a reference must not be kept across it.
    EnemySpawnManager& level = spawner();
    auto& other_door = *level.HintLockedDoors[0];
    EXPECT_FALSE(shown("KeyButton"));
    EXPECT_FALSE(press("KeyButton"));

    stand_on(*level.inital_checkPoint);
    EXPECT_EQ(Constants::NoOfKeys, 1);
    EXPECT_TRUE(Constants::IsKeyEquipped && Constants::initalReached);
    EXPECT_FALSE(level.inital_checkPoint->active_self());
    ASSERT_TRUE(shown("KeyButton"));

    step_away();
    // `press` reports only that the click was accepted, not that it had an effect. The button is
    // visible because a key is held, so the unchanged count is what shows that nothing was spent.
    EXPECT_TRUE(press("KeyButton"));
    EXPECT_EQ(Constants::NoOfKeys, 1) << "a press away from every door spends nothing";

    // The locked door is at the origin, so this puts him 1.2 units short of it, facing +x towards
    // it. That is near enough for the door to notice him without his standing in the doorway.
    stand_at({-1.2f, 0.0f, 0.0f});
    EXPECT_EQ(text_of("DoorMessage"), "tap on key icon to unlock door");
    EXPECT_TRUE(Constants::InDoorCollider);
    ASSERT_TRUE(press("KeyButton"));
    EXPECT_FALSE(level.LockedDoor->active_self());
    EXPECT_TRUE(other_door.active_self()) << "the east hall's door stays locked";
    EXPECT_EQ(Constants::NoOfKeys, 0);
    EXPECT_TRUE(Constants::DoorOpened && Constants::isDoorOpen);
    EXPECT_TRUE(shown("DoorUnlockedText"));
    EXPECT_FALSE(shown("KeyButton")) << "no key is left to show it for";
    EXPECT_TRUE(level.wife->get_component<Civilian>()->ismovingPartnerLevel) << "the partner follows now";

    // The same 1.2 units from the other door, which is at z = 12. The yaw of 0 replaces the
    // default 90 so that he faces along z. With the only key spent, the message asks for one
    // instead of offering to unlock.
    stand_at({4.0f, 0.0f, 10.8f}, 0.0f);
    EXPECT_EQ(text_of("DoorMessage"), "You need to find key first");
    engine.run_for(2.5);
    EXPECT_FALSE(shown("DoorUnlockedText"));
}

TEST_F(EscapeLevelTest, TwoKeysOpenTwoDoorsOneEachAndTheButtonComesBackAtTheNextDoor) {
    // A copy, because `key_level` is shared by several tests. The extra entry in `Keys` adds to
    // the key given by the objective point, which makes two.
    json level = key_level;
    level["Keys"] = {marker(-2, -12)};
    play(5, level);
    stand_on(*spawner().inital_checkPoint);
    stand_on(*spawner().HintKeys[0]);
    EXPECT_EQ(Constants::NoOfKeys, 2);
    EXPECT_FALSE(spawner().HintKeys[0]->active_self());

    stand_at({-1.2f, 0.0f, 0.0f});
    ASSERT_TRUE(press("KeyButton"));
    EXPECT_EQ(Constants::NoOfKeys, 1);
    EXPECT_FALSE(shown("KeyButton")) << "the button hides after every use";
    EXPECT_TRUE(spawner().HintLockedDoors[0]->active_self());

    stand_at({4.0f, 0.0f, 10.8f}, 0.0f);
    EXPECT_EQ(text_of("DoorMessage"), "tap on key icon to unlock door");
    // `press` fails on a control that is not shown, so this also proves that the button, hidden
    // after the first door, has come back.
    ASSERT_TRUE(press("KeyButton")) << "the key still held is used at the next door";
    EXPECT_FALSE(spawner().HintLockedDoors[0]->active_self());
    EXPECT_EQ(Constants::NoOfKeys, 0);
    EXPECT_FALSE(Constants::IsKeyEquipped);
}

// A time-bomb level: the bomb lies on the first objective point, the blocked passage in the
// central wall's opening; a second blocked passage stands far off in the lobby.
TEST_F(EscapeLevelTest, ABombClearsOnlyTheBlockedPassageInItsBlast) {
    // The distances decide this test. The bomb goes off near (-1.5, 0): the first guard starts 2.5
    // units away and the second about 16, while the far passage at (14, 12) is nearly 20 away.
    play(6, {{"initaL_check_point", true},
             {"isGrenadeLevel", true},
             {"initaL_check_pos", marker(-4, -14)},
             {"lockedDoor", marker(0, 0, 90)},
             {"BlockedDoors", {marker(14, 12)}},
             {"TimeBombs", {marker(-4, -12)}},
             {"positions", {marker(-1.5f, 2.5f), marker(-4, 16)}}});
    EnemySpawnManager& level = spawner();
    // Deliberately off centre, about 1.1 units along the diagonal, where `stand_on` would have
    // used the exact middle.
    stand_at(level.inital_checkPoint->transform().position() + glm::vec3{0.8f, 0.0f, 0.8f});
    EXPECT_TRUE(shown("EquipPanel")) << "the first bomb tells how it is used";
    EXPECT_EQ(Constants::NoOfTimeBombs, 1) << "anywhere on the point the bomb lying there is taken";
    // The pause comes a moment after the panel opens, so the test lets that delay pass before
    // checking for it.
    engine.run_for(1.1);
    EXPECT_TRUE(Methods::isPaused());
    ASSERT_TRUE(press("EquipOkButton"));
    EXPECT_FALSE(Methods::isPaused());
    // Closing the panel must not hand out the bomb a second time.
    EXPECT_EQ(Constants::NoOfTimeBombs, 1);
    stand_on(*level.HintTimeBombs[0]);
    EXPECT_EQ(Constants::NoOfTimeBombs, 2);
    EXPECT_TRUE(Constants::IsBombEquipped);

    stand_at({-1.5f, 0.0f, 0.0f});
    EXPECT_EQ(text_of("PassageMessage"), "Tap on time bomb icon to remove hurdles");
    ASSERT_TRUE(press("TimeBombButton"));
    EXPECT_FALSE(press("TimeBombButton")) << "one bomb at a time";
    std::vector<std::string> counted;
    // The text is read before each second is run, so the samples fall at about 0, 1, 2 and 3
    // seconds after the press and give 3, 2, 1, 0. The last pass still runs a fourth second, which
    // carries the test past the zero.
    for (int second = 0; second < 4; ++second) {
        counted.push_back(text_of("BombTimeText"));
        engine.run_for(1.0);
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1", "0"}));
    engine.run_frames(5);
    EXPECT_FALSE(level.BlockedDoor->active_self()) << "the passage in the blast is clear";
    EXPECT_TRUE(level.HintBlockedDoors[0]->active_self()) << "the far one still blocks";
    EXPECT_TRUE(Constants::TimeBombUsed);
    // Compared with "at most zero" because only the death matters here, not how far the damage
    // overshoots.
    EXPECT_LE(level.enemyObjects[0]->get_component<HealthController>()->health, 0.0f)
        << "a guard in the blast";
    EXPECT_GT(level.enemyObjects[1]->get_component<HealthController>()->health, 0.0f) << "a guard far off";
    EXPECT_FALSE(shown("BombTimePanel"));

    engine.run_for(1.1);
    ASSERT_TRUE(shown("TimeBombButton")) << "the second bomb is ready";
    EXPECT_EQ(text_of("BombCount"), "1");
    // The countdown has to be back at 3, or the second bomb would start from the first one's
    // finished count.
    EXPECT_EQ(engine.find("TimeBombButton")->get_component<GernadeScript>()->Timer, 3);
}

TEST_F(EscapeLevelTest, ALitFenceHurtsAndADarkOneDoesNot) {
    // Both fences have the same timing and stand 8 units apart, so he can be in one without
    // touching the other.
    play(7, {{"LaserFencePos",
              {json{{"position", {-4, 0, -14}}, {"onTime", 2}, {"offTime", 2}, {"x_scale", 4}},
               json{{"position", {-4, 0, -6}}, {"onTime", 2}, {"offTime", 2}, {"x_scale", 4}}}}});
    auto& dark = *spawner().LaserFence[1];
    auto& beam = *dark.get_component<DoneLaserBlinking>();
    // Waiting for the change, instead of running a fixed time, leaves nearly the whole 2 s dark
    // phase for the three frames of `stand_on`. The limit of 2.5 s allows some slack over the 2 s
    // period.
    ASSERT_TRUE(run_until([&] { return !beam.lit(); }, 2.5)) << "the beam goes dark after its 2 s";
    auto* alarm = escape().alarmSound.get();
    stand_on(dark);
    EXPECT_EQ(health().health, 100.0f) << "a dark fence senses nobody";
    EXPECT_EQ(alarm->plays(), 0);
    EXPECT_FALSE(dark.get_component<engine::MeshRenderer>()->enabled());

    // He has to leave before the beams return, or the fence he stands in would light around him
    // and spoil the check on the other one.
    step_away();
    auto& lit = *spawner().LaserFence[0];
    ASSERT_TRUE(run_until([&] { return lit.get_component<DoneLaserBlinking>()->lit(); }, 2.5))
        << "and lights again 2 s later";
    EXPECT_TRUE(lit.get_component<engine::AudioSource>()->is_playing()) << "a lit fence hums";
    stand_on(lit);
    // 100 less 110 would be -10, so the exact zero also shows that health does not go negative.
    EXPECT_EQ(health().health, 0.0f) << "110 is more than a full inmate has";
    EXPECT_EQ(alarm->plays(), 1);
    EXPECT_TRUE(shown("ReviveScreen"));
}

TEST_F(EscapeLevelTest, TheLaserCardSwitchesEveryFenceOff) {
    // With 60 s on, the beam would stay lit for the whole test. Crossing it unhurt can therefore
    // only be due to the card, not to a dark phase.
    play(7, {{"CardPosition", marker(-4, -14)},
             {"LaserFencePos",
              {json{{"position", {-4, 0, -6}}, {"onTime", 60}, {"offTime", 1}, {"x_scale", 4}}}}});
    stand_on(*spawner().LaserCARD);
    EXPECT_TRUE(Constants::CardEquiped);
    EXPECT_TRUE(shown("LaserCardIcon"));
    EXPECT_EQ(text_of("EquipText"), "Great! You have found the Laser Card.");
    EXPECT_FALSE(spawner().LaserFence[0]->active_in_hierarchy());
    ASSERT_TRUE(press("EquipOkButton"));
    stand_at({-4.0f, 0.0f, -6.0f});
    EXPECT_EQ(health().health, 100.0f);
}

// Cameras watch the east hall; the computer room lies behind the central wall's door.
const json camera_level = {{"ComputerRoomLevel", true},
                           {"ComputerRoomPos", marker(14, -14)},
                           {"lockedDoor", marker(0, 0, 90)},
                           {"CCTVCameraPos", {json{{"position", {4, 2.6, -18}}, {"rotation", {0, 0, 0}}}}},
                           {"runThreshold", 4},
                           {"positions", {marker(4, 16)}}};

TEST_F(EscapeLevelTest, ACameraConeRaisesTheAlarmAndTheComputerRoomSwitchesTheConesOff) {
    play(8, camera_level);
    auto& cone = *spawner().CCTvCamera[0]->find_child("CCTVLight");
    auto& guard = *spawner().enemyObjects[0];
    // The camera hangs at z = -18, so he stands 3 units in front of it on the floor.
    stand_at({4.0f, 0.0f, -15.0f});
    EXPECT_TRUE(escape().isAlarmSoundPlaying);
    EXPECT_TRUE(escape().alarmSound->is_playing());
    EXPECT_EQ(cone.get_component<engine::VisionCone>()->color, escape().RedColour);
    EXPECT_TRUE(guard.get_component<AIController>()->isNeedToChase);
    // The level sets this threshold to 4, so 50 shows that the alarm overrides the level's own
    // value.
    EXPECT_EQ(guard.get_component<AIController>()->runThreshold, 50.0f);
    EXPECT_EQ(guard.get_component_in_children<WeaponCollisionCheck>(true)->hitDamage, 5.0f);
    // He leaves the cone first, so that nothing renews the alarm while it runs out.
    step_away();
    engine.run_for(7.1);
    EXPECT_FALSE(escape().isAlarmSoundPlaying);
    EXPECT_EQ(cone.get_component<engine::VisionCone>()->color, escape().defaultColour);

    EXPECT_FALSE(Constants::ComputerRoomReached);
    stand_on(*spawner().ComputerRoom);
    EXPECT_TRUE(Constants::ComputerRoomReached);
    // Asked through the hierarchy, so a cone counts as off whether it or a parent was deactivated.
    EXPECT_FALSE(cone.active_in_hierarchy()) << "the cones are off";
    EXPECT_FALSE(spawner().LockedDoor->active_self()) << "the room unlocks its door";
    EXPECT_TRUE(shown("EquipPanel"));
    ASSERT_TRUE(press("EquipOkButton"));
    stand_at({4.0f, 0.0f, -15.0f});
    // `plays` counts starts since the scene loaded. The one start is the alarm from the first
    // visit, so the second visit added none.
    EXPECT_EQ(escape().alarmSound->plays(), 1) << "no cone is left to raise it again";
}

TEST_F(EscapeLevelTest, AWrongCodeKeepsTheDoorShutAndTheRightOneOpensIt) {
    json level = camera_level;
    level["password"] = "2468";
    play(9, level);
    stand_on(*spawner().ComputerRoom);
    ASSERT_TRUE(shown("PasswordPanel"));
    EXPECT_TRUE(Methods::isPaused()) << "the game waits for the code";
    // All five clicks are accepted even though the game is paused. The limit of four digits acts
    // on the display, not on the buttons.
    for (const char* digit : {"1", "2", "3", "4", "5"}) ASSERT_TRUE(press(digit));
    EXPECT_EQ(text_of("PasswordText"), "1234") << "a fifth digit is ignored";
    ASSERT_TRUE(press("KeypadOk"));
    EXPECT_EQ(text_of("PasswordText"), "WRONG");
    EXPECT_TRUE(spawner().LockedDoor->active_self());
    EXPECT_TRUE(shown("PasswordPanel"));
    EXPECT_FALSE(Constants::ComputerRoomReached);
    // The display clears itself after the refusal, and the next attempt is typed only once it is
    // empty.
    engine.run_for(1.1);
    EXPECT_EQ(text_of("PasswordText"), "");
    EXPECT_TRUE(press("KeypadBack")) << "back on an empty display does nothing";

    // Typed as 2469, cut back to 246, then completed to 2468. The right code thus also proves that
    // back removes just the last digit.
    for (const char* digit : {"2", "4", "6", "9"}) ASSERT_TRUE(press(digit));
    ASSERT_TRUE(press("KeypadBack"));
    ASSERT_TRUE(press("8"));
    ASSERT_TRUE(press("KeypadOk"));
    EXPECT_FALSE(shown("PasswordPanel"));
    EXPECT_FALSE(spawner().LockedDoor->active_self()) << "the right code opens the door";
    EXPECT_TRUE(Constants::ComputerRoomReached);
    EXPECT_FALSE(spawner().CCTvCamera[0]->find_child("CCTVLight")->active_self());
    EXPECT_FALSE(spawner().ComputerRoom->get_component<engine::BoxCollider>()->enabled())
        << "the room does not ask again";
    ASSERT_TRUE(press("EquipOkButton"));
    EXPECT_FALSE(Methods::isPaused());
}

TEST_F(EscapeLevelTest, EachFirstTimeMessageShowsOncePerInstallation) {
    struct Case {
        json kind;
        const char* starts;
    };
    // The four kinds run in one fixture, so each message must be remembered separately: a shared
    // mark would silence the second kind. The leading space in the laser text is part of what is
    // compared.
    for (const auto& [kind, starts] :
         {Case{{{"WeaponLevel", true}}, "Congratulations!"}, Case{{{"CCTVFirstLevel", true}}, "Be careful."},
          Case{{{"FirstLaserLevel", true}}, " Be careful."}, Case{{{"isGasCylinderLevel", true}}, "WOW!"}}) {
        SCOPED_TRACE(kind.dump());
        // The second pass loads the same level again and expects neither panel nor pause, so the
        // mark has to survive a reload of the scene.
        for (bool first : {true, false}) {
            json level = {{"initaL_check_point", true}, {"initaL_check_pos", marker(-4, -14)}};
            level.update(kind);
            play(10, level);
            stand_on(*spawner().inital_checkPoint);
            EXPECT_EQ(shown("EquipPanel"), first);
            if (first) {
                EXPECT_TRUE(text_of("EquipText").starts_with(starts)) << text_of("EquipText");
            }
            engine.run_for(1.1);
            EXPECT_EQ(Methods::isPaused(), first);
            // The first pass never presses the panel's button and so ends paused. The game is
            // resumed here so that the next `play` starts with time running.
            Methods::resumeGame();
        }
    }
}

TEST_F(EscapeLevelTest, AMessageClosedBeforeItsPauseLeavesTheGameRunning) {
    play(10, {{"initaL_check_point", true}, {"CCTVFirstLevel", true}, {"initaL_check_pos", marker(-4, -14)}});
    stand_on(*spawner().inital_checkPoint);
    ASSERT_TRUE(press("EquipOkButton"));
    // Longer than the 1.1 s within which other tests see the pause arrive, so a pause still
    // pending after the panel closed would show up here.
    engine.run_for(2.0);
    EXPECT_FALSE(Methods::isPaused());
}

TEST_F(EscapeLevelTest, KillingTheLastGuardDoesNotWinButThePartnerThroughTheEscapePointDoes) {
    json level = key_level;
    level["positions"] = {marker(-4, 4)};
    play(5, level);
    auto& guard = *spawner().enemyObjects[0];
    // Far more damage than needed, so one hit surely kills the level's only guard. The wait that
    // follows gives a wrongly triggered win time to appear.
    guard.get_component<HealthController>()->getHitWithDamage(1000.0f, 1);
    engine.run_for(2.0);
    EXPECT_FALSE(hud().levelOver) << "an escape level is won by the partner reaching safety";

    auto& her = *spawner().wife->get_component<Civilian>();
    stand_on(*spawner().inital_checkPoint);
    stand_at({-1.2f, 0.0f, 0.0f});
    ASSERT_TRUE(press("KeyButton"));
    // She starts at (-6, -16), about 17 units from him in a straight line, and needs these seconds
    // to catch up.
    engine.run_for(8.0);
    EXPECT_LT(glm::distance(her.transform().position(), inmate().transform().position()), 3.0f)
        << "she came along once the door was open";
    stand_on(*spawner().escapeCheckPoint);
    EXPECT_TRUE(hud().levelOver);
    // `levelOver` is set by a win and by a loss alike, and `isGameOver` tells them apart: false
    // here, true in the tests where she dies.
    EXPECT_FALSE(Constants::isGameOver) << "won";
    EXPECT_TRUE(her.checkPointReached);
    engine.run_for(16.0);
    EXPECT_LT(glm::distance(her.transform().position(), spawner().safeArea->transform().position()), 3.0f)
        << "she walked to safety";
}

TEST_F(EscapeLevelTest, ThePartnersDeathLosesTheLevel) {
    play(5, {{"wifePosition", marker(-4, -10)},
             {"MovingPartnerLevel", true},
             {"LaserFencePos",
              {json{{"position", {-4, 0, -6}}, {"onTime", 60}, {"offTime", 1}, {"x_scale", 4}}}}});
    auto& her = *spawner().wife->get_component<Civilian>();
    // He is teleported past the fence at z = -6 and so never touches it. She starts at z = -10 and
    // has to walk through it to follow him.
    stand_at({-4.0f, 0.0f, -2.0f});
    engine.run_for(4.0);
    // The flag reads opposite to its name: `killed` turns false when she dies, so false is the
    // expected death.
    EXPECT_FALSE(her.killed) << "she followed him through the lit fence";
    EXPECT_TRUE(hud().levelOver);
    EXPECT_TRUE(Constants::isGameOver);
}

TEST_F(EscapeLevelTest, AGuardAlarmedByACameraStrikesThePartnerBesideTheInmateAndHerDeathLoses) {
    // The camera at z = -13 looks towards the inmate at z = -8.6, with the guard between them at z
    // = -12. One position means one guard, so the lookup by tag below can only find him.
    play(5, {{"wifePosition", marker(-10, -8.6f)},
             {"positions", {marker(-10, -12)}},
             {"CCTVCameraPos", {json{{"position", {-10, 2.6, -13}}, {"rotation", {0, 0, 0}}}}}});
    auto& her = *spawner().wife->get_component<Civilian>();
    her.health = 0.0f;  // the next blow that lands on her kills her
    stand_at({-10.0f, 0.0f, -8.6f}, 180.0f);
    // Guards step round her; she is in the way once she stands between him and the inmate.
    engine::SceneObject& guard = *engine.find_with_tag(Constants::BRASK_TAG_ENEMY);
    // Measured anew on each call, because `run_until` repeats it every frame while the guard
    // walks.
    const auto within_reach = [&] {
        return glm::distance(guard.transform().position(), inmate().transform().position()) <
               guard.get_component<AIController>()->AttackThreshold;
    };
    ASSERT_TRUE(run_until(within_reach, 30.0)) << "the alarm sends the guard to the inmate";
    // The midpoint puts her in the line of the blow. It is done only once the guard is in reach,
    // since he would otherwise walk round her.
    her.transform().set_position((guard.transform().position() + inmate().transform().position()) * 0.5f);
    ASSERT_TRUE(run_until([&] { return !her.killed; }, 30.0)) << "the guard's swings at the inmate reach her";
    EXPECT_GT(health().health, 0.0f) << "she died, not he";
    EXPECT_TRUE(hud().levelOver);
    EXPECT_TRUE(Constants::isGameOver);
}

TEST_F(EscapeLevelTest, TheHintsOfTheTrailAreReadInTurnAndAShoutHintBringsTheBribe) {
    const std::string first = "Find the key in the west hall, then walk up to the central door.";
    play(5, {{"PopUpDes",
              {json{{"position", {-4, 0, -14}}, {"rotation", {0, 0, 0}}, {"desc", first}},
               json{{"position", {-4, 0, -6}},
                    {"rotation", {0, 0, 0}},
                    {"desc", "Pay him."},
                    {"ShoutIconHint", true}}}}});
    auto& trail = *escape().CurrentHint;
    // The second spot is visited first on purpose: the trail must ignore it while the first hint
    // is unread.
    stand_at({-4.0f, 0.0f, -6.0f});
    EXPECT_EQ(Constants::NumberOfHints, 0) << "the second hint waits for the first";

    stand_at({-4.0f, 0.0f, -14.0f});
    EXPECT_EQ(Constants::NumberOfHints, 1);
    // The panel shows the text after it has been laid out, so the expected string goes through the
    // same function with the same size.
    EXPECT_EQ(text_of("EquipText"), Constants::ResolveTextSize(first, 35));
    EXPECT_FALSE(trail.hint_spot(0)->active_self());
    // An index from zero: 1 now points at the second hint. `NumberOfHints` counts hints picked up
    // instead, and the two part ways at the shout hint, where it reaches 2 while the index stays
    // at 1.
    EXPECT_EQ(trail.currentHintnumber, 1);
    engine.run_for(0.25);
    EXPECT_TRUE(Methods::isPaused());
    ASSERT_TRUE(press("EquipOkButton"));
    EXPECT_FALSE(Methods::isPaused());
    EXPECT_FALSE(shown("ShoutButton"));

    stand_at({-4.0f, 0.0f, -6.0f});
    EXPECT_EQ(Constants::NumberOfHints, 2);
    EXPECT_EQ(trail.currentHintnumber, 1) << "the bribe, not the pick-up, moves a shout hint on";
    // The shout button is checked only after the panel has been closed, which is when the bribe
    // can be offered.
    ASSERT_TRUE(press("EquipOkButton"));
    EXPECT_TRUE(shown("ShoutButton"));
}

}  // namespace
}  // namespace hg
