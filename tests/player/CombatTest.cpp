/*
 * Checks fighting from a single hit up to a guard's death, on small scenes built by hand instead
 * of the game's own. CombatTest makes bare characters with fighter(), and the derived fixtures add
 * weapons, a sneak zone or pickups to that base. A test sets tags, fields and the static values in
 * Constants and PreferenceManager, lets the components start with them, then hits or opens an
 * attack window and runs the engine for a known time. Health falls either by a direct
 * getHitWithDamage() or by a weapon's trigger touch inside its window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/LMC.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "enemies/AIController.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Image.h"
#include "hud/HudScript.h"
#include "player/AttackAnimationEventReciever.h"
#include "player/CameraShake.h"
#include "player/Controller3DExample.h"
#include "player/DummyEnemy.h"
#include "player/GunAnimScript.h"
#include "player/HealthController.h"
#include "player/PlayerScript.h"
#include "player/SpecialSneakAttack.h"
#include "player/WeaponCollisionCheck.h"
#include "player/riotModeWeaponHiding.h"

namespace hg {
namespace {

const std::string blood_tag = "Blood";

// Static, because weapons keep the template's address; the tag is what blood_count() searches for.
const engine::Template& blood_template() {
    static const engine::Template blood{"Blood", [](engine::Engine& engine) -> engine::SceneObject& {
                                            auto& object = engine.create_object("Blood");
                                            object.set_tag(blood_tag);
                                            return object;
                                        }};
    return blood;
}

// The static game state these tests touch goes back to its class defaults.
class CombatTest : public ::testing::Test {
protected:
    CombatTest() {
        engine::log::capture();
        engine::log::clear_recent();
    }

    // The tag decides how HealthController treats the character, as inmate, guard or bystander.
    // Health is set before the first frame, which matters for the health bar: its full length is
    // the health held at the start.
    engine::SceneObject& fighter(const std::string& tag, float health, const glm::vec3& position = {}) {
        auto& object = engine.create_object(tag);
        object.set_tag(tag);
        object.transform().set_position(position);
        object.add_component<engine::AudioSource>();
        object.add_component<engine::Animator>();
        auto& life = object.add_component<HealthController>();
        life.health = health;
        life.hitSound = {"hit", 0.2f};
        life.hitVoice = {"voice", 0.2f};
        life.DeathSound = {"death", 0.5f};
        return object;
    }

    static HealthController& life(engine::SceneObject& object) {
        return *object.get_component<HealthController>();
    }
    static engine::Animator& anim(engine::SceneObject& object) {
        return *object.get_component<engine::Animator>();
    }

    // One frame lets the new components start, so everything they read at the start must be set
    // before this call.
    void start_all() { engine.run_frames(1); }
    std::size_t blood_count() const { return engine.find_all_with_tag(blood_tag).size(); }

    engine::Engine engine{{.seed = 3}};
};

TEST_F(CombatTest, AHitLowersHealthDownToZeroAndTheRiotTutorialFloorHoldsOnlyForTheInmate) {
    struct Case {
        const char* tag;
        Constants::GAME_MODE mode;
        int riot_level;
        float health, damage, left;
    };
    const auto player = Constants::BRASK_TAG_PLAYER.c_str();
    const auto enemy = Constants::BRASK_TAG_ENEMY.c_str();
    using Mode = Constants::GAME_MODE;
    // The floor of 10 needs all three: the player tag, riot mode and riot level 1. There 10 - 9
    // stays 10, while at level 2, in escape mode or for a guard it becomes 1. Damage above the
    // health left stops at zero, as with 11 - 110.
    for (auto [tag, mode, riot_level, health, damage, left] : {Case{player, Mode::ESCAPE, 1, 15, 9, 6},
                                                               {player, Mode::ESCAPE, 1, 5, 9, 0},
                                                               {player, Mode::RIOT, 1, 10, 9, 10},
                                                               {player, Mode::RIOT, 4, 15, 9, 6},
                                                               {player, Mode::RIOT, 4, 11, 110, 0},
                                                               {player, Mode::RIOT, 2, 10, 9, 1},
                                                               {player, Mode::ESCAPE, 4, 10, 9, 1},
                                                               {enemy, Mode::RIOT, 1, 10, 9, 1},
                                                               {"Untagged", Mode::RIOT, 1, 30, 9, 21}}) {
        Constants::SelectedGameMode = mode;
        PreferenceManager::setRiotLevel(riot_level);
        auto& object = fighter(tag, health);
        start_all();
        life(object).getHitWithDamage(damage, 1);
        EXPECT_EQ(life(object).health, left) << tag << " riot level " << riot_level << " at " << health;
        // A player hit to zero can leave the game paused; this lets the next case run again.
        Methods::resumeGame();
    }
}

TEST_F(CombatTest, AHitAtTheRiotFloorStillPlaysTheInmatesHitReaction) {
    Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
    PreferenceManager::setRiotLevel(1);
    auto& inmate = fighter(Constants::BRASK_TAG_PLAYER, 10);
    start_all();
    life(inmate).getHitWithDamage(9, 1);
    EXPECT_EQ(life(inmate).health, 10);
    // The flag is a pulse that is taken back without further calls, here within 0.12 seconds.
    EXPECT_TRUE(anim(inmate).get_bool("GotHits"));
    engine.run_for(0.12);
    EXPECT_FALSE(anim(inmate).get_bool("GotHits"));
}

TEST_F(CombatTest, TheHealthBarShowsTheShareOfHealthLeftAndVanishesAtZero) {
    auto& guard = fighter(Constants::BRASK_TAG_ENEMY, 40);
    auto& bar = engine.create_object("bar");
    bar.transform().local_scale = {1.0f, 0.5f, 2.0f};
    life(guard).healthBar.reset(&bar);
    start_all();
    life(guard).getHitWithDamage(10, 1);
    // 30 of 40 left gives 0.75 on x alone.
    EXPECT_FLOAT_EQ(bar.transform().local_scale.x, 0.75f);
    EXPECT_EQ(bar.transform().local_scale.y, 0.5f);
    EXPECT_EQ(bar.transform().local_scale.z, 2.0f);
    life(guard).getHitWithDamage(100, 1);
    // At zero the whole scale goes, not only the width.
    EXPECT_EQ(bar.transform().local_scale, glm::vec3(0.0f));
}

TEST_F(CombatTest, TheInmateHitToZeroGetsTheReviveOfferWithTheGamePaused) {
    PreferenceManager::SetCineMaticHasPlayed();
    auto& inmate = fighter(Constants::BRASK_TAG_PLAYER, 9);
    auto& hud_object = engine.create_object("Hud");
    hud_object.set_tag(Constants::T_HUD);
    auto& hud = hud_object.add_component<HudScript>();
    hud.reviveScreen = &engine.create_object("ReviveScreen");
    hud.reviveScreen->set_active(false);
    hud.healthBar = &engine.create_object("HealthBar").add_component<engine::Image>();
    start_all();
    life(inmate).getHitWithDamage(9, 1);
    EXPECT_EQ(life(inmate).health, 0);
    EXPECT_TRUE(Methods::isPaused());
    EXPECT_EQ(engine.time().time_scale(), 0.0f);
    // The last hit starts no hit reaction: the offer takes its place.
    EXPECT_FALSE(anim(inmate).get_bool("GotHits"));
    EXPECT_TRUE(hud.reviveScreen->active_self());
    EXPECT_EQ(hud.healthBar->fill_amount, 0.0f);
}

TEST_F(CombatTest, DecliningTheReviveEndsInTheDeathPose) {
    auto& inmate = fighter(Constants::BRASK_TAG_PLAYER, 9);
    auto& controller = inmate.add_component<Controller3DExample>();
    anim(inmate).set_bool("Attacking", true);
    start_all();
    life(inmate).getHitWithDamage(9, 1);
    life(inmate).ReviveNo();
    EXPECT_TRUE(controller.isDead);
    EXPECT_FALSE(anim(inmate).get_bool("Attacking"));
    EXPECT_EQ(anim(inmate).get_integer("State"), 2);
    EXPECT_TRUE(anim(inmate).apply_root_motion);
}

TEST_F(CombatTest, AHitGuardTurnsOnTheInmateAndIsHeldInItsHitReactionFor1_12Seconds) {
    auto& guard = fighter(Constants::BRASK_TAG_ENEMY, 100);
    auto& ai = guard.add_component<AIController>();
    anim(guard).set_bool("Attacking", true);
    start_all();
    life(guard).getHitWithDamage(9, 1);
    EXPECT_EQ(life(guard).health, 91);
    EXPECT_TRUE(ai.isNeedToChase);
    EXPECT_TRUE(ai.hudOverride);
    EXPECT_FALSE(anim(guard).get_bool("Attacking"));
    // The hold lasts 1.12 seconds: it must still stand after 1.0 and be gone after 1.2.
    engine.run_for(1.0);
    EXPECT_TRUE(ai.hudOverride);
    engine.run_for(0.2);
    EXPECT_FALSE(ai.hudOverride);
}

TEST_F(CombatTest, AGuardDiesOnceLosesItsWeaponAndCountsDownTheFiringTutorialOnlyInRiotLevel7) {
    struct Case {
        Constants::GAME_MODE mode;
        int level;
        int tutorial_left;
    };
    for (auto [mode, level, tutorial_left] : {Case{Constants::GAME_MODE::RIOT, 7, 5},
                                              {Constants::GAME_MODE::RIOT, 6, 6},
                                              {Constants::GAME_MODE::ESCAPE, 7, 6}}) {
        Constants::SelectedGameMode = mode;
        Constants::Selected_Level = level;
        // Static and changed by the riot level 7 case, so each case starts it at 6 again.
        Constants::EnemiesCountFiringTutorial = 6;
        auto& guard = fighter(Constants::BRASK_TAG_ENEMY, 10);
        auto& baton = engine.create_object("baton", &guard);
        auto& receiver = guard.add_component<AttackAnimationEventReciever>();
        receiver.isPlayer = false;
        receiver.weapon.reset(&baton.add_component<WeaponCollisionCheck>());
        receiver.weapon->canHit = true;
        int deaths = 0;
        life(guard).onDeath.add([&](engine::SceneObject& dying) {
            EXPECT_EQ(&dying, &guard);
            ++deaths;
        });
        start_all();
        // The first hit leaves 10 - 9 = 1, the second kills, and the third falls on a dead guard:
        // it raises no second death but still overwrites the kind with 2.
        life(guard).getHitWithDamage(9, 1);
        EXPECT_EQ(deaths, 0);
        life(guard).getHitWithDamage(9, 1);
        life(guard).getHitWithDamage(9, 2);
        EXPECT_EQ(deaths, 1) << level;
        EXPECT_EQ(life(guard).health, 0);
        EXPECT_EQ(life(guard).DeathType, 2) << "the latest hit's kind is kept";
        EXPECT_TRUE(baton.destroyed());
        EXPECT_TRUE(anim(guard).apply_root_motion);
        EXPECT_EQ(Constants::EnemiesCountFiringTutorial, tutorial_left) << level;
    }
}

// Two characters side by side along x; the weapon's trigger box reaches whatever stands in it.
class WeaponTest : public CombatTest {
protected:
    // The wielder stands at the origin with a weapon in the hand and one on the leg, both children
    // that move with him. He starts as the inmate; tests with a guard change the tag and isPlayer
    // together.
    WeaponTest() {
        wielder.set_tag(Constants::BRASK_TAG_PLAYER);
        body = &wielder.add_component<engine::CapsuleCollider>();
        wielder.add_component<HealthController>();
        receiver = &wielder.add_component<AttackAnimationEventReciever>();
        receiver->weapon.reset(&weapon_at(hand, {0.0f, 1.0f, 0.0f}));
        receiver->LegWeapon.reset(&weapon_at(leg, {0.0f, 0.3f, 0.0f}));
    }

    // Builds a closed weapon. The box is 3 long and centred on the wielder, so it covers x from
    // -1.5 to 1.5 and reaches targets at 1 and -1 alike. No damage is set, so a blow takes the
    // class default, 9 in these tests.
    WeaponCollisionCheck& weapon_at(engine::SceneObject& weapon, const glm::vec3& local) {
        weapon.transform().local_position = local;
        auto& box = weapon.add_component<engine::BoxCollider>();
        box.is_trigger = true;
        box.size = {3.0f, 0.4f, 0.4f};
        // Off until an attack opens it; switching it on next to a target is what starts a touch.
        box.set_enabled(false);
        auto& mover = weapon.add_component<engine::Rigidbody>();
        mover.is_kinematic = true;
        mover.use_gravity = false;
        auto& check = weapon.add_component<WeaponCollisionCheck>();
        // The wielder stands inside his own weapon's box; this collider is how the weapon knows to
        // spare him.
        check.self.reset(body);
        check.bloodSplat = &blood_template();
        return check;
    }

    // The box is 0.6 wide and 2 high around the object's origin: at x = 1 it spans 0.7 to 1.3 and
    // reaches up to y = 1, where it meets the hand's box from 0.8 to 1.2 as well as the leg's from
    // 0.1 to 0.5.
    engine::SceneObject& target(const std::string& tag, float x, float health = 100) {
        auto& object = fighter(tag, health, {x, 0.0f, 0.0f});
        object.add_component<engine::BoxCollider>().size = {0.6f, 2.0f, 0.6f};
        return object;
    }

    // Longer than two physics steps of 0.02 seconds, so a touch that begins now is reported before
    // it returns.
    void step() { engine.run_for(0.05); }

    // Members are built in this order, so the wielder exists before hand and leg take him as their
    // parent, and engine of the base class before all of them.
    engine::SceneObject& wielder = engine.create_object("wielder");
    engine::CapsuleCollider* body = nullptr;
    AttackAnimationEventReciever* receiver = nullptr;
    engine::SceneObject& hand = engine.create_object("hand", &wielder);
    engine::SceneObject& leg = engine.create_object("leg", &wielder);
};

TEST_F(WeaponTest, TheInmatesWeaponHurtsOnlyInsideItsWindowAndNeverItsWielder) {
    auto& dummy = target(Constants::BRASK_TAG_ENEMY, 1.0f);
    start_all();
    step();
    EXPECT_EQ(life(dummy).health, 100) << "window closed";
    receiver->OnWeaponAttackStart();
    EXPECT_TRUE(receiver->weapon->canHit);
    EXPECT_TRUE(receiver->weapon->isPlayer);
    EXPECT_TRUE(Constants::isAttackStart);
    step();
    EXPECT_EQ(life(dummy).health, 91);
    EXPECT_EQ(life(wielder).health, 100);
    EXPECT_EQ(blood_count(), 1u);
    // The boxes still overlap, but a hit is dealt only when a touch begins.
    step();
    EXPECT_EQ(life(dummy).health, 91) << "one hit per touch";
    receiver->OnWeaponAttackEnd();
    EXPECT_FALSE(receiver->weapon->canHit);
    EXPECT_FALSE(Constants::isAttackStart);
    engine.run_for(1.1);
    EXPECT_EQ(blood_count(), 0u) << "blood is removed after a second";
}

// The victim lights up and fades back, is pushed a step straight away from the wielder, and the
// view shakes and settles; a touch outside the blow's window shows none of it.
TEST_F(WeaponTest, ALandedBlowFlashesTheVictimPushesHimAwayAndShakesTheView) {
    auto& rig = engine.create_object(Constants::TAGS::T_CAMERA_HOLDER);
    rig.set_tag(Constants::TAGS::T_CAMERA_HOLDER);
    auto& shake = rig.add_component<CameraShake>();
    auto& camera = engine.create_object("MainCamera", &rig).add_component<engine::Camera>();
    auto& dummy = target(Constants::BRASK_TAG_ENEMY, 1.0f);
    auto& look = dummy.add_component<engine::ModelRenderer>();
    start_all();
    receiver->weapon->enableCollider();
    step();
    EXPECT_EQ(look.flash, 0.0f) << "window closed";
    EXPECT_FALSE(shake.shaking());
    EXPECT_EQ(dummy.transform().position(), glm::vec3(1.0f, 0.0f, 0.0f));
    // The dummy already stands in the box, and only the start of a touch can hit. Ending the
    // attack first lets the next start make a fresh touch.
    receiver->OnWeaponAttackEnd();

    receiver->OnWeaponAttackStart();
    // Two frames are enough for the blow to land while the flash is still bright; half a second
    // later all has faded.
    engine.run_frames(2);
    ASSERT_EQ(life(dummy).health, 91);
    EXPECT_GT(look.flash, 0.5f);
    EXPECT_TRUE(shake.shaking());
    EXPECT_NE(camera.shake, glm::vec3{0.0f});
    engine.run_for(0.5);
    EXPECT_EQ(look.flash, 0.0f);
    EXPECT_FALSE(shake.shaking());
    EXPECT_EQ(camera.shake, glm::vec3{0.0f});
    const glm::vec3 at = dummy.transform().position();
    // A push of 0.25 from x = 1, away from the wielder at 0; height and z do not change.
    EXPECT_NEAR(at.x, 1.25f, 0.01f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
}

TEST_F(WeaponTest, ATouchWhileTheColliderIsOnButTheWindowIsClosedDealsNothing) {
    auto& dummy = target(Constants::BRASK_TAG_ENEMY, 1.0f);
    start_all();
    receiver->weapon->enableCollider();
    step();
    EXPECT_EQ(life(dummy).health, 100);
    EXPECT_EQ(blood_count(), 0u);
}

TEST_F(WeaponTest, TwoCharactersTouchedInOneStepAreBothHit) {
    auto& left = target(Constants::BRASK_TAG_ENEMY, -1.0f);
    auto& right = target(Constants::BRASK_TAG_ENEMY, 1.0f);
    start_all();
    receiver->OnKickAttackStart();
    const auto steps_before = engine.physics_step_count();
    // One frame of exactly one physics step, as the count below confirms: both hits come from the
    // same step, so hitting one target must not use up the blow for the other.
    engine.run_frames(1, 0.02);
    EXPECT_EQ(engine.physics_step_count(), steps_before + 1);
    EXPECT_EQ(life(left).health, 91);
    EXPECT_EQ(life(right).health, 91);
    receiver->OnKickAttackEnd();
    EXPECT_FALSE(receiver->LegWeapon->canHit);
}

TEST_F(WeaponTest, AGuardsWeaponHurtsTheInmateOnlyInItsAttackWindow) {
    wielder.set_tag(Constants::BRASK_TAG_ENEMY);
    receiver->isPlayer = false;
    auto& inmate = target(Constants::BRASK_TAG_PLAYER, 1.0f);
    start_all();
    receiver->weapon->enableCollider();
    // canHit is forced on, yet a guard's weapon also needs enemyAttack, which is still off.
    receiver->weapon->canHit = true;
    step();
    EXPECT_EQ(life(inmate).health, 100) << "outside the attack window";
    EXPECT_EQ(blood_count(), 0u);
    // The inmate is already in the box, so the collider goes off for a step to end that touch
    // before the real attack.
    receiver->weapon->disableCollider();
    step();
    receiver->OnWeaponAttackStart();
    EXPECT_TRUE(receiver->weapon->enemyAttack);
    EXPECT_FALSE(Constants::isAttackStart);
    step();
    EXPECT_EQ(life(inmate).health, 91);
    EXPECT_EQ(blood_count(), 1u);
    receiver->OnWeaponAttackEnd();
    EXPECT_FALSE(receiver->weapon->enemyAttack);
}

TEST_F(WeaponTest, AGuardsWeaponHurtsOthersOnlyDuringDownDefenseAndWithoutBlood) {
    wielder.set_tag(Constants::BRASK_TAG_ENEMY);
    receiver->isPlayer = false;
    auto& partner = target("Civilian", 1.0f);
    start_all();
    receiver->OnWeaponAttackStart();
    step();
    EXPECT_EQ(life(partner).health, 100);
    // Health is not read between this opening and the one by SetIsDownAnim(); after both, one blow
    // of 9 is all that has been dealt.
    receiver->OnDownDefenseStart();
    EXPECT_TRUE(receiver->weapon->isDownAnnim);
    step();
    receiver->OnDownDefenseEnd();
    EXPECT_FALSE(receiver->weapon->isDownAnnim);
    receiver->weapon->SetIsDownAnim(true);
    step();
    EXPECT_EQ(life(partner).health, 91);
    EXPECT_EQ(blood_count(), 0u);
}

TEST_F(WeaponTest, OnlyTheLatestStruckBystanderStandsUpAgain) {
    auto& first = target(Constants::BRASK_TAG_INMATE, 1.0f);
    auto& second = target(Constants::BRASK_TAG_INMATE, -1.0f);
    // Kept out of reach at first, so the two are struck one after the other while the weapon stays
    // open.
    second.get_component<engine::BoxCollider>()->set_enabled(false);
    start_all();
    receiver->OnWeaponAttackStart();
    step();
    EXPECT_EQ(anim(first).get_integer("State"), 3);
    engine.run_for(0.2);
    second.get_component<engine::BoxCollider>()->set_enabled(true);
    step();
    EXPECT_EQ(anim(second).get_integer("State"), 3);
    engine.run_for(0.6);
    // State 3 is the fallen pose and 0 the stand. The second blow takes over the single pending
    // recovery, so the first stays down although more time has passed for it.
    EXPECT_EQ(anim(first).get_integer("State"), 3);
    EXPECT_EQ(anim(second).get_integer("State"), 0);
}

class SneakZoneTest : public CombatTest {
protected:
    // The guard stands at the origin with the zone as his child, and the inmate waits at x = 5,
    // well outside. The scene is already started when a test begins, so anything added later needs
    // a frame of its own.
    SneakZoneTest() {
        Constants::Selected_Level = 3;
        guard.set_tag(Constants::BRASK_TAG_ENEMY);
        zone_object.add_component<engine::SphereCollider>().is_trigger = true;
        zone = &zone_object.add_component<SpecialSneakAttack>();
        zone->SpecialSneakButton.reset(&button);
        button.set_active(false);
        inmate.set_tag(Constants::BRASK_TAG_PLAYER);
        inmate.transform().set_position({5.0f, 0.0f, 0.0f});
        inmate.add_component<engine::CharacterController>().height = 1.0f;
        start_all();
    }

    void move_inmate_to(const glm::vec3& at) {
        inmate.transform().set_position(at);
        engine.run_for(0.05);
    }

    // Counts pooled voices that are sounding. They are objects of their own, so they could still
    // be heard after the guard is destroyed.
    int voices_playing() const {
        int playing = 0;
        for (auto* source : engine.find_objects_of_type<engine::AudioSource>())
            playing += source->object().name() == "PooledVoice" && source->is_playing() ? 1 : 0;
        return playing;
    }

    engine::SceneObject& guard = engine.create_object("guard");
    engine::SceneObject& zone_object = engine.create_object("zone", &guard);
    SpecialSneakAttack* zone = nullptr;
    engine::SceneObject& button = engine.create_object("sneak button");
    engine::SceneObject& inmate = engine.create_object("inmate");
};

TEST_F(SneakZoneTest, TheZoneBehindTheGuardArmsTheKillOnlyForASneakingInmate) {
    EXPECT_EQ(zone_object.get_component<engine::SphereCollider>()->radius, 0.9f);
    // 0.5 from the guard is inside the 0.9 radius, so only the missing sneak mode keeps the kill
    // unarmed.
    move_inmate_to({0.0f, 0.0f, -0.5f});
    EXPECT_FALSE(Constants::isSpecialSneakAttack) << "standing, not sneaking";
    EXPECT_FALSE(button.active_self());
    Constants::isSneakMode = 1;
    // From -0.5 to -0.6 he never leaves the zone: starting to sneak inside it is enough, without
    // entering again.
    move_inmate_to({0.0f, 0.0f, -0.6f});
    EXPECT_TRUE(Constants::isSpecialSneakAttack);
    EXPECT_TRUE(button.active_self());
    move_inmate_to({5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Constants::isSpecialSneakAttack);
    EXPECT_FALSE(button.active_self());
}

TEST_F(SneakZoneTest, TheKillRemovesTheGuardTheZoneBelongsTo) {
    // A Ref turns false once its object is destroyed, while the plain reference guard would
    // dangle.
    const engine::Ref<engine::SceneObject> guard_ref{&guard};
    Constants::isSneakMode = 1;
    move_inmate_to({0.0f, 0.0f, -0.5f});
    Constants::killedBySpecialSneak = true;
    engine.run_for(0.05);
    EXPECT_FALSE(Constants::killedBySpecialSneak);
    EXPECT_FALSE(Constants::isSpecialSneakAttack);
    EXPECT_FALSE(button.active_self());
    EXPECT_FALSE(guard_ref) << "the guard is gone";
}

// Whatever the level, the kill is the death of the guard the zone sits on, heard once by those
// who count deaths, and no hit or death is heard from him.
TEST_F(SneakZoneTest, TheKillIsTheDeathOfTheGuardTheZoneSitsOnInEveryLevel) {
    for (int level : {1, 3, 7}) {
        Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
        Constants::Selected_Level = level;
        // A new guard at x = 20 for each level, far from the one the fixture made, so only his
        // zone can be armed.
        auto& victim = fighter(Constants::BRASK_TAG_ENEMY, 10.0f, {20.0f, 0.0f, 0.0f});
        auto& victim_zone = engine.create_object("zone", &victim);
        victim_zone.add_component<engine::SphereCollider>().is_trigger = true;
        victim_zone.add_component<SpecialSneakAttack>().SpecialSneakButton.reset(&button);
        auto& health = *victim.get_component<HealthController>();
        int deaths = 0;
        health.onDeath.add([&deaths](engine::SceneObject&) { ++deaths; });
        const int firing_tutorial_left = Constants::EnemiesCountFiringTutorial;
        const engine::Ref<engine::SceneObject> victim_ref{&victim};
        engine.run_frames(1);

        Constants::isSneakMode = 1;
        move_inmate_to({20.0f, 0.0f, -0.5f});
        Constants::killedBySpecialSneak = true;
        engine.run_for(0.05);
        EXPECT_FALSE(victim_ref) << level << ": the guard is still there";
        EXPECT_EQ(deaths, 1) << level;
        EXPECT_EQ(voices_playing(), 0) << level << ": the take-down was heard";
        EXPECT_EQ(Constants::EnemiesCountFiringTutorial, firing_tutorial_left - (level == 7 ? 1 : 0))
            << level;
        // Out of the zone before the next guard is made on the same spot, so that he enters it
        // afresh.
        move_inmate_to({5.0f, 0.0f, 0.0f});
    }
}

class DummyEnemyTest : public CombatTest {
protected:
    // Keeps every template until the program ends, since victims store its address. Holding them
    // by unique_ptr keeps those addresses valid when the vector grows. name is captured as a bare
    // pointer, so pass a string literal.
    static const engine::Template& pickup(const char* name) {
        static std::vector<std::unique_ptr<engine::Template>> made;
        made.push_back(std::make_unique<engine::Template>(engine::Template{
            name,
            [name](engine::Engine& engine) -> engine::SceneObject& { return engine.create_object(name); }}));
        return *made.back();
    }
};

TEST_F(DummyEnemyTest, ASneakKillDropsTheBatTheKeyOrCash) {
    const auto& bat = pickup("bat");
    const auto& key = pickup("key");
    const auto& cash = pickup("cash");
    struct Case {
        int level;
        bool bat_collected;
        const char* drop;
        glm::vec3 offset;
    };
    // Level 4 gives the bat only while it is uncollected, level 2 the key, and the other cases
    // cash. For a victim at (5, 0, 5) the bat and key land at (5, 0.5, 4) and cash at (4, 0.5, 5).
    for (auto [level, bat_collected, drop, offset] : {Case{4, false, "bat", {0, 0.5f, -1}},
                                                      {4, true, "cash", {-1, 0.5f, 0}},
                                                      {2, false, "key", {0, 0.5f, -1}},
                                                      {3, false, "cash", {-1, 0.5f, 0}}}) {
        Constants::Selected_Level = level;
        // Stays set for the cases that follow, so the uncollected case has to come first.
        if (bat_collected) PreferenceManager::SetFirstTimeBat();
        auto& inmate = engine.create_object("inmate");
        auto& victim_object = engine.create_object("victim", &inmate);
        victim_object.transform().set_position({5, 0, 5});
        auto& victim = victim_object.add_component<DummyEnemy>();
        victim.baseBat = &bat;
        victim.key = &key;
        victim.cashBonus = &cash;
        victim.TakeEnemyToIdle();
        engine::SceneObject* dropped = engine.find(drop);
        ASSERT_NE(dropped, nullptr) << level;
        EXPECT_EQ(dropped->transform().position(), glm::vec3(5, 0, 5) + offset) << level;
        // Drop and characters go before the next case; otherwise find() could return the cash of
        // an earlier one.
        engine.destroy(*dropped);
        engine.destroy(inmate);
        engine.run_frames(1);
    }
}

TEST_F(DummyEnemyTest, TheSpecialKillHandsTheSceneBackAfterTheDeathAnimation) {
    auto& inmate = engine.create_object("inmate");
    auto& inmate_anim = inmate.add_component<engine::Animator>();
    inmate_anim.set_integer("AttackType", 9);
    auto& victim_object = engine.create_object("victim", &inmate);
    auto& victim_anim = victim_object.add_component<engine::Animator>();
    victim_anim.set_bool("Death", true);
    auto& victim = victim_object.add_component<DummyEnemy>();
    victim.EnemyAnimtor.reset(&victim_anim);
    auto& sneak_camera = engine.create_object("sneak camera");
    auto& normal_camera = engine.create_object("normal camera");
    normal_camera.set_active(false);
    victim.SpecialSneakCamera.reset(&sneak_camera);
    victim.NormalCamera.reset(&normal_camera);
    Constants::sneakAttackStart = true;
    start_all();
    // Sent by name to the object, so renaming the method would break this call without a compile
    // error.
    victim_object.send_message("DisableSneakMode");
    // The hand-over comes between 0.9 and 1.1 seconds: the victim is still there before and
    // everything has changed back after.
    engine.run_for(0.9);
    EXPECT_TRUE(victim_object.active_self());
    engine.run_for(0.2);
    EXPECT_FALSE(victim_object.active_self());
    EXPECT_FALSE(victim_anim.get_bool("Death"));
    EXPECT_FALSE(sneak_camera.active_self());
    EXPECT_TRUE(normal_camera.active_self());
    EXPECT_EQ(inmate_anim.get_integer("AttackType"), 0);
    EXPECT_FALSE(Constants::sneakAttackStart);
}

TEST_F(CombatTest, TheShieldLastsItsUpgradeLevelPlusFiveSecondsAndASecondOneIsIgnored) {
    struct Case {
        int level;
        double lasts;
    };
    for (auto [level, lasts] : {Case{1, 6.0}, {3, 8.0}}) {
        PreferenceManager::setInvisiabilityLevel(level);
        auto& player = engine.create_object("player");
        auto& script = player.add_component<PlayerScript>();
        auto& bubble = engine.create_object("shield", &player);
        bubble.transform().local_scale = glm::vec3{0.0f};
        script.shield.reset(&bubble);
        int ended = 0;
        // The event is static and the handler refers to ended, a local of this pass, so it is
        // cleared before the pass ends.
        PlayerScript::OnShieldDisaled.add([&] { ++ended; });
        start_all();
        script.enableShield();
        engine.run_for(1.0);
        script.enableShield();
        // For level 1 this is 1.0 + 4.9 = 5.9 seconds after the first shield, just short of 6. A
        // second shield that restarted the time would last until 7 and fail the check after the
        // next 0.2.
        engine.run_for(lasts - 1.1);
        EXPECT_TRUE(script.isShieldEnabled) << level;
        EXPECT_FLOAT_EQ(bubble.transform().local_scale.x, 1.0f);
        script.setDamage(10);
        EXPECT_FALSE(script.isHitSpriteAnimating) << "a shielded player takes no hit effect";
        engine.run_for(0.2);
        EXPECT_FALSE(script.isShieldEnabled) << level;
        EXPECT_EQ(ended, 1) << level;
        // Long enough for a second end, due at 7 or 9 seconds, to show as a second call.
        engine.run_for(2.5);
        EXPECT_EQ(ended, 1) << level;
        EXPECT_FLOAT_EQ(bubble.transform().local_scale.x, 0.0f);
        PlayerScript::OnShieldDisaled.clear();
        engine.destroy(player);
        engine.run_frames(1);
    }
}

TEST_F(CombatTest, GameOverMarksThePlayerDeadAndTellsTheListeners) {
    auto& player = engine.create_object("player");
    auto& script = player.add_component<PlayerScript>();
    int told = 0;
    PlayerScript::OnGameOver.add([&] { ++told; });
    start_all();
    script.setDamage(5);
    EXPECT_TRUE(script.isHitSpriteAnimating);
    engine.run_for(0.12);
    EXPECT_FALSE(script.isHitSpriteAnimating);
    script.gameoverFunctionality();
    EXPECT_TRUE(script.isPlayerDead());
    EXPECT_EQ(told, 1);
    script.setDamage(5);
    EXPECT_FALSE(script.isHitSpriteAnimating);
}

TEST_F(CombatTest, TheHiddenBatHitsAtHalfStrengthUntilItIsFirstCollected) {
    auto& bat = engine.create_object("bat");
    auto& weapon = bat.add_component<WeaponCollisionCheck>();
    weapon.totalHitDamage = 12;
    auto& model = engine.create_object("model", &bat);
    auto& mesh = model.add_component<engine::MeshRenderer>();
    // Sits on the model, the child, but also changes the weapon on its parent: 12 is halved to 6
    // while the mesh is hidden.
    model.add_component<riotModeWeaponHiding>();
    engine.run_frames(2);
    EXPECT_FALSE(mesh.enabled());
    EXPECT_EQ(weapon.hitDamage, 6);
    PreferenceManager::SetWeaponEquipped();
    // One frame is enough, so the flag is looked at while running and not only at the start.
    engine.run_frames(1);
    EXPECT_TRUE(mesh.enabled());
    EXPECT_EQ(weapon.hitDamage, 12);
}

TEST_F(CombatTest, GunRecoilKicksBackAndReturns) {
    auto& holder = engine.create_object("guns");
    auto& recoil = holder.add_component<GunAnimScript>();
    auto& gun = engine.create_object("gun1");
    recoil.Gun1Parent.reset(&gun);
    recoil.Gun1Call();
    float deepest = 0.0f;
    // The kick is over within these 40 frames; its deepest point falls somewhere between, so the
    // lowest z of all frames is kept.
    for (int frame = 0; frame < 40; ++frame) {
        engine.run_frames(1);
        deepest = std::min(deepest, gun.transform().local_position.z);
    }
    EXPECT_FLOAT_EQ(deepest, -0.0377f);
    EXPECT_FLOAT_EQ(gun.transform().local_position.z, 0.0f);
}

}  // namespace
}  // namespace hg
