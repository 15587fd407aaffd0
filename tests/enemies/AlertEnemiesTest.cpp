/*
 * Checks two small behaviours of the enemy scenes: a trigger zone that trades the action buttons
 * for the super move, and a follower that walks after its target. Both work by moving objects
 * directly and then running frames or seconds, so that collisions and navigation produce the
 * result.
 */
#include <array>

#include "content/templates/Inmate.h"
#include "core/PreferenceManager.h"
#include "enemies/AI.h"
#include "enemies/AlertEnemies.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/enemies/GuardScene.h"

namespace hg {
namespace {

// The item is equipped in the constructor, so the setting is in place before a test creates the
// inmate.
class AlertEnemiesTest : public GuardScene {
protected:
    AlertEnemiesTest() { PreferenceManager::setItemEquipped(Constants::StoreItem::Item1); }
};

TEST_F(AlertEnemiesTest, ThePlayerWalkingInSwapsTheButtonsForTheSuperMoveOnce) {
    auto& zone = engine.create_object("AlertZone");
    // Centred at z 5 with a depth of 2, the box reaches from z 4 to z 6: an inmate at the origin
    // is outside, one at z 5 inside.
    zone.transform().set_position({0.0f, 1.0f, 5.0f});
    auto& box = zone.add_component<engine::BoxCollider>();
    box.is_trigger = true;
    box.size = {4.0f, 2.0f, 2.0f};
    auto& alert = zone.add_component<AlertEnemies>();
    std::array<engine::SceneObject*, 4> shown{};
    const char* names[] = {"forceCollider", "KickButton", "PunchButton", "SneakButton"};
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = &engine.create_object(names[i]);
    alert.forceCollider = shown[0];
    alert.KickButton = shown[1];
    alert.PunchButton = shown[2];
    alert.SneakButton = shown[3];
    auto& inmate = engine.instantiate(content::inmate_template());
    engine.run_frames(5);
    EXPECT_FALSE(Constants::EnableSuperMoveBtn);
    inmate.transform().set_position({0.0f, 0.0f, 5.0f});
    // The move alone triggers nothing; the overlap is noticed while frames run.
    engine.run_frames(3);
    EXPECT_TRUE(Constants::EnableSuperMoveBtn);
    for (engine::SceneObject* button : shown) EXPECT_FALSE(button->active_self()) << button->name();
    EXPECT_FALSE(box.enabled());
    // Switched back on by hand before the inmate leaves and enters again. A second firing would
    // hide it, so it works as the witness that the zone is spent.
    shown[1]->set_active(true);
    inmate.transform().set_position({0.0f, 0.0f, 0.0f});
    engine.run_frames(3);
    inmate.transform().set_position({0.0f, 0.0f, 5.0f});
    engine.run_frames(3);
    EXPECT_TRUE(shown[1]->active_self()) << "it fired once";
}

TEST_F(AlertEnemiesTest, AFollowerKeepsHeadingForItsTarget) {
    auto& mark = target({6.0f, 0.0f, 0.0f}, "Untagged");
    auto& follower = engine.create_object("Follower");
    auto& follow = follower.add_component<AI>();
    follow.self = &follower.add_component<engine::NavMeshAgent>();
    follow.target = &mark;
    // Covering six metres in three seconds takes about 2 m/s.
    engine.run_for(3.0);
    EXPECT_LT(glm::distance(follower.transform().position(), mark.transform().position()), 0.1f);
    // Moved after the follower has arrived, which shows that the destination is renewed and not
    // set just once. The new path is about 8.5 metres, so four seconds again need a little over 2
    // m/s.
    mark.transform().set_position({0.0f, 0.0f, -6.0f});
    engine.run_for(4.0);
    EXPECT_LT(glm::distance(follower.transform().position(), mark.transform().position()), 0.1f);
}

}  // namespace
}  // namespace hg
