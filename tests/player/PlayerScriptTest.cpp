/*
 * Checks the player's view and display parts: the radar, the HUD's cash and coin texts, the turn
 * towards a seen enemy and the mouse look. The fixture creates a camera, a player with health and
 * a radar tied to that player; tests add the script, HUD or look component they need and run
 * frames to let them act. The radar takes its up direction from the camera, not from the player's
 * facing, so camera placement decides where blips land. Drawing is read back from the GUI commands
 * of the last frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "hud/HudScript.h"
#include "player/HealthController.h"
#include "player/MouseLook.h"
#include "player/PlayerScript.h"
#include "player/Radar.h"

namespace hg {
namespace {

// Angles read back lie in 0..360.
float degrees_apart(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

class PlayerScriptTest : public ::testing::Test {
protected:
    PlayerScriptTest() {
        camera.set_tag("MainCamera");
        camera.add_component<engine::Camera>();
        player.add_component<HealthController>().characterType = HealthController::ObjectType::PLAYER;
        radar.player.reset(&player);
    }
    // A HUD marks the level as running when it becomes active.

    engine::SceneObject& guard_at(const glm::vec3& at) {
        auto& guard = engine.create_object("guard");
        guard.set_tag(Constants::BRASK_TAG_ENEMY);
        guard.transform().set_position(at);
        guard.add_component<HealthController>();
        return guard;
    }

    // The camera behind and above the player, looking the way the player's view is turned.
    void look_along(const glm::vec3& flat_direction) {
        // Seven units back and nine up, so the camera looks steeply down. The radar has to use
        // only the flat part of that direction.
        camera.transform().set_position(player.transform().position() - flat_direction * 7.0f +
                                        glm::vec3{0.0f, 9.0f, 0.0f});
        camera.transform().look_at(player.transform().position());
    }

    // Must stay the first member: the three below are created through it in declaration order,
    // before the constructor's body tags and connects them.
    engine::Engine engine;
    engine::SceneObject& camera = engine.create_object("camera");
    engine::SceneObject& player = engine.create_object("player");
    Radar& radar = engine.create_object("radar").add_component<Radar>();
};

TEST_F(PlayerScriptTest, TheRadarTurnsWithTheViewAndKeepsFarGuardsOnItsEdge) {
    const glm::vec2 middle{radar.area.x + radar.area.width / 2.0f, radar.area.y + radar.area.height / 2.0f};
    // The farthest a blip may lie from the middle, six pixels inside the radar's border.
    const float half = radar.area.width / 2.0f - 6.0f;
    struct Case {
        const char* what;
        glm::vec3 view;
        glm::vec3 guard;
        glm::vec2 shown;
    };
    // Twenty units reach the edge, so a guard 10 ahead shows at half / 2 and one 5 to the right at
    // half / 4. Screen y grows downwards, which makes "ahead" negative. A guard too far away is
    // pulled in along his own direction: (-60, 30) is scaled by its larger part to (-half, -half /
    // 2), not cut on each axis, which would put him in the corner.
    for (const Case& c : {Case{"ahead", {0, 0, 1}, {0, 0, 10}, {0, -half / 2}},
                          {"to the right", {0, 0, 1}, {5, 0, 0}, {half / 4, 0}},
                          {"far behind", {0, 0, 1}, {0, 0, -100}, {0, half}},
                          {"far off diagonally", {0, 0, 1}, {-60, 0, 30}, {-half, -half / 2}},
                          {"ahead of a view turned east", {1, 0, 0}, {10, 0, 0}, {0, -half / 2}},
                          {"left of a view turned east", {1, 0, 0}, {0, 0, 10}, {-half / 2, 0}}}) {
        look_along(c.view);
        const glm::vec2 at = radar.blip_position(c.guard);
        EXPECT_NEAR(at.x, middle.x + c.shown.x, 0.01f) << c.what;
        EXPECT_NEAR(at.y, middle.y + c.shown.y, 0.01f) << c.what;
    }
}

TEST_F(PlayerScriptTest, TheRadarMarksLivingGuardsAndTheWayThePlayerFaces) {
    look_along({0, 0, 1});
    guard_at({0, 0, 10});
    auto& fallen = guard_at({10, 0, 0});
    fallen.get_component<HealthController>()->health = 0.0f;
    // The player faces left while the camera still looks along +z, so the facing mark shows apart
    // from the radar's own direction.
    player.transform().look_at({-1, 0, 0});
    engine.run_frames(1);
    // Looks for a square under ten pixels wide centred on the point. The size limit keeps a larger
    // rectangle with the same centre from passing as a blip.
    auto blip_at = [&](glm::vec2 centre) {
        for (const engine::GuiCommand& command : engine.gui().commands())
            if (std::abs(command.rect.x + command.rect.width / 2.0f - centre.x) < 0.01f &&
                std::abs(command.rect.y + command.rect.height / 2.0f - centre.y) < 0.01f &&
                command.rect.width == command.rect.height && command.rect.width < 10.0f)
                return true;
        return false;
    };
    const glm::vec2 middle{radar.area.x + radar.area.width / 2.0f, radar.area.y + radar.area.height / 2.0f};
    EXPECT_TRUE(blip_at(middle)) << "the player";
    EXPECT_TRUE(blip_at(middle + glm::vec2{-9.0f, 0.0f})) << "his facing, to the left";
    EXPECT_TRUE(blip_at(radar.blip_position({0, 0, 10}))) << "a living guard";
    EXPECT_FALSE(blip_at(radar.blip_position({10, 0, 0}))) << "a dead guard";
}

TEST_F(PlayerScriptTest, PlayStartsWithTheRadarOnAndTheHudShowsTheCashAndCoins) {
    auto& script = player.add_component<PlayerScript>();
    auto& hud_holder = engine.create_object("hud");
    auto& hud = hud_holder.add_component<HudScript>();
    auto& cash = engine.create_object("cash", &hud_holder).add_component<engine::Text>();
    auto& coins = engine.create_object("coins", &hud_holder).add_component<engine::Text>();
    hud.txtCash.reset(&cash);
    hud.txtCoin.reset(&coins);
    script.hudScript.reset(&hud);
    script.radar.reset(&radar);
    // Switched off first, and the empty frame below confirms it, so the drawing seen later must
    // come from directStart.
    radar.set_enabled(false);
    engine.run_frames(1);
    EXPECT_TRUE(engine.gui().commands().empty());

    script.directStart({3, 0, 4});
    engine.run_frames(1);
    EXPECT_TRUE(radar.enabled());
    EXPECT_FALSE(engine.gui().commands().empty()) << "the radar draws";

    // The two amounts come from different places, cash from the HUD's own field and coins from the
    // stored preferences; showGuns writes both into the texts.
    hud.collectedCash = 140;
    PreferenceManager::setPlayerCoins(12);
    script.showGuns();
    EXPECT_EQ(cash.text, "140");
    EXPECT_EQ(coins.text, "12");
}

TEST_F(PlayerScriptTest, SeeingAnEnemyTurnsTheLookControlAndFreesItAfterTheTurn) {
    auto& script = player.add_component<PlayerScript>();
    auto& view = engine.create_object("view", &player);
    auto& look = view.add_component<MouseLook>();
    engine.run_frames(1);
    const auto& enemy = guard_at({10, 0, 0});
    script.seeAtEnemy(enemy);
    // Pushed during the turn on purpose: the look control must ignore it while it is held.
    engine.input().set_axis("Mouse X", 1.0f);
    engine.run_for(0.5);
    EXPECT_TRUE(look.isMovementDisabled) << "the turn holds the look";
    // Released before the turn ends, or the freed control would start turning the view away from
    // the enemy.
    engine.input().set_axis("Mouse X", 0.0f);
    engine.run_for(0.6);
    EXPECT_FALSE(look.isMovementDisabled);
    // The enemy is along +x, a quarter turn from the starting view. 0.99 allows an error of about
    // eight degrees.
    EXPECT_GT(glm::dot(view.transform().forward(), glm::vec3{1, 0, 0}), 0.99f) << "facing the enemy";
}

TEST_F(PlayerScriptTest, TheLookControlTurnsByItsAxesWithinThePitchLimits) {
    struct Case {
        MouseLook::RotationAxes axes;
        float mouse_x, mouse_y;
        glm::vec3 after_two_frames;  // local Euler angles
    };
    using Axes = MouseLook::RotationAxes;
    // One unit of axis turns 15 degrees a frame, so two frames give 30, and a positive mouse y
    // lowers the pitch angle. A mouse y of -3 would reach 90 but stops at 60. The first and last
    // cases also push the axis their mode leaves out, and that angle must stay 0.
    for (auto [axes, mouse_x, mouse_y, expected] : {Case{Axes::MouseX, 1.0f, 1.0f, {0, 30, 0}},
                                                    {Axes::MouseXAndY, 1.0f, 1.0f, {-30, 30, 0}},
                                                    {Axes::MouseXAndY, 0.0f, -3.0f, {60, 0, 0}},
                                                    {Axes::MouseY, 2.0f, 1.0f, {-30, 0, 0}}}) {
        auto& aim = engine.create_object("aim");
        aim.add_component<engine::Rigidbody>();
        auto& look = aim.add_component<MouseLook>();
        look.axes = axes;
        engine.input().set_axis("Mouse X", mouse_x);
        engine.input().set_axis("Mouse Y", mouse_y);
        engine.run_frames(2);
        const glm::vec3 angles = aim.transform().local_euler_angles();
        // Compared around the circle, since a pitch of -30 may be read back as 330, which is the
        // same angle.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LT(degrees_apart(angles[axis], expected[axis]), 0.01f)
                << static_cast<int>(axes) << " axis " << axis << ": " << angles[axis];
        EXPECT_TRUE(aim.get_component<engine::Rigidbody>()->freeze_rotation.y) << "no body spins the aim";

        // The axes are still pushed, so in the cases that turn sideways a control that wasn't held
        // would move on by another 15 degrees or more.
        look.isMovementDisabled = true;
        engine.run_frames(1);
        EXPECT_LT(degrees_apart(aim.transform().local_euler_angles().y, expected.y), 0.01f) << "held still";
        engine.destroy(aim);
        engine.run_frames(1);
    }
}

}  // namespace
}  // namespace hg
