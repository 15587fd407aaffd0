/*
 * Follows a guard's death from the killing blow to the kill count, the level's end, the dropped
 * bonus and the removal of the body. The fixture makes the HUD and the kill manager first;
 * start_level() then writes a level file, makes a spawner for it and runs two frames so that the
 * guards are counted. A guard made directly with guard() is not subscribed, so tests pass it to
 * SurvialOnDeath() before its death should count. PickupTest goes on from there with a player who
 * collects bonuses into the HUD's cash.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/LevelObjects.h"
#include "content/templates/Pickups.h"
#include "content/templates/TrainingDummy.h"
#include "core/PreferenceManager.h"
#include "enemies/BonusPickup.h"
#include "enemies/SpawnTestScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "player/Bonus.h"
#include "player/DummyEnemy.h"

namespace hg {
namespace {

using nlohmann::json;
using Mode = Constants::GAME_MODE;

// One spawn entry of the level file, on the floor at height 0.
json guard_at(float x, float z) { return {{"position", {x, 0, z}}}; }

// Holds the HUD, the kill manager and the spawner that the tests share. The scene's engine owns
// the objects, so a test that destroys one has to replace the pointer before using it again.
class KillBonusTest : public ::testing::Test, public testing::SpawnScene {
protected:
    KillBonusTest() {
        hud = &make_hud();
        kills = &make_kill_bonus_manager();
        // The bonus templates are handed over before any guard can die, because drops are made
        // from them.
        content::add_kill_bonus_templates(*kills);
    }

    // A level of two guards behind a spawner, counted once the first physics step has run.
    void start_level(Mode mode, bool escape_level) {
        Constants::SelectedGameMode = mode;
        Constants::Selected_Level = 3;
        // The file has to exist before the spawner is made, and its number must match
        // Selected_Level.
        write_level(LevelSpawnDef::path_for(mode, 3),
                    {{"isEscapeLevel", escape_level}, {"positions", {guard_at(2, 2), guard_at(-2, 2)}}});
        spawner = &make_spawner();
        engine.run_frames(2);
    }

    // Makes a guard outside the level's own spawning, with yaw in degrees. Its health of 10 makes
    // the 100 damage of kill() deadly in one hit.
    engine::SceneObject& guard(const glm::vec3& at = {}, float yaw = 0.0f) {
        auto& made = engine.instantiate(testing::test_guard_template(), at,
                                        glm::quat{glm::radians(glm::vec3{0.0f, yaw, 0.0f})});
        made.get_component<HealthController>()->health = 10.0f;
        return made;
    }

    // Goes through the health controller, as a real hit does, so all that follows a death is set
    // off by it. The death type reaches the animator, where it selects the way of dying.
    static void kill(engine::SceneObject& victim, int death_type = 1) {
        victim.get_component<HealthController>()->getHitWithDamage(100.0f, death_type);
    }

    HudScript* hud = nullptr;
    KillBonusManager* kills = nullptr;
    EnemySpawnManager* spawner = nullptr;
};

TEST_F(KillBonusTest, TheLastCountedGuardWinsALevelThatIsNoEscapeLevel) {
    // The text is made outside the loop because it has to outlive the kill manager, which is
    // replaced after each case.
    auto& bar_holder = engine.create_object("KilledBar");
    kills->killedbar.reset(&bar_holder.add_component<engine::Text>());
    struct Case {
        Mode mode;
        bool escape_level, won;
    };
    // Only the escape level is not won by killing everyone; the same mode without the escape flag
    // is.
    for (auto [mode, escape_level, won] :
         {Case{Mode::RIOT, false, true}, Case{Mode::ESCAPE, true, false}, Case{Mode::ESCAPE, false, true}}) {
        SCOPED_TRACE(escape_level);
        start_level(mode, escape_level);
        ASSERT_EQ(kills->enemyCount, 2);
        ASSERT_EQ(kills->KillObjects.size(), 2u);
        // After the first of two deaths the level must still be running, which shows that only the
        // last one wins it.
        kill(*spawner->enemyObjects[0]);
        EXPECT_EQ(kills->enemyCount, 1);
        EXPECT_FALSE(hud->levelOver);
        kill(*spawner->enemyObjects[1]);
        EXPECT_EQ(kills->enemyCount, 0);
        EXPECT_EQ(kills->enemiesKilled, 2);
        EXPECT_EQ(Constants::NumberOfEnemyKilled, 2);
        // The survival counter must stay untouched in the other modes.
        EXPECT_EQ(Constants::lastSurvKilled, 0);
        EXPECT_EQ(kills->killedbar->text, "2");
        EXPECT_EQ(hud->levelOver, won);
        EXPECT_FALSE(Constants::isGameOver);

        // Bodies are removed about seven seconds after death, so eight let both death routines
        // finish before their manager is destroyed.
        engine.run_for(8.0);
        engine.destroy(spawner->object());
        engine.destroy(kills->object());
        engine.run_frames(1);
        // The HUD and the static kill count live on between cases, so they are reset by hand. The
        // new manager starts with no text and has to be given the old one again.
        hud->levelOver = false;
        Constants::NumberOfEnemyKilled = 0;
        kills = &make_kill_bonus_manager();
        kills->killedbar.reset(bar_holder.get_component<engine::Text>());
    }
}

TEST_F(KillBonusTest, SurvivalCountsTenThousandAndLeavesTheGuardsToTheWaves) {
    // This guard is in the scene before the level starts, so the manager had the chance to
    // subscribe it and must not have done so.
    auto& placed = guard({5, 0, 5});
    start_level(Mode::SURVIVAL, false);
    EXPECT_EQ(kills->enemyCount, KillBonusManager::survival_enemy_count);
    kill(placed);
    EXPECT_EQ(kills->enemiesKilled, 0) << "nothing subscribed the placed guard";
    auto& wave_guard = guard({-5, 0, 5});
    // Subscribes this single guard. Its death then adds one to the survival kills and takes one
    // from the large starting count, so the level does not end.
    kills->SurvialOnDeath(wave_guard);
    kill(wave_guard);
    EXPECT_EQ(Constants::lastSurvKilled, 1);
    EXPECT_EQ(kills->enemyCount, KillBonusManager::survival_enemy_count - 1);
    EXPECT_FALSE(hud->levelOver);
}

TEST_F(KillBonusTest, AGuardDropsWhatItCarriesWhereItDied) {
    struct Case {
        Bonus::BonusType type;
        bool can_give, bat_collected;
        const char* dropped;
        float raised;
    };
    using Type = Bonus::BonusType;
    int index = 0;
    // The bat drops only until it has been collected, while the key still drops with that setting
    // on. The last two cases give nothing, one for want of a type and one because canGiveBonus is
    // off.
    for (auto [type, can_give, bat_collected, dropped, raised] :
         {Case{Type::CASH, true, false, "CashBonus", 0.0f},
          Case{Type::HEALTH, true, false, "HealthBonus", 0.0f},
          Case{Type::TIME, true, false, "TimeBonus", 0.0f}, Case{Type::BASEBAT, true, false, "BaseBat", 0.5f},
          Case{Type::BASEBAT, true, true, nullptr, 0.0f}, Case{Type::KEY, true, true, "Key", 0.5f},
          Case{Type::NONE, true, false, nullptr, 0.0f}, Case{Type::CASH, false, false, nullptr, 0.0f}}) {
        SCOPED_TRACE(index);
        // Written in every case, so that a collected bat does not carry over into the next one.
        engine.settings().set_int(PreferenceManager::K_FirstTimeBat, bat_collected ? 1 : 0);
        // Moving 4 m along x each time keeps the cases apart; the fourth one, at index 3, takes
        // place at x = 12. The index is raised only here, after the trace has used it.
        const glm::vec3 at{4.0f * static_cast<float>(index++), 0.0f, 5.0f};
        // A yaw other than 0 is needed to tell that the drop takes over the guard's heading.
        auto& victim = guard(at, 90.0f);
        auto& life = *victim.get_component<HealthController>();
        life.dropType = type;
        life.dropValue = 35;
        life.canGiveBonus = can_give;
        kills->SurvialOnDeath(victim);
        kill(victim);
        // No frame has run since the kill, so the drop has to be made within the death itself.
        std::vector<Bonus*> drops = engine.find_objects_of_type<Bonus>();
        if (!dropped) {
            EXPECT_TRUE(drops.empty());
            continue;
        }
        ASSERT_EQ(drops.size(), 1u);
        engine::SceneObject& drop = drops[0]->object();
        EXPECT_EQ(drop.name(), dropped);
        EXPECT_NEAR(glm::distance(drop.transform().position(), at + glm::vec3{0.0f, raised, 0.0f}), 0.0f,
                    1e-3f);
        EXPECT_NEAR(drop.transform().euler_angles().y, 90.0f, 1e-2f);
        EXPECT_EQ(drops[0]->value, 35);
        // The next case expects to find exactly one bonus, or none, in the whole scene.
        engine.destroy(drop);
        engine.run_frames(1);
    }
}

TEST_F(KillBonusTest, BrokenFurnitureLeavesOnlyHealthOrTimeNowAndThen) {
    int dropped = 0;
    constexpr int pieces = 40;
    for (int piece = 0; piece < pieces; ++piece) {
        auto& post = engine.instantiate(content::training_dummy_template());
        auto& life = *post.get_component<HealthController>();
        life.canGiveBonus = true;
        life.dropValue = 5;
        // Called directly, without a death. No drop type is set on the post, so the choice between
        // health, time and nothing is made inside the call.
        kills->giveBonus(post);
        for (Bonus* drop : engine.find_objects_of_type<Bonus>()) {
            EXPECT_TRUE(drop->bonusType == Bonus::BonusType::HEALTH ||
                        drop->bonusType == Bonus::BonusType::TIME);
            ++dropped;
            engine.destroy(drop->object());
        }
        engine.destroy(post);
        engine.run_frames(1);
    }
    // Neither bound may be reached: 0 would mean that furniture never gives anything, and 40 that
    // every piece does.
    EXPECT_GT(dropped, 0);
    EXPECT_LT(dropped, pieces);
}

TEST_F(KillBonusTest, TheDeathRoutineStopsTheGuardSpillsItsBloodAfterASecondAndRemovesItAfterSeven) {
    auto& victim = guard();
    engine.run_frames(2);
    auto& ai = *victim.get_component<AIController>();
    auto& anim = *victim.get_component<engine::Animator>();
    // Both flags are raised first, so that finding them false later proves the death routine
    // cleared them.
    anim.set_bool("IsAngry", true);
    anim.set_bool("Attacking", true);
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    engine::Ref<engine::SceneObject> alive{&victim};
    engine::SceneObject& pool = *victim.find_child("BloodPool");
    kill(victim, 3);
    // These checks come straight after the hit with no frame between, so the guard must be stopped
    // at once and not on its next step.
    EXPECT_TRUE(ai.isDead);
    EXPECT_TRUE(ai.hudOverride);
    EXPECT_FALSE(ai.enabled());
    EXPECT_FALSE(victim.get_component<engine::CapsuleCollider>()->enabled());
    EXPECT_FALSE(victim.get_component<engine::NavMeshAgent>()->enabled());
    EXPECT_FALSE(anim.get_bool("IsAngry"));
    EXPECT_FALSE(anim.get_bool("Attacking"));
    EXPECT_EQ(anim.get_integer("State"), 2);
    EXPECT_EQ(anim.get_integer("DeathType"), 3);
    EXPECT_TRUE(anim.apply_root_motion);
    // The checks fall at 0.9, 1.4, 6.8 and 7.1 s after death, on either side of the blood at 1 s
    // and of the removal at 7 s.
    engine.run_for(0.9);
    EXPECT_EQ(pool.transform().local_scale, glm::vec3{0.0f});
    engine.run_for(0.5);
    EXPECT_GT(pool.transform().local_scale.x, 0.0f);
    engine.run_for(5.4);
    EXPECT_TRUE(alive);
    engine.run_for(0.3);
    EXPECT_FALSE(alive);
}

TEST_F(KillBonusTest, ASneakKillsCashIsWorthAHundred) {
    Constants::Selected_Level = 3;
    auto& victim = engine.create_object("Victim").add_component<DummyEnemy>();
    victim.cashBonus = &content::cash_bonus_template();
    // The dummy's own routine is called directly, so this cash comes from the dummy and not from
    // the kill manager.
    victim.TakeEnemyToIdle();
    auto* cash = engine.find_with_tag("CashBonus");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->get_component<Bonus>()->value, DummyEnemy::cash_reward);
}

// The inmate with his pick-up volume as the game gives it to him.
class PickupTest : public KillBonusTest {
protected:
    // The base fixture has already made the HUD that receives the cash. The pickup volume is added
    // to a finished player, and two frames then let both settle before a bonus appears.
    PickupTest() {
        player = &make_player();
        content::add_bonus_pickup(engine, *player);
        auto& pickup = *player->get_component<BonusPickup>();
        collect = pickup.CollectSound.get();
        cash_text = pickup.CashText.get();
        engine.run_frames(2);
    }

    // The bonus appears right on the player, so the next frames collect it. Its value is set
    // before any frame runs, or the template's own amount would be credited.
    engine::SceneObject& drop_on_player(const engine::Template& pickup, int value) {
        auto& made = engine.instantiate(pickup, player->transform().position());
        made.get_component<Bonus>()->value = value;
        return made;
    }

    engine::SceneObject* player = nullptr;
    engine::AudioSource* collect = nullptr;
    engine::Text3D* cash_text = nullptr;
};

TEST_F(PickupTest, TouchingCashCreditsItOnceAndShowsTheFirstOfTwoQuickAmounts) {
    EXPECT_NEAR(cash_text->object().transform().position().y, 2.25f, 0.05f) << "just above his head";
    engine::Ref<engine::SceneObject> cash{&drop_on_player(content::cash_bonus_template(), 40)};
    engine.run_frames(3);
    EXPECT_EQ(hud->collectedCash, 40);
    EXPECT_FALSE(cash) << "a collected bonus is removed";
    EXPECT_EQ(collect->plays(), 1);
    EXPECT_TRUE(cash_text->object().active_self());
    EXPECT_EQ(cash_text->text, "Cash 40");

    // After 0.3 s the first text is still rising. The second amount brings the total to 40 + 15 =
    // 55, but the text keeps showing 40.
    engine.run_for(0.3);
    drop_on_player(content::cash_bonus_template(), 15);
    engine.run_frames(3);
    EXPECT_EQ(hud->collectedCash, 55);
    EXPECT_EQ(cash_text->text, "Cash 40");
    EXPECT_GT(cash_text->object().transform().local_position.y, BonusPickup::cash_text_rest.y);

    engine.run_for(1.0);
    EXPECT_FALSE(cash_text->object().active_self());
    // The text must return to its resting place, or the next one would start from where this one
    // stopped.
    EXPECT_EQ(cash_text->object().transform().local_position, BonusPickup::cash_text_rest);
}

TEST_F(PickupTest, OnlyCashAddsToTheCollectedCashAndABonusCreditsOnlyOnce) {
    struct Case {
        const engine::Template* pickup;
        int cash;
    };
    for (auto [pickup, cash] :
         {Case{&content::health_bonus_template(), 0}, Case{&content::time_bonus_template(), 0},
          Case{&content::key_template(), 0}, Case{&content::cash_bonus_template(), 25}}) {
        hud->collectedCash = 0;
        // Placed far from the player, so that only the two direct calls can credit it.
        auto& made = engine.instantiate(*pickup, {30, 0, 30});
        engine.run_frames(1);
        auto& bonus = *made.get_component<Bonus>();
        bonus.value = 25;
        bonus.giveBonus();
        // The second call must change nothing; if it did, the cash case would end at 50 instead of
        // 25.
        bonus.giveBonus();
        EXPECT_TRUE(bonus.isBonusAwarded);
        EXPECT_EQ(hud->collectedCash, cash) << pickup->name;
        engine.run_frames(1);
    }
}

}  // namespace
}  // namespace hg
