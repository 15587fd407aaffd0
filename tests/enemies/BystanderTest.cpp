/*
 * Exercises the people around the player: the partner who follows and can be hurt, the prisoners
 * in a cell block, and a squad that sets off late. Characters come from the game's templates and
 * are configured before their first frame, because that is when they read their settings. Hits,
 * doors and walking then run through physics, animation and navigation, and the tests read back
 * the state integers, flags and distances. Where one test runs several cases, it removes the
 * previous partner first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/templates/Bystanders.h"
#include "enemies/Civilian.h"
#include "enemies/InmateController.h"
#include "enemies/Inmates.h"
#include "enemies/PoliceManRun.h"
#include "enemies/SpawnTestScene.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;

// The partner on a floor with the inmate ahead of her and the HUD.
class PartnerTest : public ::testing::Test, public testing::SpawnScene {
protected:
    // The player stands at z 12 and the partner appears at the origin, so every walk starts from a
    // distance of 12 metres.
    PartnerTest() {
        hud = &make_hud();
        player = &make_player();
        player->transform().set_position({0, 0, 12});
        Constants::SelectedGameMode = Mode::ESCAPE;
        Constants::Selected_Level = 2;
    }

    // Her fields are set before her first frame, as the spawner sets them.
    Civilian& partner(bool escape_level, bool key_level, bool moving = false) {
        auto& made = engine.instantiate(content::wife_template());
        auto& civilian = *made.get_component<Civilian>();
        civilian.target.reset(player);
        civilian.isEscapeLevel = escape_level;
        civilian.isKeyLevel = key_level;
        civilian.ismovingPartnerLevel = moving;
        engine.run_frames(1);
        return civilian;
    }

    // A guard's swing: a weapon volume that passes through her and leaves again.
    void swing_at(const Civilian& her) {
        // Built on the first swing and used again afterwards. It is kinematic and weightless, so
        // it stays exactly where it is put.
        if (!weapon) {
            weapon = &engine.create_object("Baton");
            weapon->set_tag(Constants::BRASK_TAG_ENEMY_WEAPON);
            weapon->add_component<engine::BoxCollider>().is_trigger = true;
            auto& carrier = weapon->add_component<engine::Rigidbody>();
            carrier.is_kinematic = true;
            carrier.use_gravity = false;
        }
        // Raised one metre above her feet so that it passes through her body. Two frames give the
        // physics time to report the contact.
        weapon->transform().set_position(her.transform().position() + glm::vec3{0, 1, 0});
        engine.run_frames(2);
        // Parked far away so that the next swing is a new entry; a weapon left inside her would
        // not count as another hit.
        weapon->transform().set_position({40, 0, -40});
        engine.run_frames(2);
    }

    // In these tests 0 means standing, 1 walking and 2 dead.
    static int state(const Civilian& her) { return her.anim->get_integer("State"); }

    HudScript* hud = nullptr;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* weapon = nullptr;
};

TEST_F(PartnerTest, SheSurvivesAsManyHitsAsHerHealthAndDiesOnTheNext) {
    struct Case {
        Mode mode;
        int level, survived;
    };
    // Level 4 gives her 20 points in ESCAPE but only 6 in RIOT, so both the mode and the level
    // matter. With 6 points, six hits bring her to zero and the seventh is fatal.
    for (auto [mode, level, survived] :
         {Case{Mode::ESCAPE, 4, 20}, Case{Mode::ESCAPE, 2, 6}, Case{Mode::RIOT, 4, 6}}) {
        SCOPED_TRACE(level);
        Constants::SelectedGameMode = mode;
        Constants::Selected_Level = level;
        // The case before ended the level, so the flag is cleared before the new partner takes her
        // first hit.
        hud->levelOver = false;
        Civilian& her = partner(true, true);
        for (int hit = 0; hit < survived; ++hit) swing_at(her);
        EXPECT_EQ(her.health, 0.0f);
        // The flag is true while she lives and becomes false when she dies. Zero health alone does
        // not kill her; it takes one more hit.
        EXPECT_TRUE(her.killed);
        EXPECT_FALSE(hud->levelOver);
        EXPECT_EQ(her.healthBar->transform().local_scale, glm::vec3{0.0f});
        swing_at(her);
        EXPECT_FALSE(her.killed);
        EXPECT_EQ(state(her), 2);
        EXPECT_TRUE(her.DeathSound->is_playing());
        EXPECT_TRUE(hud->levelOver);
        EXPECT_TRUE(Constants::isGameOver);
        // Every partner appears at the same spot, so the old one has to go before the weapon
        // swings at the next.
        engine.destroy(her.object());
        engine.run_frames(1);
    }
}

TEST_F(PartnerTest, AHitFlinchesHerAndTheBarShowsWhatIsLeft) {
    Civilian& her = partner(true, true);
    swing_at(her);
    // Level 2 starts her with 6 points, so one hit leaves 5 and the bar shrinks to 5/6, about
    // 0.83.
    EXPECT_EQ(her.health, 5.0f);
    EXPECT_TRUE(her.hitSound->plays() > 0);
    EXPECT_NEAR(her.healthBar->transform().local_scale.x, 5.0f / 6.0f, 1e-5f);
    EXPECT_TRUE(her.anim->get_bool("GotHit"));
    // The flag is not cleared by the hit itself but when the flinch animation is over, which takes
    // less than a second.
    engine.run_for(1.0);
    EXPECT_FALSE(her.anim->get_bool("GotHit")) << "the flinch clears the flag when it ends";
}

TEST_F(PartnerTest, ALaserFenceKillsHerAtOnce) {
    Civilian& her = partner(true, true);
    auto& fence = engine.create_object("Fence");
    fence.set_tag("LaserFence");
    auto& beam = fence.add_component<engine::BoxCollider>();
    beam.is_trigger = true;
    beam.size = {3, 3, 0.2f};
    fence.transform().set_position(her.transform().position() + glm::vec3{0, 1, 0});
    engine.run_frames(3);
    EXPECT_FALSE(her.killed);
    // A single touch takes her from 6 straight below zero, without the extra hit that a weapon
    // needs.
    EXPECT_EQ(her.health, -1.0f);
    EXPECT_TRUE(hud->levelOver);
    EXPECT_TRUE(Constants::isGameOver);
}

// The moving flag lets her follow whatever the others say. Without it she follows only in an
// escape level that is not a key level.
TEST_F(PartnerTest, SheFollowsOnlyWhereTheLevelLetsHer) {
    struct Case {
        bool escape_level, key_level, moving, follows;
    };
    for (auto [escape_level, key_level, moving, follows] :
         {Case{true, false, false, true}, Case{true, true, false, false}, Case{false, false, false, false},
          Case{true, true, true, true}, Case{false, false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << escape_level << key_level << moving);
        Civilian& her = partner(escape_level, key_level, moving);
        // Half a second in, she is still on her way, so a follower must be walking and the others
        // standing.
        engine.run_for(0.5);
        EXPECT_EQ(state(her), follows ? 1 : 0);
        // To come within three metres she has to cover more than nine of the twelve in 6.5
        // seconds.
        engine.run_for(6.0);
        const float left = glm::distance(her.transform().position(), player->transform().position());
        if (follows) {
            EXPECT_LT(left, 3.0f);
            EXPECT_EQ(state(her), 0) << "close to her target she stands";
            // The player is straight ahead along z, so facing the target means a forward z close
            // to 1.
            EXPECT_GT(her.transform().forward().z, 0.9f) << "she faces her target";
        } else {
            // The tight tolerance means that she must not drift at all.
            EXPECT_NEAR(left, 12.0f, 1e-3f);
        }
        engine.destroy(her.object());
        engine.run_frames(1);
    }
}

TEST_F(PartnerTest, ReachingTheEscapePointWinsAndSendsHerToSafety) {
    Civilian& her = partner(true, false);
    auto& safety = engine.create_object("SafeArea");
    // Lies behind her, on the other side from the player, so arriving here cannot be mistaken for
    // following the player.
    safety.transform().set_position({10, 0, -10});
    her.safeArea.reset(&safety);
    her.reachSafeArea();
    EXPECT_TRUE(her.checkPointReached);
    EXPECT_EQ(her.target.get(), &safety);
    EXPECT_TRUE(hud->levelOver);
    // Level over without game over is what tells a win from her death, which sets both.
    EXPECT_FALSE(Constants::isGameOver);
    engine.run_for(8.0);
    EXPECT_LT(glm::distance(her.transform().position(), safety.transform().position()), 3.0f);
}

class CellBlockTest : public ::testing::Test, public testing::SpawnScene {
protected:
    // Each prisoner gets a door of its own, assigned before any frame runs, so that the controller
    // finds it when it starts. The prisoners stand two metres apart.
    InmateController& cell_block(int count, bool cinematics) {
        auto& block = engine.create_object("CellBlock");
        auto& controller = block.add_component<InmateController>();
        controller.isCinematics = cinematics;
        for (int i = 0; i < count; ++i) {
            auto& prisoner =
                engine.instantiate(content::prisoner_template(), {2.0f * static_cast<float>(i), 0, 0});
            auto& door = engine.create_object("CellDoor");
            door.add_component<engine::BoxCollider>();
            door.add_component<engine::Rigidbody>();
            prisoner.get_component<Inmates>()->door.reset(&door);
            controller.prisoners.emplace_back(&prisoner);
        }
        return controller;
    }

    // A door counts as locked only when its body is frozen along all axes, for movement and for
    // rotation; freezing just some of them would let it swing or slide.
    static bool door_locked(const engine::SceneObject& prisoner) {
        const auto& body = *prisoner.get_component<Inmates>()->door->get_component<engine::Rigidbody>();
        return glm::all(body.freeze_position) && glm::all(body.freeze_rotation);
    }
};

// With six cells, between one and five are filled, so a block is neither empty nor full. Empty
// cells keep their doors free, and filled ones lock them.
TEST_F(CellBlockTest, SomeCellsFillWithIdlePrisonersBehindLockedDoors) {
    std::set<int> counts;
    for (int block = 0; block < 12; ++block) {
        auto& controller = cell_block(6, false);
        engine.run_frames(1);
        int active = 0;
        for (auto& prisoner : controller.prisoners) {
            if (!prisoner->active_self()) {
                EXPECT_FALSE(door_locked(*prisoner));
                continue;
            }
            ++active;
            const int idle = prisoner->get_component<engine::Animator>()->get_integer("State");
            // The idle states are 1, 2, 4 and 5; 3 is left out and must not be picked.
            EXPECT_TRUE(idle >= 1 && idle <= 5 && idle != 3) << idle;
            EXPECT_EQ(prisoner->get_component<Inmates>()->state, idle);
            EXPECT_TRUE(door_locked(*prisoner));
        }
        EXPECT_EQ(active, controller.enabledInmates);
        EXPECT_GE(active, 1);
        EXPECT_LE(active, 5);
        counts.insert(active);
    }
    // The number is drawn anew for each block, so twelve blocks must yield at least two different
    // counts.
    EXPECT_GT(counts.size(), 1u) << "the number of prisoners varies";
}

// In cinematic mode nothing is drawn: all four prisoners appear, and the counter has to match.
TEST_F(CellBlockTest, TheCinematicShowsEveryPrisoner) {
    auto& controller = cell_block(4, true);
    engine.run_frames(2);
    for (auto& prisoner : controller.prisoners) EXPECT_TRUE(prisoner->active_self());
    EXPECT_EQ(controller.enabledInmates, 4);
}

TEST_F(CellBlockTest, ATutorialPrisonerStandsInOneOfTheFirstTwoIdles) {
    auto& prisoner = engine.instantiate(content::prisoner_template());
    // Set before the prisoner is activated, because the choice of idle depends on it.
    prisoner.get_component<Inmates>()->TutorialInmate = true;
    prisoner.set_active(true);
    engine.run_frames(1);
    const int idle = prisoner.get_component<engine::Animator>()->get_integer("State");
    EXPECT_TRUE(idle == 1 || idle == 2) << idle;
}

TEST_F(CellBlockTest, PoliceMenSetOffThirtySecondsIn) {
    auto& squad = engine.create_object("Squad").add_component<PoliceManRun>();
    std::vector<engine::SceneObject*> men;
    for (int i = 0; i < 2; ++i) {
        auto& man = engine.instantiate(testing::test_guard_template(), {3.0f * static_cast<float>(i), 0, 4});
        // Navigation and behaviour are switched off by hand, so finding them on later shows that
        // the squad did it.
        man.get_component<engine::NavMeshAgent>()->set_enabled(false);
        man.get_component<AIController>()->set_enabled(false);
        squad.PoliceMen.emplace_back(&man);
        men.push_back(&man);
    }
    // At 29.9 seconds the men must still be waiting; 0.2 more brings the clock to 30.1, just past
    // the departure.
    engine.run_for(29.9);
    for (auto* man : men) EXPECT_FALSE(man->get_component<AIController>()->enabled());
    engine.run_for(0.2);
    for (auto* man : men) {
        EXPECT_TRUE(man->get_component<AIController>()->enabled());
        EXPECT_TRUE(man->get_component<engine::NavMeshAgent>()->enabled());
    }
}

}  // namespace
}  // namespace hg
