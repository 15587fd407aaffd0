/*
 * Checks the shipped guards in two ways: how each one is put together, and whether it can reach an
 * inmate and hurt him. The first test goes through both template lists and derives from the id
 * what each guard should have. The duels that follow use the real inmate template, wake the guard
 * and let the engine run until his health drops from 100. Their checks on health rest on each blow
 * or bullet taking a fixed amount.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/anim/GuardAnimator.h"
#include "content/templates/Inmate.h"
#include "core/PreferenceManager.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyPetrol.h"
#include "enemies/PlayerDetection.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/VisionCone.h"
#include "hud/SavePosition.h"
#include "player/AttackAnimationEventReciever.h"
#include "player/BulletControllerEnemy.h"
#include "player/FireController.h"
#include "player/HealthController.h"
#include "player/SpecialSneakAttack.h"
#include "player/WeaponCollisionCheck.h"
#include "player/bloodSpillScript.h"
#include "tests/enemies/GuardScene.h"

namespace hg {
namespace {

using Kind = AIController::animationType;

class GuardTemplateTest : public GuardScene {};

TEST_F(GuardTemplateTest, EveryPrefabIdMakesTheGuardOfTheTable) {
    // The order matters: id % 5 picks the style, and ids from 5 up are the smart guards. Id 7, for
    // example, gives 7 % 5 = 2, a smart guard with the taser.
    const Kind kinds[] = {Kind::punch, Kind::stick, Kind::taser, Kind::random, Kind::gun};
    std::set<std::string> models;
    for (bool riot : {false, true}) {
        const auto& list = riot ? content::riot_guard_templates() : content::guard_templates();
        ASSERT_EQ(list.size(), 10u);
        for (int id = 0; id < 10; ++id) {
            auto& made = guard(id, {0.0f, 0.0f, 0.0f}, riot);
            // One frame runs before anything is read, so the guard is checked as a running object
            // and not just as a fresh copy of its template.
            engine.run_frames(1);
            const AIController& brain = ai(made);
            const bool is_smart = id >= smart;
            EXPECT_EQ(made.tag(), Constants::BRASK_TAG_ENEMY);
            EXPECT_EQ(brain.type, kinds[id % 5]) << id;
            EXPECT_EQ(brain.SmartEnemy, is_smart) << id;
            EXPECT_EQ(brain.isNormalEnemy, !is_smart) << id;
            // Plain guards chase from the start. Riot guards begin with this off and start to
            // chase when they spot the player.
            EXPECT_EQ(brain.isNeedToChase, !riot) << id;
            EXPECT_EQ(brain.PrimaryTarget_Tag, Constants::BRASK_TAG_PLAYER);
            EXPECT_NE(made.get_component<engine::CapsuleCollider>(), nullptr);
            EXPECT_NE(made.get_component<engine::NavMeshAgent>(), nullptr);
            EXPECT_NE(made.get_component<SavePosition>(), nullptr);
            EXPECT_NE(made.get_component<EnemyController>(), nullptr);
            EXPECT_NE(made.get_component<EnemyPetrol>(), nullptr);
            EXPECT_EQ(anim(made).controller(), content::guard_animator().get());
            EXPECT_FALSE(anim(made).apply_root_motion);
            auto& health = *made.get_component<HealthController>();
            EXPECT_EQ(health.characterType, HealthController::ObjectType::ENEMY);
            EXPECT_TRUE(health.canGiveBonus);
            auto* weapon = made.get_component<AttackAnimationEventReciever>()->weapon.get();
            ASSERT_NE(weapon, nullptr);
            EXPECT_FALSE(weapon->isPlayer);
            EXPECT_FALSE(weapon->object().get_component<engine::BoxCollider>()->enabled())
                << "unarmed until a swing";
            EXPECT_EQ(weapon->self.get(), made.get_component<engine::CapsuleCollider>());
            EXPECT_NE(made.get_component_in_children<PlayerDetection>()->enemyPetrolScript.get(), nullptr);
            // Without a cone object the next check would read through an empty reference, so the
            // test ends here instead.
            ASSERT_TRUE(brain.lineofsight);
            EXPECT_NE(brain.lineofsight->get_component<engine::VisionCone>(), nullptr);
            ASSERT_EQ(brain.RayCastPositions.size(), 1u);
            EXPECT_NE(made.get_component_in_children<bloodSpillScript>(), nullptr);
            EXPECT_EQ(made.get_component_in_children<SpecialSneakAttack>() != nullptr, riot) << id;
            const bool has_gun = brain.type == Kind::gun;
            // Only the gun style carries a fire controller, and that controller must point back to
            // this very guard's brain.
            ASSERT_EQ(static_cast<bool>(brain.fireController), has_gun) << id;
            if (has_gun) {
                EXPECT_EQ(brain.fireController->aiControl.get(), &brain);
            }
            const std::string& model = made.get_component<engine::ModelRenderer>()->model;
            EXPECT_EQ(model.find("Smart") != std::string::npos, is_smart) << id;
            // Twenty guards are made from the two lists but only ten models are expected, so the
            // riot and plain guards of one id have to share theirs.
            models.insert(model);
            clear();
        }
    }
    EXPECT_EQ(models.size(), 10u) << "one look per attack style, smart or not";
}

// The inmate stands still 6 m ahead; the guard must walk there over the mesh and hurt it with
// its weapon, blow by blow.
class GuardVersusInmate : public GuardScene {
protected:
    GuardVersusInmate() { PreferenceManager::setItemEquipped(Constants::StoreItem::Item1); }

    // The half turn about the vertical axis makes him face -z, towards a guard at the origin.
    engine::SceneObject& inmate_at(const glm::vec3& at) {
        auto& made = engine.instantiate(content::inmate_template(), at);
        made.transform().set_rotation(glm::angleAxis(glm::pi<float>(), glm::vec3{0.0f, 1.0f, 0.0f}));
        return made;
    }
    // The inmate stands 6 m away, so a threshold of 10 lets the guard notice him at once. The
    // other thresholds keep their template values.
    static void wake(engine::SceneObject& guard) {
        ai(guard).runThreshold = 10.0f;
        ai(guard).isEnabled = true;
    }
};

TEST_F(GuardVersusInmate, EachMeleeGuardWalksToTheInmateAndItsSwingsHurt) {
    for (int prefab : {punch, stick, taser, random}) {
        auto& inmate = inmate_at({0.0f, 0.0f, 6.0f});
        auto& health = *inmate.get_component<HealthController>();
        auto& made = guard(prefab);
        wake(made);
        float closest = 100.0f;
        // The loop ends at the first loss of health or after 480 frames, and records the nearest
        // approach on the way.
        for (int frame = 0; frame < 8 * 60 && health.health == 100.0f; ++frame) {
            engine.run_frames(1);
            closest =
                std::min(closest, glm::distance(made.transform().position(), inmate.transform().position()));
        }
        EXPECT_LT(closest, ai(made).AttackThreshold) << prefab;
        EXPECT_GT(closest, 0.75f) << prefab << " stays out of the inmate's body";
        // The loop stopped on the frame of the first hit, so exactly one blow may be missing; a
        // swing that struck twice at once would fail here.
        EXPECT_EQ(health.health, 100.0f - WeaponCollisionCheck::melee_damage) << prefab;
        engine.run_for(4.0);
        EXPECT_LT(health.health, 100.0f - WeaponCollisionCheck::melee_damage) << prefab << " keeps attacking";
        // A remainder of zero means that the total loss is a whole number of blows.
        EXPECT_EQ(std::fmod(100.0f - health.health, WeaponCollisionCheck::melee_damage), 0.0f) << prefab;
        clear();
    }
}

TEST_F(GuardVersusInmate, AGunGuardShootsTheInmate) {
    auto& inmate = inmate_at({0.0f, 0.0f, 6.0f});
    auto& health = *inmate.get_component<HealthController>();
    auto& made = guard(gun);
    wake(made);
    for (int frame = 0; frame < 8 * 60 && health.health == 100.0f; ++frame) engine.run_frames(1);
    // One bullet's damage and no more, as the loop stops with the first loss.
    EXPECT_EQ(health.health, 100.0f - BulletControllerEnemy::hit_damage);
}

TEST_F(GuardVersusInmate, AGuardThatIsNotEnabledStaysPut) {
    inmate_at({0.0f, 0.0f, 3.0f});
    auto& made = guard(punch);
    // The threshold is raised without wake(), so isEnabled is the one thing missing. At 3 m the
    // inmate is near enough for an enabled guard to go for him.
    ai(made).runThreshold = 10.0f;
    engine.run_for(2.0);
    EXPECT_LT(glm::length(made.transform().position()), 0.01f);
    EXPECT_FALSE(ai(made).isAttacking);
}

}  // namespace
}  // namespace hg
