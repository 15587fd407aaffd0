/*
 * Exercises the physics of the engine from the outside: bodies, triggers, layers, rays, forces,
 * characters and sleep. Tests build a small world from colliders and bodies, run it for some
 * simulated time, and look at where things ended up. Reports are collected by a recording
 * component on the objects, so event order and counts can be compared as plain lists. Bodies move
 * and triggers report only while the engine runs, whereas rays and character moves answer at once.
 * Derived fixtures set up a trigger zone with a mover, or a character on a floor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace hg::engine {
namespace {

// Writes down the reports its object receives as short texts such as "enter mover", in order of
// arrival. Stays come with each step and are only counted, so they do not flood the list.
struct Recorder : Component {
    std::vector<std::string> events;
    // Kept as copies, so that contacts and velocities can be read after the step that reported
    // them.
    std::vector<Collision> collisions;
    int stays = 0;

    void on_trigger_enter(Collider& other) override { events.push_back("enter " + other.object().name()); }
    void on_trigger_stay(Collider&) override { ++stays; }
    void on_trigger_exit(Collider& other) override { events.push_back("exit " + other.object().name()); }
    void on_collision_enter(const Collision& collision) override {
        events.push_back("contact " + collision.collider->object().name());
        collisions.push_back(collision);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // The object gets no parent, so its local position is also its world position.
    SceneObject& place(const std::string& name, const glm::vec3& position) {
        auto& object = engine.create_object(name);
        object.transform().local_position = position;
        return object;
    }
    // Adds no body, so what it makes is static unless a test adds a Rigidbody.
    BoxCollider& box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     bool trigger = false) {
        auto& collider = place(name, position).add_component<BoxCollider>();
        collider.size = size;
        collider.is_trigger = trigger;
        return collider;
    }
    Rigidbody& ball(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
        auto& object = place(name, position);
        object.add_component<SphereCollider>().radius = radius;
        return object.add_component<Rigidbody>();
    }
    static Recorder& record(SceneObject& object) { return object.add_component<Recorder>(); }
    static float height_of(const Component& component) { return component.transform().position().y; }

    Engine engine;
};

TEST_F(PhysicsTest, ABallFallsAndLandsOnABoxFloor) {
    // Its top is at y = 0, so a ball of radius 0.5 comes to rest with its centre at 0.5.
    auto& floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& body = ball("ball", {0, 3, 0});
    Recorder& seen_by_ball = record(body.object());
    Recorder& seen_by_floor = record(floor.object());

    // Half a second of free fall gives about 4.9 m/s and a drop of 1.2 m, from 3 to about 1.8.
    engine.run_for(0.5);
    EXPECT_LT(height_of(body), 2.0f);
    EXPECT_LT(body.velocity().y, -3.0f);
    engine.run_for(2.5);

    EXPECT_NEAR(height_of(body), 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.05f);
    // The whole list is compared: a ball at rest on the floor must not report the contact again.
    ASSERT_EQ(seen_by_ball.events, std::vector<std::string>{"contact floor"});
    ASSERT_EQ(seen_by_floor.events, std::vector<std::string>{"contact ball"});
    const Collision& hit = seen_by_ball.collisions.front();
    EXPECT_EQ(hit.collider, &floor);
    // The floor has no body of its own, so the report names its collider only.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    // Contacts are found before the step moves the ball, which may have sunk in a little.
    EXPECT_NEAR(hit.contacts.front().point.y, 0.0f, 0.1f);
    EXPECT_NEAR(hit.contacts.front().normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.contacts.front().other_collider, &floor);
    // Dropped 2.5 m: it met the floor at about 7 m/s, which the floor sees coming down.
    EXPECT_NEAR(hit.relative_velocity.y, 7.0f, 0.5f);
    // The same contact seen from the other side: normal and relative velocity change sign.
    const Collision& floor_hit = seen_by_floor.collisions.front();
    EXPECT_EQ(floor_hit.rigidbody, &body);
    EXPECT_NEAR(floor_hit.contacts.front().normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(floor_hit.relative_velocity.y, -7.0f, 0.5f);
}

TEST_F(PhysicsTest, ABodyPlacedUnderAStaticObjectStillLandsOnIt) {
    auto& floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
    // A child of the floor it is to land on. It starts at 1.5, the floor's -0.5 plus 2, and falls
    // until its centre is at 0.5. Its own Rigidbody makes it a separate thing from its parent, so
    // the two do meet.
    auto& crate = engine.create_object("crate", &floor.object());
    crate.transform().local_position = {0, 2, 0};
    crate.add_component<BoxCollider>();
    crate.add_component<Rigidbody>();
    engine.run_for(2.0);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, BothContactsOfOneStepAreReported) {
    // The boxes span -1.1 to -0.1 and 0.1 to 1.1 with equal tops, so a level plank 3 m long meets
    // both in the same step.
    box("left", {-0.6f, -0.5f, 0}, {1, 1, 1});
    box("right", {0.6f, -0.5f, 0}, {1, 1, 1});
    auto& plank = place("plank", {0, 1, 0});
    plank.add_component<BoxCollider>().size = {3, 0.2f, 0.5f};
    plank.add_component<Rigidbody>();
    Recorder& seen = record(plank);

    engine.run_for(1.0);

    // Which of the two is reported first is not part of the rule, so the names are sorted before
    // comparing.
    std::sort(seen.events.begin(), seen.events.end());
    EXPECT_EQ(seen.events, (std::vector<std::string>{"contact left", "contact right"}));
}

// A bullet that is gone after its first contact must not deal a second one.
struct RemovedOnContact : Component {
    // Static because the component goes with its object, and the count has to outlive it. Each
    // test must therefore set it to zero first.
    static inline int contacts = 0;
    void on_collision_enter(const Collision&) override {
        ++contacts;
        // Destroys the object from inside its own report, while the second contact of the same
        // step may still be waiting.
        engine().destroy(object());
    }
};

TEST_F(PhysicsTest, AHandlerMayRemoveItsObjectAndHearsNoMore) {
    Recorder& left = record(box("left", {-0.6f, -0.5f, 0}, {1, 1, 1}).object());
    Recorder& right = record(box("right", {0.6f, -0.5f, 0}, {1, 1, 1}).object());
    auto& plank = place("plank", {0, 1, 0});
    plank.add_component<BoxCollider>().size = {3, 0.2f, 0.5f};
    plank.add_component<Rigidbody>();
    plank.add_component<RemovedOnContact>();
    RemovedOnContact::contacts = 0;

    engine.run_for(1.0);

    EXPECT_EQ(RemovedOnContact::contacts, 1);
    // Just one of the two boxes hears of the plank: the contact that is dropped is dropped for
    // both sides.
    EXPECT_EQ(left.events.size() + right.events.size(), 1u);
    EXPECT_EQ(engine.find("plank"), nullptr);
}

TEST_F(PhysicsTest, AFastSmallBodyDoesNotCrossAThinWall) {
    box("wall", {0, 0, 5}, {4, 4, 0.1f});
    Rigidbody& bullet = ball("bullet", {0, 0, 0}, 0.05f);
    bullet.use_gravity = false;
    // In a step of 0.02 s the bullet covers 3 m, thirty times the thickness of the wall. Checking
    // positions at the end of each step alone would miss it.
    bullet.set_velocity({0, 0, 150});
    Recorder& seen = record(bullet.object());

    engine.run_for(0.5);

    EXPECT_LT(bullet.transform().position().z, 5.0f);
    EXPECT_EQ(seen.events, std::vector<std::string>{"contact wall"});
}

// A static zone reaching 1 m to each side of the origin, and a kinematic ball that starts outside
// it at x = 5. Both carry recorders, so each report can be checked from the two sides.
class PhysicsTriggerTest : public PhysicsTest {
protected:
    // Some tests call this again in a loop. They clear the old objects themselves, because it only
    // adds new ones and points the members at them.
    void SetUp() override {
        zone = &box("zone", {0, 0, 0}, {2, 2, 2}, true);
        mover_body = &ball("mover", {5, 0, 0}, 0.25f);
        // Kinematic, so gravity leaves it alone and it goes exactly where a test puts it.
        mover_body->is_kinematic = true;
        in_zone = &record(zone->object());
        in_mover = &record(mover_body->object());
    }
    void move_to(const glm::vec3& position) {
        mover_body->transform().local_position = position;
        // Setting the position reports nothing by itself. The frames let a physics step see the
        // new place.
        engine.run_frames(3);
    }

    BoxCollider* zone = nullptr;
    Rigidbody* mover_body = nullptr;
    Recorder* in_zone = nullptr;
    Recorder* in_mover = nullptr;
};

TEST_F(PhysicsTriggerTest, EnterStayAndExitReachBothObjects) {
    engine.run_frames(3);
    EXPECT_TRUE(in_zone->events.empty());
    move_to({0.5f, 0, 0});
    EXPECT_EQ(in_zone->events, std::vector<std::string>{"enter mover"});
    EXPECT_EQ(in_mover->events, std::vector<std::string>{"enter zone"});
    engine.run_for(0.2);
    // At 0.02 s a step, 0.2 s holds ten steps, with one stay each.
    EXPECT_GE(in_zone->stays, 10);
    EXPECT_EQ(in_zone->stays, in_mover->stays);
    move_to({5, 0, 0});
    EXPECT_EQ(in_zone->events, (std::vector<std::string>{"enter mover", "exit mover"}));
    EXPECT_EQ(in_mover->events, (std::vector<std::string>{"enter zone", "exit zone"}));
    int stays = in_zone->stays;
    engine.run_for(0.2);
    // After the exit the count must stand still.
    EXPECT_EQ(in_zone->stays, stays);
}

TEST_F(PhysicsTriggerTest, ExitIsReportedOnceWhenAColliderLeavesWhileInside) {
    enum class Leave { DisableCollider, Deactivate, Destroy };
    struct Case {
        Leave how;
        bool zone_leaves;
    };
    // Each way of leaving is tried for both partners, since either one may be the side that goes.
    for (auto [how, zone_leaves] : {Case{Leave::DisableCollider, false},
                                    {Leave::DisableCollider, true},
                                    {Leave::Deactivate, false},
                                    {Leave::Deactivate, true},
                                    {Leave::Destroy, false},
                                    {Leave::Destroy, true}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(how) << (zone_leaves ? " zone" : " mover"));
        TearDown();
        SetUp();
        move_to({0, 0, 0});
        ASSERT_EQ(in_zone->events, std::vector<std::string>{"enter mover"});
        // The collider that goes away. The recorder on the other object is the one that must hear
        // of it.
        Collider& leaving =
            zone_leaves ? static_cast<Collider&>(*zone) : *mover_body->object().get_component<Collider>();
        Recorder& staying = zone_leaves ? *in_mover : *in_zone;
        // A copy of the name, because the object may be destroyed before it is compared.
        std::string name = leaving.object().name();
        int stays = staying.stays;
        switch (how) {
            case Leave::DisableCollider:
                leaving.set_enabled(false);
                break;
            case Leave::Deactivate:
                leaving.object().set_active(false);
                break;
            case Leave::Destroy:
                engine.destroy(leaving.object());
                break;
        }
        engine.run_for(0.2);
        EXPECT_EQ(staying.events, (std::vector<std::string>{"enter " + name, "exit " + name}));
        // The exit takes the place of the next stay: no stay may follow once the partner is gone.
        EXPECT_EQ(staying.stays, stays);
        // Only here does the leaving object remain active, so its own recorder can be asked for
        // the exit it heard. Switching the collider back on while the two still overlap must count
        // as a new entry.
        if (how == Leave::DisableCollider) {
            Recorder& own = zone_leaves ? *in_zone : *in_mover;
            EXPECT_EQ(own.events.back(), "exit " + staying.object().name());
            leaving.set_enabled(true);
            engine.run_frames(3);
            EXPECT_EQ(staying.events.back(), "enter " + name);
        }
        for (auto* object : engine.root_objects()) engine.destroy(*object);
        // Lets the removal finish before the next round builds objects with the same names.
        engine.run_frames(1);
    }
}

// A tutorial volume that switches itself off the moment someone walks in.
struct OffOnEntry : Component {
    void on_trigger_enter(Collider&) override { object().set_active(false); }
};

TEST_F(PhysicsTriggerTest, AHandlerMayDeactivateItsObjectDuringTheReport) {
    zone->object().add_component<OffOnEntry>();
    move_to({0, 0, 0});
    engine.run_for(0.2);
    EXPECT_FALSE(zone->object().active_self());
    // The mover still gets its own enter from the report in progress, and then the exit that the
    // deactivation causes.
    EXPECT_EQ(in_mover->events, (std::vector<std::string>{"enter zone", "exit zone"}));
    // The zone was gone before a second step, so no stay is reported.
    EXPECT_EQ(in_mover->stays, 0);
}

// Hangs a trigger and a solid collider on the mover, both overlapping its own sphere. Neither has
// a Rigidbody, so they count as parts of the mover's body. The list may hold the zone, but no
// "enter carried" or "enter part".
TEST_F(PhysicsTriggerTest, AnObjectNeverMeetsItsOwnParts) {
    auto& carried = engine.create_object("carried", &mover_body->object());
    carried.add_component<SphereCollider>().is_trigger = true;
    auto& part = engine.create_object("part", &mover_body->object());
    part.add_component<BoxCollider>();
    move_to({0, 0, 0});
    EXPECT_EQ(in_mover->events, (std::vector<std::string>{"enter zone"}));
}

TEST_F(PhysicsTriggerTest, TwoStaticVolumesNeverReport) {
    // Lies fully inside the zone, but neither of the two has a body, and such a pair is not
    // reported.
    box("wall", {0, 0, 0}, {1, 1, 1});
    engine.run_for(0.2);
    EXPECT_TRUE(in_zone->events.empty());
    EXPECT_EQ(in_zone->stays, 0);
}

// A pair reports only if each side's mask holds the other's layer, so one refusal is enough. In
// the fifth row the zone accepts everything, yet the mover's mask leaves out the zone's layer and
// nothing is heard.
TEST_F(PhysicsTriggerTest, APairThatNoLayerWantsNeverReports) {
    constexpr LayerMask guards = 1u << 3;
    constexpr LayerMask inmates = 1u << 4;
    struct Case {
        LayerMask zone_layer, zone_meets, mover_layer, mover_meets;
        bool reports;
        // Has a default, so only the last two rows need to name it.
        bool mover_is_trigger = false;
    };
    for (auto [zone_layer, zone_meets, mover_layer, mover_meets, reports, mover_is_trigger] :
         {Case{default_layer, every_layer, default_layer, every_layer, true},
          {guards, every_layer, inmates, every_layer, true},
          // A trigger that meets nothing of the default layer is kept apart, and still reports.
          {guards, inmates, inmates, every_layer, true},
          {guards, inmates, default_layer, every_layer, false},
          {guards, every_layer, inmates, every_layer & ~guards, false},
          {guards, inmates, inmates, default_layer, false},
          // Two triggers kept apart find each other too.
          {guards, inmates, inmates, guards, true, true},
          {guards, inmates, inmates, inmates, false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << zone_layer << " " << zone_meets << " / " << mover_layer << " " << mover_meets);
        // Clears what the fixture or the previous row left, so that each row meets a single zone
        // and a single mover.
        for (auto* object : engine.root_objects()) engine.destroy(*object);
        engine.run_frames(1);
        SetUp();
        // Set before any frame has run on the new objects, so no step sees them with their default
        // layers.
        zone->layer = zone_layer;
        zone->mask = zone_meets;
        Collider& mover = *mover_body->object().get_component<Collider>();
        mover.layer = mover_layer;
        mover.mask = mover_meets;
        mover.is_trigger = mover_is_trigger;
        move_to({0.5f, 0, 0});
        engine.run_for(0.2);
        EXPECT_EQ(in_zone->events.size(), reports ? 1u : 0u);
        EXPECT_EQ(in_mover->events.size(), reports ? 1u : 0u);
        EXPECT_EQ(in_zone->stays > 0, reports);
        move_to({5, 0, 0});
        // An enter and an exit make two. A refused pair must not report an exit either.
        EXPECT_EQ(in_zone->events.size(), reports ? 2u : 0u) << "and its exit";
    }
}

TEST_F(PhysicsTest, BodiesOfLayersThatDoNotMeetPassThroughEachOther) {
    constexpr LayerMask floors = 1u << 2;
    struct Case {
        LayerMask ball_meets;
        bool lands;
    };
    // Only the ball's mask differs between the rows; the floor accepts everything both times.
    for (auto [ball_meets, lands] : {Case{every_layer, true}, {every_layer & ~floors, false}}) {
        auto& floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
        floor.layer = floors;
        Rigidbody& body = ball("ball", {0, 1, 0});
        body.object().get_component<Collider>()->mask = ball_meets;
        Recorder& seen = record(body.object());
        engine.run_for(1.0);
        // Landed, the ball rests at 0.5. Falling freely for a second, it would be near -3.9.
        EXPECT_EQ(height_of(body) > 0.0f, lands) << ball_meets;
        EXPECT_EQ(seen.events.size(), lands ? 1u : 0u) << ball_meets;
        // Both objects go, so the second row does not find the first one's floor or ball.
        engine.destroy(floor.object());
        engine.destroy(body.object());
        engine.run_frames(1);
    }
}

// Rays meet every layer: a trigger kept apart is hit once, and only when triggers are asked for.
TEST_F(PhysicsTest, RaysHitTriggersKeptApart) {
    auto& sense = box("sense", {0, 0, 5}, {1, 1, 1}, true);
    sense.layer = 1u << 3;
    sense.mask = 1u << 4;
    box("wall", {0, 0, 10}, {1, 1, 1});
    std::vector<std::string> found;
    for (const RaycastHit& hit : engine.physics().raycast_all({0, 0, 0}, {0, 0, 1}))
        found.push_back(hit.object().name());
    // The order matters here: hits come nearest first, and each collider comes once.
    EXPECT_EQ(found, (std::vector<std::string>{"sense", "wall"}));
    EXPECT_EQ(engine.physics().raycast({0, 0, 0}, {0, 0, 1})->object().name(), "sense");
    // The last argument leaves triggers out, so the ray passes the zone and reaches the wall
    // behind it.
    EXPECT_EQ(engine.physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, false)->object().name(), "wall");
}

TEST_F(PhysicsTest, RaysFindTheFirstOrEveryHitWithinTheirLength) {
    box("near", {0, 0, 5}, {1, 1, 1});
    box("volume", {0, 0, 10}, {1, 1, 1}, true);
    box("far", {0, 0, 15}, {1, 1, 1});
    struct Case {
        float length;
        bool hit_triggers;
        std::vector<std::string> hits;
    };
    // The front faces are at 4.5, 9.5 and 14.5. A ray of 12 reaches the volume but not the far
    // box, and one of 4 ends before the near box.
    for (const auto& [length, hit_triggers, hits] : {Case{100, true, {"near", "volume", "far"}},
                                                     {100, false, {"near", "far"}},
                                                     {12, true, {"near", "volume"}},
                                                     {4, true, {}}}) {
        std::vector<std::string> found;
        for (const RaycastHit& hit : engine.physics().raycast_all({0, 0, 0}, {0, 0, 1}, length, hit_triggers))
            found.push_back(hit.object().name());
        EXPECT_EQ(found, hits) << length << " " << hit_triggers;
        // The direction has length 2 on purpose. Distances are still in world units: the near face
        // is found at 4.5, not 2.25.
        auto first = engine.physics().raycast({0, 0, 0}, {0, 0, 2}, length, hit_triggers);
        ASSERT_EQ(first.has_value(), !hits.empty()) << length;
        // The shortest ray hits nothing, and an empty result has no fields to check.
        if (!first) continue;
        EXPECT_EQ(first->object().name(), "near");
        EXPECT_NEAR(first->distance, 4.5f, 1e-3f);
        EXPECT_NEAR(first->point.z, 4.5f, 1e-3f);
        // The normal points back towards the start of the ray.
        EXPECT_NEAR(first->normal.z, -1.0f, 1e-3f);
    }
    // All boxes lie along +z, so the opposite direction must find nothing.
    EXPECT_FALSE(engine.physics().raycast({0, 0, 0}, {0, 0, -1}).has_value());
}

TEST_F(PhysicsTest, RaysSeeCollidersWhereTheirObjectsAreNow) {
    auto& target = box("target", {0, 0, 5}, {1, 1, 1});
    // No frame runs between this move and the rays. The query itself has to take in the new
    // transform, and likewise the disabled collider further down.
    target.transform().local_position = {3, 0, 5};
    EXPECT_FALSE(engine.physics().raycast({0, 0, 0}, {0, 0, 1}).has_value());
    auto hit = engine.physics().raycast({3, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &target);
    target.set_enabled(false);
    EXPECT_FALSE(engine.physics().raycast({3, 0, 0}, {0, 0, 1}).has_value());
}

TEST_F(PhysicsTest, IgnoredPairsPassThroughEachOther) {
    auto& floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& body = ball("ball", {0, 1, 0});
    Recorder& seen = record(body.object());
    auto& sphere = *body.object().get_component<Collider>();
    engine.physics().ignore_collision(sphere, floor);
    // Asked with the two colliders swapped: the pair has no order.
    EXPECT_TRUE(engine.physics().is_ignoring(floor, sphere));

    engine.run_for(1.0);
    // From 1 m up, a second of free fall ends near -3.9, well below the floor.
    EXPECT_LT(height_of(body), -1.0f);
    EXPECT_TRUE(seen.events.empty());

    // Passing false lifts the exception again.
    engine.physics().ignore_collision(sphere, floor, false);
    body.transform().local_position = {0, 1, 0};
    // The speed from the first fall, near 10 m/s, has to be cleared along with the position, or
    // the ball would start its second fall with it.
    body.set_velocity({0, 0, 0});
    engine.run_for(1.5);
    EXPECT_NEAR(height_of(body), 0.5f, 0.03f);
    EXPECT_EQ(seen.events, std::vector<std::string>{"contact floor"});
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformUntilSwitchedToDynamic) {
    box("floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody& body = ball("ball", {0, 3, 0});
    body.is_kinematic = true;
    engine.run_for(1.0);
    // Gravity has no hold on a kinematic body, so the height is unchanged to float precision.
    EXPECT_FLOAT_EQ(height_of(body), 3.0f);

    body.transform().local_position = {2, 4, 0};
    engine.run_for(0.1);
    auto hit = engine.physics().raycast({2, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object().name(), "ball");
    // The body was moved to a height of 4 through its transform, and its top is half a metre
    // higher. The ray shows that the collider went along.
    EXPECT_NEAR(hit->point.y, 4.5f, 1e-3f);

    body.is_kinematic = false;
    engine.run_for(2.0);
    EXPECT_NEAR(height_of(body), 0.5f, 0.03f);
    // It falls from where the transform had put it, at x = 2, and not from where it was created.
    EXPECT_NEAR(body.transform().position().x, 2.0f, 0.01f);

    // Switching back while it lies on the floor must hand control to the transform again, so it
    // stays at 2.
    body.is_kinematic = true;
    body.transform().local_position = {2, 2, 0};
    engine.run_for(0.5);
    EXPECT_FLOAT_EQ(height_of(body), 2.0f);
}

TEST_F(PhysicsTest, ForcesActByTheirMode) {
    struct Case {
        ForceMode mode;
        float speed_after_one_step;
    };
    // Expected speeds for a push of 10 on a mass of 2 in one step of 0.02 s. Force: 10 / 2 * 0.02
    // = 0.1. Acceleration ignores the mass: 10 * 0.02 = 0.2. Impulse ignores the time: 10 / 2 = 5.
    // VelocityChange ignores both: 10.
    for (auto [mode, speed] : {Case{ForceMode::Force, 0.1f},
                               {ForceMode::Acceleration, 0.2f},
                               {ForceMode::Impulse, 5.0f},
                               {ForceMode::VelocityChange, 10.0f}}) {
        Rigidbody& body = ball("ball", {0, 0, 0});
        body.mass = 2.0f;
        body.use_gravity = false;
        // Without drag the speed must be the same after the second step, which shows that the push
        // was used up in the first.
        body.drag = body.angular_drag = 0.0f;
        body.add_force({10, 0, 0}, mode);
        body.add_torque({0, 10, 0}, mode);
        engine.run_for(0.02, 0.02);
        EXPECT_NEAR(body.velocity().x, speed, 1e-4f) << static_cast<int>(mode);
        // Only the sign is checked, because the amount also depends on the body's inertia.
        EXPECT_GT(body.angular_velocity().y, 0.0f) << static_cast<int>(mode);
        engine.run_for(0.02, 0.02);
        EXPECT_NEAR(body.velocity().x, speed, 1e-4f) << "pushes last one step";
        engine.destroy(body.object());
    }
}

TEST_F(PhysicsTest, ConstantForceFreezeFlagsAndGravitySwitch) {
    Rigidbody& rocket = ball("rocket", {0, 0, 0});
    rocket.use_gravity = false;
    // A quarter turn about y points the body's own z along world x, so a relative force must drive
    // it sideways.
    rocket.transform().set_euler_angles({0, 90, 0});
    rocket.object().add_component<ConstantForce>().relative_force = {0, 0, 1};
    Rigidbody& frozen = ball("frozen", {10, 0, 0});
    frozen.freeze_position.y = true;
    frozen.set_velocity({1, 0, 0});

    engine.run_for(1.0);

    // A steady acceleration of 1 for one second gives a speed of 1 and a distance of 0.5.
    EXPECT_NEAR(rocket.velocity().x, 1.0f, 0.03f);
    EXPECT_NEAR(rocket.transform().position().x, 0.5f, 0.03f);
    EXPECT_NEAR(rocket.transform().position().y, 0.0f, 1e-4f);
    // Gravity is still on for this body. The frozen axis alone holds it up, while it travels from
    // 10 to 11 along x.
    EXPECT_FLOAT_EQ(height_of(frozen), 0.0f);
    EXPECT_NEAR(frozen.transform().position().x, 11.0f, 0.02f);
}

// A character standing on a wide floor whose top is at y = 0. Its position can be read straight
// after a move, with no frame in between.
class PhysicsCharacterTest : public PhysicsTest {
protected:
    void SetUp() override {
        box("floor", {0, -0.5f, 0}, {40, 1, 40});
        character = &place("inmate", {0, 1.1f, 0}).add_component<CharacterController>();
        // Placed 0.1 too high and moved down by 0.2, so the floor stops it at a height of 1 and
        // every test starts with the character grounded.
        character->move({0, -0.2f, 0});
    }
    glm::vec3 position() const { return character->transform().position(); }

    CharacterController* character = nullptr;
};

TEST_F(PhysicsCharacterTest, StandsOnTheFloor) {
    EXPECT_TRUE(character->is_grounded());
    EXPECT_NEAR(position().y, 1.0f, 0.02f);
    // A purely sideways move must still report the floor below, or walking on level ground would
    // count as being in the air.
    EXPECT_EQ(character->move({0.5f, 0, 0}) & CollisionBelow, CollisionBelow);
    EXPECT_NEAR(position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsCharacterTest, AWallStopsItAndItSlidesAlongTheWall) {
    box("wall", {2, 1, 0}, {1, 3, 40});
    // The wall's face is at x = 1.5 and the character stops with its centre at 1, half a metre
    // before it. The remaining 2 m of the move are lost.
    CollisionFlags flags = character->move({3, 0, 0});
    EXPECT_NE(flags & CollisionSides, 0u);
    EXPECT_NEAR(position().x, 1.0f, 0.03f);
    EXPECT_LE(position().x, 1.0f);

    // Pushes into the wall and along it at once: the x part is blocked, the z part is carried out
    // in full.
    character->move({2, 0, 3});
    EXPECT_NEAR(position().x, 1.0f, 0.03f);
    EXPECT_NEAR(position().z, 3.0f, 0.03f);
    EXPECT_TRUE(character->is_grounded());
}

TEST_F(PhysicsCharacterTest, ClimbsSmallStepsOnly) {
    struct Case {
        float step_height;
        float end_x;
        float end_height;
    };
    // The step's face is at x = 1.5. One of 0.2 is climbed, so the move ends on top, at 3 and 0.2
    // higher. One of 0.6 acts as a wall and holds the character at x = 1.
    for (auto [step_height, end_x, end_height] : {Case{0.2f, 3.0f, 1.2f}, {0.6f, 1.0f, 1.0f}}) {
        auto& step = box("step", {3, step_height / 2, 0}, {3, step_height, 4});
        character->transform().local_position = {0, 1.0f, 0};
        // Setting the transform does not ground the character, so a short move down comes before
        // the one under test.
        character->move({0, -0.1f, 0});
        character->move({3, 0, 0});
        EXPECT_NEAR(position().x, end_x, 0.03f) << step_height;
        EXPECT_NEAR(position().y, end_height, 0.03f) << step_height;
        EXPECT_TRUE(character->is_grounded()) << step_height;
        engine.destroy(step.object());
        engine.run_frames(1);
    }
}

TEST_F(PhysicsCharacterTest, ACharacterWalksThroughWhatItsLayersDoNotMeet) {
    auto& glass = box("glass", {2, 1, 0}, {1, 3, 40});
    glass.layer = 1u << 5;
    // The glass stands where the other test has its wall. With its layer out of the mask the move
    // covers the full 3 m and ends beyond it.
    character->mask = every_layer & ~glass.layer;
    character->move({3, 0, 0});
    EXPECT_NEAR(position().x, 3.0f, 1e-3f);
}

TEST_F(PhysicsCharacterTest, TriggersReportTheCharacter) {
    Recorder& seen = record(box("zone", {2, 1, 0}, {1, 2, 1}, true).object());
    character->move({2, 0, 0});
    // The move itself takes effect at once, but the trigger report needs the engine to run.
    engine.run_frames(3);
    EXPECT_EQ(seen.events, std::vector<std::string>{"enter inmate"});
    character->set_enabled(false);
    // No frame has run since the character was disabled: the exit is reported within that call.
    EXPECT_EQ(seen.events, (std::vector<std::string>{"enter inmate", "exit inmate"}));
    // A disabled character does not move and touches nothing.
    EXPECT_EQ(character->move({1, 0, 0}), CollisionNone);
    EXPECT_NEAR(position().x, 2.0f, 1e-3f);
}

// Drops a leaning stack of boxes and spheres and returns the position and angles of each body
// after 3 s. The engine is local to the call, so nothing carries over from one run to the next.
std::vector<glm::vec3> tumble_and_settle() {
    Engine engine;
    // The floor sits at the origin, so its top is at 0.5.
    engine.create_object("floor").add_component<BoxCollider>().size = {20, 1, 20};
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        auto& object = engine.create_object("crate");
        // Each body is shifted and turned a little more than the one below it, so they strike one
        // another and roll. Any difference in the order of solving would grow large by the end.
        object.transform().local_position = {0.3f * i, 2.0f + 1.1f * i, 0.1f * i};
        object.transform().set_euler_angles({10.0f * i, 25.0f * i, 0});
        if (i % 2)
            object.add_component<SphereCollider>();
        else
            object.add_component<BoxCollider>();
        bodies.push_back(&object.add_component<Rigidbody>());
    }
    bodies.front()->set_velocity({2, 0, 1});
    engine.run_for(3.0);
    std::vector<glm::vec3> poses;
    for (Rigidbody* body : bodies) {
        poses.push_back(body->transform().position());
        poses.push_back(glm::eulerAngles(body->transform().rotation()));
    }
    return poses;
}

TEST(PhysicsDeterminism, TwoIdenticalRunsEndInIdenticalPoses) {
    std::vector<glm::vec3> first = tumble_and_settle();
    std::vector<glm::vec3> second = tumble_and_settle();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared for equality and without a tolerance: being close is not enough for runs to be
        // repeatable.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
}

// A body at rest sleeps; each of these must wake it, or it would hang in the air or stand firm.
TEST(PhysicsSleep, ARestingBodyWakesForWhatMovesIt) {
    // One way to disturb a resting body, paired with the test that tells whether it reacted. Both
    // are plain function pointers, so the lambdas given for them cannot capture anything.
    struct Case {
        const char* what;
        void (*wake)(Engine&, Rigidbody&, SceneObject& floor);
        bool (*woke)(const Rigidbody&);
    };
    // At rest the body is at 0.5 and the underside of the floor at -1, so lower than that means it
    // has fallen past the floor.
    auto fell = [](const Rigidbody& body) { return body.transform().position().y < -1.0f; };
    auto slid = [](const Rigidbody& body) {
        // Multiplying by (1, 0, 1) removes the height, which leaves the distance moved over the
        // ground.
        return glm::length(body.transform().position() * glm::vec3{1, 0, 1}) > 0.3f;
    };
    // In the lifted case the body is put at 3. One that stayed asleep would still be there, so
    // anything under 2.9 shows that it fell.
    const Case cases[] = {
        {"its floor goes", [](Engine& e, Rigidbody&, SceneObject& floor) { e.destroy(floor); }, fell},
        {"its floor is moved away",
         [](Engine&, Rigidbody&, SceneObject& floor) { floor.transform().local_position.x = 20.0f; }, fell},
        {"it is lifted by code",
         [](Engine&, Rigidbody& body, SceneObject&) { body.transform().local_position.y = 3.0f; },
         [](const Rigidbody& body) { return body.transform().position().y < 2.9f; }},
        {"its velocity is set",
         [](Engine&, Rigidbody& body, SceneObject&) {
             body.set_velocity({2, 0, 0});
         },
         slid},
        {"it is pushed",
         [](Engine&, Rigidbody& body, SceneObject&) {
             body.add_force({0, 0, 3}, ForceMode::VelocityChange);
         },
         slid},
        {"a kinematic body shoves it",
         [](Engine& e, Rigidbody&, SceneObject&) {
             auto& pusher = e.create_object("pusher");
             pusher.transform().local_position = {-2.0f, 0.5f, 0.0f};
             pusher.add_component<BoxCollider>();
             pusher.add_component<Rigidbody>().is_kinematic = true;
             // Thirty steps of 0.05 take the pusher from x = -2 to -0.5, so its front face ends at
             // 0. The crate's near face starts at -0.5 and must give way by about half a metre,
             // more than the 0.3 asked for. Small steps let it push instead of appearing inside
             // the crate.
             for (int frame = 0; frame < 30; ++frame) {
                 pusher.transform().local_position.x += 0.05f;
                 e.run_frames(1);
             }
         },
         slid},
    };
    for (const Case& c : cases) {
        // A new world for each case, since most of them leave the floor or the crate displaced.
        Engine world;
        auto& floor = world.create_object("floor");
        floor.transform().local_position = {0, -0.5f, 0};
        floor.add_component<BoxCollider>().size = {4, 1, 4};
        auto& crate = world.create_object("crate");
        crate.transform().local_position = {0, 0.5f, 0};
        crate.add_component<BoxCollider>();
        Rigidbody& body = crate.add_component<Rigidbody>();
        // Gives the crate, which starts right on the floor, time to come to rest and fall asleep.
        // The height is checked first, so a case cannot pass because the crate was already
        // falling.
        world.run_for(4.0);
        ASSERT_NEAR(body.transform().position().y, 0.5f, 0.02f) << c.what;

        c.wake(world, body, floor);
        world.run_for(1.0);
        EXPECT_TRUE(c.woke(body)) << c.what;
    }
}

}  // namespace
}  // namespace hg::engine
