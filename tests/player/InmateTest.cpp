/*
 * Drives the inmate template through input alone, the movement axis and taps on two buttons, and
 * checks walking, punching, kicking and collision with a wall. The fixture builds the floor,
 * camera, inmate and buttons; a tap reaches a button, whose callback starts the attack on the
 * controller, and the result is read from the dummy's health. A walk has to come before an attack
 * that should land, because dummies start four units away. The last test makes further inmates to
 * check how their weapons are wired together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/templates/Inmate.h"
#include "content/templates/TrainingDummy.h"
#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "player/AttackAnimationEventReciever.h"
#include "player/Controller3DExample.h"
#include "player/FireController.h"
#include "player/HealthController.h"
#include "player/WeaponCollisionCheck.h"

namespace hg {
namespace {

// The same point places the button and aims the tap, so moving a control here moves both.
const glm::vec2 punch_button_at{500.0f, -200.0f};
const glm::vec2 kick_button_at{620.0f, -200.0f};
constexpr float walking_push = 0.7f;
constexpr float running_push = 1.0f;
// Close enough for a fist to land on the dummy's body, far enough for the body not to touch it.
constexpr float punching_distance = 1.2f;

// A floor, a camera looking along +z, the inmate at the origin facing +z, and the punch and
// kick controls on screen. The test plays it only through the sticks' axes and the controls.
class InmateTest : public ::testing::Test {
protected:
    InmateTest() {
        // Chosen before the inmate is instantiated, so he is created with a known item in hand.
        PreferenceManager::setItemEquipped(Constants::StoreItem::Item1);
        auto& floor = engine.create_object("Floor");
        auto& ground = floor.add_component<engine::BoxCollider>();
        ground.size = {60.0f, 1.0f, 60.0f};
        // Half the floor's height below zero, which puts its top surface at y = 0, where the
        // inmate and the dummies stand.
        ground.center = {0.0f, -0.5f, 0.0f};
        engine.create_object("Camera").set_tag("MainCamera");
        inmate = &engine.instantiate(content::inmate_template());
        controller = inmate->get_component<Controller3DExample>();
        auto& canvas = engine.create_object("Canvas");
        canvas.add_component<engine::Canvas>();
        // The callback reads `controller` through the fixture when it is pressed, so it depends on
        // the pointer set just above.
        control(canvas, "PunchButton", punch_button_at, [this] { controller->OnAtackStart(); });
        control(canvas, "KickButton", kick_button_at, [this] { controller->OnKickAtackStart(); });
        engine.run_frames(2);
    }
    ~InmateTest() override {
        engine.input().set_axis("Horizontal", 0.0f);
        engine.input().set_axis("Vertical", 0.0f);
    }

    void control(engine::SceneObject& canvas, const char* name, glm::vec2 at, std::function<void()> press) {
        auto& object = engine.create_object(name, &canvas);
        object.transform().set_position({at.x, at.y, 0.0f});
        object.add_component<engine::Button>().on_click = std::move(press);
    }

    // The inmate starts at the origin facing +z, so a dummy on that axis is straight ahead and no
    // turning is needed.
    engine::SceneObject& dummy_ahead(float distance) {
        return engine.instantiate(content::training_dummy_template(), {0.0f, 0.0f, distance});
    }

    // Pushes the movement stick forward until the inmate is `stop_short` from `z`, at most 6 s.
    void walk_toward(float z, float stop_short, float push = walking_push) {
        engine.input().set_axis("Vertical", push);
        // The frame limit ends the loop if something blocks the way. The walk then simply stops
        // short, so a caller that depends on arriving has to check the position itself.
        for (int frame = 0; frame < 360 && position().z < z - stop_short; ++frame) engine.run_frames(1);
        engine.input().set_axis("Vertical", 0.0f);
        // The stick is already released; this gives the inmate time to come to rest before an
        // attack begins.
        engine.run_for(0.3);
    }

    // A tap on a control, then time for the whole attack to play out.
    void tap(glm::vec2 at) {
        engine.input().press_pointer(at);
        // A frame has to pass between press and release, so that the pointer is seen as down
        // before it goes up.
        engine.run_frames(1);
        engine.input().release_pointer();
        engine.run_frames(2);
        engine.run_for(1.2);
    }

    glm::vec3 position() const { return inmate->transform().position(); }

    // A fixed seed makes the engine's random draws repeat from run to run.
    engine::Engine engine{{.seed = 11}};
    engine::SceneObject* inmate = nullptr;
    Controller3DExample* controller = nullptr;
};

TEST_F(InmateTest, TheInmateWalksToADummyAndTwoLandedPunchesKillItWithOneDeath) {
    auto& dummy = dummy_ahead(4.0f);
    auto& health = *dummy.get_component<HealthController>();
    int deaths = 0;
    health.onDeath.add([&](engine::SceneObject& dying) {
        EXPECT_EQ(&dying, &dummy);
        ++deaths;
    });
    walk_toward(4.0f, punching_distance);
    // The walk should end near z = 2.8, which is 4 - 1.2. Checking it first keeps a failed walk
    // from looking like a failed punch.
    ASSERT_GT(position().z, 2.5f) << "the walk carried the inmate";
    ASSERT_EQ(health.health, 10.0f);

    tap(punch_button_at);
    // The first punch takes nine of the ten points. The second finds one left, and health stops at
    // 0 instead of going negative.
    EXPECT_EQ(health.health, 1.0f);
    EXPECT_FALSE(controller->isAttacking) << "the punch ended";
    EXPECT_EQ(deaths, 0);

    tap(punch_button_at);
    EXPECT_EQ(health.health, 0.0f);
    EXPECT_EQ(deaths, 1);

    // A third punch at the dead dummy must not raise the death event again.
    tap(punch_button_at);
    EXPECT_EQ(deaths, 1) << "a dead dummy dies once";
}

TEST_F(InmateTest, ASwingOrKickThatMissesDealsNothing) {
    auto& dummy = dummy_ahead(4.0f);
    // No walk comes first, so the dummy is still four units off, far beyond the 1.2 from which a
    // fist lands.
    tap(punch_button_at);
    tap(kick_button_at);
    EXPECT_EQ(dummy.get_component<HealthController>()->health, 10.0f);
    EXPECT_FALSE(controller->isAttacking);
}

TEST_F(InmateTest, AKickLandsThroughTheLeg) {
    auto& dummy = dummy_ahead(4.0f);
    walk_toward(4.0f, punching_distance);
    tap(kick_button_at);
    EXPECT_EQ(dummy.get_component<HealthController>()->health, 1.0f);
}

TEST_F(InmateTest, AWallStopsTheRunningInmate) {
    auto& wall = engine.create_object("Wall");
    wall.set_tag("EnvWalls");
    wall.transform().set_position({0.0f, 1.5f, 3.0f});
    wall.add_component<engine::BoxCollider>().size = {10.0f, 3.0f, 0.5f};
    engine.input().set_axis("Vertical", running_push);
    engine.run_for(3.0);
    EXPECT_GT(position().z, 1.5f) << "it ran";
    // The wall's near face is at 3 - 0.25 = 2.75. With 0.39 allowed for the body, the inmate's
    // centre must stay below 2.36.
    EXPECT_LT(position().z, 3.0f - 0.25f - 0.39f) << "its body stays out of the wall";
}

TEST_F(InmateTest, TheInmateHoldsTheEquippedStoreItemAndArmsNothingUntilASwing) {
    struct Case {
        int item;
    };
    for (auto [item] : {Case{1}, {3}, {8}}) {
        PreferenceManager::setItemEquipped(item);
        // Each inmate stands at its own x, at 10, 30 or 80, clear of the fixture's inmate at the
        // origin.
        auto& other = engine.instantiate(content::inmate_template(), {10.0f * item, 0.0f, 0.0f});
        engine.run_frames(1);
        EXPECT_EQ(other.tag(), Constants::BRASK_TAG_PLAYER);
        auto& hands = other.get_component<Controller3DExample>()->weapons;
        ASSERT_EQ(hands.size(), static_cast<std::size_t>(content::inmate_hand_weapons));
        auto* receiver = other.get_component<AttackAnimationEventReciever>();
        // Items count from 1 and the weapon list from 0: item 3 is hands[2], the object named
        // HandWeapon3. It is the one active hand weapon and the one the animation receiver holds.
        EXPECT_EQ(receiver->weapon.get(), hands[item - 1].get()) << item;
        for (int i = 0; i < content::inmate_hand_weapons; ++i) {
            EXPECT_EQ(hands[i]->object().name(), "HandWeapon" + std::to_string(i + 1));
            EXPECT_EQ(hands[i]->object().active_self(), i == item - 1) << item << " " << i;
            // Each weapon refers to the controller of the inmate carrying it, and its collider
            // stays off while he is not swinging.
            EXPECT_EQ(hands[i]->self.get(), other.get_component<engine::CharacterController>());
            EXPECT_FALSE(hands[i]->object().get_component<engine::BoxCollider>()->enabled());
        }
        ASSERT_TRUE(receiver->LegWeapon);
        EXPECT_TRUE(receiver->LegWeapon->isPlayer);
        EXPECT_FALSE(receiver->LegWeapon->canHit);
        auto* gun = other.get_component<Controller3DExample>()->Gun.get();
        ASSERT_NE(gun, nullptr);
        EXPECT_FALSE(gun->active_self());
        EXPECT_EQ(other.get_component<Controller3DExample>()->fireControl.get(),
                  gun->get_component<FireController>());
        engine.destroy(other);
        engine.run_frames(1);
    }
}

}  // namespace
}  // namespace hg
