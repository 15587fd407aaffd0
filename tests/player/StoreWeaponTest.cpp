/*
 * Equips a weapon by its store number, builds the inmate with it and checks which weapon he holds,
 * which model it shows, and what one swing costs a dummy at a given distance. A Fight is a
 * complete small scene with its own engine: its constructor stores the choice, builds floor,
 * camera, inmate and dummy, and runs the first frames. The equipped number lives in the
 * preferences, outside the engine, so it must be written before the inmate is built.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/templates/Inmate.h"
#include "content/templates/TrainingDummy.h"
#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "player/Controller3DExample.h"
#include "player/HealthController.h"
#include "player/WeaponCollisionCheck.h"

namespace hg {
namespace {

// Replaces the health the dummy's template gives it, so the expected losses do not depend on that
// template.
constexpr float dummy_health = 100.0f;

// The shipped inmate holding the weapon equipped in the store, and a dummy ahead of him.
struct Fight {
    explicit Fight(int equipped, float distance) {
        PreferenceManager::setItemEquipped(equipped);
        auto& floor = engine.create_object("Floor");
        auto& ground = floor.add_component<engine::BoxCollider>();
        ground.size = {60.0f, 1.0f, 60.0f};
        // Half the floor's thickness below zero, which puts its upper surface at y = 0, where the
        // inmate and the dummy stand.
        ground.center = {0.0f, -0.5f, 0.0f};
        engine.create_object("Camera").set_tag("MainCamera");
        inmate = &engine.instantiate(content::inmate_template());
        auto& dummy = engine.instantiate(content::training_dummy_template(), {0.0f, 0.0f, distance});
        target = dummy.get_component<HealthController>();
        target->health = dummy_health;
        // Lets the components start before a test asks for the weapon in hand or begins a swing.
        engine.run_frames(2);
    }
    // The flag is static and outlives the engine; left set, it would carry an unfinished attack
    // into the next Fight.
    ~Fight() { Constants::isAttackStart = false; }

    // One swing of the weapon in hand, played to its end.
    float health_after_a_swing() {
        inmate->get_component<Controller3DExample>()->OnAtackStart();
        engine.run_for(1.2);
        return target->health;
    }

    // Follows the controller's pointer unchecked, so it needs an inmate who already has a weapon
    // in hand.
    WeaponCollisionCheck& held() const {
        return *inmate->get_component<Controller3DExample>()
                    ->weaponInHand->get_component<WeaponCollisionCheck>();
    }

    engine::Engine engine{{.seed = 11}};
    // Neither pointer owns anything; both objects belong to the engine above.
    engine::SceneObject* inmate = nullptr;
    HealthController* target = nullptr;
};

// At 1.0 m each listed weapon lands its own damage, the first row leaving 100 - 9 = 91. At 1.8 m
// only the broom handle still connects. The distance is measured between the two objects'
// positions, which is why a reach of 1.3 m can be enough.
TEST(StoreWeapon, TheEquippedWeaponIsInHandAndLandsItsOwnDamageAsFarAsItReaches) {
    struct Case {
        int equipped;
        float distance;
        float lost;
    };
    // The shipped goods: the bat 9 at 0.8 m, the broom handle 10 at 1.3 m, the metal bat 14, the
    // wrench 12 at 0.7 m, the riot baton 20.
    for (auto [equipped, distance, lost] : {Case{1, 1.0f, 9.0f},
                                            {3, 1.0f, 14.0f},
                                            {8, 1.0f, 20.0f},
                                            {1, 1.8f, 0.0f},
                                            {2, 1.8f, 10.0f},
                                            {4, 1.8f, 0.0f}}) {
        Fight fight{equipped, distance};
        const std::string held = fight.held().object().name();
        EXPECT_EQ(held, "HandWeapon" + std::to_string(equipped)) << equipped;
        EXPECT_EQ(fight.health_after_a_swing(), dummy_health - lost)
            << equipped << " at " << distance << " m";
    }
}

TEST(StoreWeapon, EachWeaponShowsItsOwnModelInHand) {
    std::set<std::string> shown;
    for (int equipped : {1, 2, 7}) {
        // The dummy stands 5 m away, since no swing is made here.
        Fight fight{equipped, 5.0f};
        const auto models = fight.held().object().get_components_in_children<engine::MeshRenderer>();
        ASSERT_FALSE(models.empty()) << equipped;
        EXPECT_TRUE(models.front()->object().active_in_hierarchy()) << equipped;
        // The set drops repeated names, so three entries at the end mean three different models.
        shown.insert(models.front()->object().name());
    }
    EXPECT_EQ(shown.size(), 3u);
}

}  // namespace
}  // namespace hg
