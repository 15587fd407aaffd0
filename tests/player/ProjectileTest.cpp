/*
 * Runs shots, blasts, pooled effects and the inmate's gun in a small simulated scene and checks
 * what is left after a set time. The fixture owns the engine and builds boxes, fighters and
 * bullets in it; a test then advances time and reads health, live components, transforms or pool
 * counts. Tests driven by a table share one engine across their rows, so a row clears away what it
 * made and runs a frame before the next begins. The gun tests add a complete inmate on top of the
 * same fixture and fire by setting the stick axes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/templates/Inmate.h"
#include "content/templates/Projectiles.h"
#include "content/templates/TrainingDummy.h"
#include "core/Constants.h"
#include "core/ObjectPool.h"
#include "core/PoolHandler.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "player/Bullet.h"
#include "player/BulletController.h"
#include "player/BulletControllerEnemy.h"
#include "player/BulletShell.h"
#include "player/DestroyBulletImpact.h"
#include "player/DestroyScript.h"
#include "player/Explosion.h"
#include "player/FireController.h"
#include "player/FireEffectParticleScript.h"
#include "player/HealthController.h"
#include "player/bloodSpillScript.h"
#include "player/explosionScript1.h"

namespace hg {
namespace {

// Marks a fighter built without a HealthController. It is compared by exact equality, so pass this
// constant itself; any other number, zero included, becomes real health.
constexpr float no_health = -1.0f;

// Each test gets a fresh fixture and so a fresh engine; nothing placed in the scene carries over
// from one test to the next.
class ProjectileTest : public ::testing::Test {
protected:
    // The tag also serves as the object's name. No Rigidbody is added, so the box stays where it
    // is put and the moving side has to bring the body.
    engine::SceneObject& box(const std::string& tag, const glm::vec3& position, const glm::vec3& size) {
        auto& object = engine.create_object(tag);
        object.set_tag(tag);
        object.transform().set_position(position);
        object.add_component<engine::BoxCollider>().size = size;
        return object;
    }

    // A fighter as bullets meet it: a solid body with a tag, and health unless `health` is none.
    engine::SceneObject& fighter(const std::string& tag, const glm::vec3& position, float health = 100.0f) {
        auto& object = box(tag, position, {1.0f, 2.0f, 1.0f});
        if (health != no_health) object.add_component<HealthController>().health = health;
        return object;
    }

    // Dereferences the component without a check, so it may be called only for an object that has
    // a HealthController. Tables with a no_health row must test for that first.
    float health_of(const engine::SceneObject& object) const {
        return object.get_component<HealthController>()->health;
    }

    // A bullet of the template flying along +z from `position`.
    engine::SceneObject& shoot(const engine::Template& bullet, const glm::vec3& position,
                               float speed = 20.0f) {
        // The velocity is set before any frame runs, so the bullet flies from its very first step.
        // The template must carry a Rigidbody. At the default 20 units per second, a fighter
        // centred at z = 3, whose near face is at 2.5, is reached after about 0.125 s.
        auto& made = engine.instantiate(bullet, position);
        made.get_component<engine::Rigidbody>()->set_velocity({0.0f, 0.0f, speed});
        return made;
    }

    template <class T>
    int count() const {
        // The size is cast to int so that it compares with plain int expectations without a
        // signedness warning.
        return static_cast<int>(engine.find_objects_of_type<T>().size());
    }

    // A fixed seed makes the random choices, such as whether a hit leaves a mark, repeat from run
    // to run.
    engine::Engine engine{engine::EngineConfig{.seed = 7}};
};

// Each bullet kind has one tag it hurts: 100 - 3 = 97 for the first kind, 100 - 10 = 90 for the
// enemy's. The other rows show that a fighter with the wrong tag, or without health, still stops
// the bullet.
TEST_F(ProjectileTest, ABulletHurtsOnlyAFighterOfItsTargetTagThatHasHealthAndEndsThere) {
    struct Case {
        const char* bullet;
        std::string tag;
        float health, expected;
    };
    for (const auto& [bullet, tag, health, expected] : {Case{"Bullet", "EnemyTank", 100, 97},
                                                        {"Bullet", "EnemyTank", no_health, no_health},
                                                        {"Bullet", "PlayerTank", 100, 100},
                                                        {"EnemyBullet", "PlayerTank", 100, 90},
                                                        {"EnemyBullet", "EnemyTank", 100, 100}}) {
        engine::SceneObject& target = fighter(tag, {0, 1, 3}, health);
        // The Ref turns false once the object is destroyed, which a plain reference could not
        // tell.
        engine::Ref<engine::SceneObject> shot = &shoot(*content::find_template(bullet), {0, 1, 0});
        engine.run_for(0.5);
        EXPECT_FALSE(shot) << bullet << " at " << tag << " is removed at the contact";
        if (health != no_health) {
            EXPECT_FLOAT_EQ(health_of(target), expected) << bullet << " at " << tag;
        }
        // The frame after the destroy lets the removal finish before the next row puts its fighter
        // on the same spot.
        engine.destroy(target);
        engine.run_frames(1);
    }
}

TEST_F(ProjectileTest, TwoContactsInOneStepHurtOnlyOnce) {
    // The bullet meets the seam between two fighters, touching both in the same step.
    engine::SceneObject& left = fighter("EnemyTank", {-0.5f, 1, 3});
    // The bodies are 1 wide and centred at x = -0.5 and 0.5, so they meet at x = 0, exactly on the
    // bullet's path.
    engine::SceneObject& right = fighter("EnemyTank", {0.5f, 1, 3});
    shoot(content::bullet_template(), {0, 1, 0});
    engine.run_for(0.5);
    // The sum leaves open which of the two is hurt: one hit gives 200 - 3 = 197, while two would
    // give 194.
    EXPECT_FLOAT_EQ(health_of(left) + health_of(right), 197.0f);
    EXPECT_EQ(count<BulletController>(), 0);
}

// The scene holds nothing to hit, so only the bullet's own timer can end it.
TEST_F(ProjectileTest, ABulletMissingEverythingRemovesItselfAfterItsLifetime) {
    struct Case {
        const char* bullet;
        double lifetime;
    };
    for (auto [bullet, lifetime] : {Case{"Bullet", 1.0}, {"EnemyBullet", 2.0}}) {
        engine::Ref<engine::SceneObject> shot = &shoot(*content::find_template(bullet), {0, 1, 0});
        // Brackets the lifetime by 0.05 s on either side: the 1 s bullet is looked at after 0.95 s
        // and again after 1.05 s.
        engine.run_for(lifetime - 0.05);
        EXPECT_TRUE(shot) << bullet;
        engine.run_for(0.1);
        EXPECT_FALSE(shot) << bullet;
    }
}

// Each bullet kind marks its own kind of wall and doors, and leaves the other side's walls bare.
// On every wall the bullets themselves must be gone.
TEST_F(ProjectileTest, OnlyTheWallsOfItsSideKeepTheMarksOfABullet) {
    struct Case {
        const char* bullet;
        std::string wall;
        bool marked;
    };
    // Enough shots for a random mark to be tested from both ends. At even odds the chance that all
    // 16 hits agree, either all marking or none, is 2 / 65536.
    constexpr int shots = 16;
    for (const auto& [bullet, wall, marked] : {Case{"Bullet", "EnvWalls", true},
                                               {"Bullet", "door", true},
                                               {"Bullet", "Wall", false},
                                               {"EnemyBullet", "Wall", true},
                                               {"EnemyBullet", "door", true},
                                               {"EnemyBullet", "EnvWalls", false}}) {
        // Centred at z = 4 and 1 thick, the wall has its near face at z = 3.5. Its width of 40
        // covers the whole row of bullets.
        engine::SceneObject& target = box(wall, {0, 5, 4}, {40, 10, 1});
        // Spreads the bullets one unit apart, from x = -8 for i = 0 to x = 7 for i = 15.
        for (int i = 0; i < shots; ++i) shoot(*content::find_template(bullet), {i - shots / 2.0f, 1, 0});
        // The bullets need about 0.175 s to the wall, so 0.5 s lets them all land while their
        // marks are still well short of 2 s old.
        engine.run_for(0.5);
        // Counting by the base type covers both kinds of bullet with one query.
        EXPECT_EQ(count<BulletControllerBase>(), 0) << bullet << " at " << wall;
        const auto marks = engine.find_objects_of_type<DestroyBulletImpact>();
        if (marked) {
            EXPECT_GT(marks.size(), 0u) << bullet << " at " << wall;
            EXPECT_LT(marks.size(), static_cast<std::size_t>(shots))
                << "only about half the hits leave a mark";
        } else {
            EXPECT_TRUE(marks.empty()) << bullet << " at " << wall;
        }
        // The tolerance accepts z from 3.1 to 3.7, around the near face at 3.5. For an unmarked
        // wall the list is empty and the loop does nothing.
        for (const DestroyBulletImpact* mark : marks)
            EXPECT_NEAR(mark->transform().position().z, 3.4f, 0.3f) << "where the bullet met the wall";
        engine.run_for(2.0);
        EXPECT_EQ(count<DestroyBulletImpact>(), 0) << "marks fade after 2 s";
        engine.destroy(target);
        engine.run_frames(1);
    }
}

// The fighter waits out of reach and is moved beside the blast at a chosen moment. Entering at 0
// or 0.05 s costs all 100 health, entering at 0.2 s costs nothing, and a fighter with the player's
// tag is spared even at 0.
TEST_F(ProjectileTest, TheBlastHurtsOnlyGuardsThatMeetItInItsFirstTenthOfASecond) {
    struct Case {
        std::string tag;
        double enters_at;
        float expected;
    };
    for (const auto& [tag, enters_at, expected] : {Case{"EnemyTank", 0.0, 0},
                                                   {"EnemyTank", 0.05, 0},
                                                   {"EnemyTank", 0.2, 100},
                                                   {"PlayerTank", 0.0, 100}}) {
        // At x = 20 the fighter is clear of the blast until it is moved, so its moment of contact
        // is set by enters_at alone.
        engine::SceneObject& standing = fighter(tag, {20, 1, 0});
        engine::SceneObject& blast = engine.instantiate(content::time_bomb_blast_template(), {0, 1, 0});
        engine.run_for(enters_at);
        // Moved by its transform rather than by velocity, so it arrives at once and no travel time
        // blurs the moment of entry.
        standing.transform().set_position({1.5f, 1, 0});
        engine.run_for(0.5);
        EXPECT_FLOAT_EQ(health_of(standing), expected) << tag << " entering at " << enters_at;
        engine.destroy(standing);
        engine.destroy(blast);
        engine.run_frames(1);
    }
}

TEST_F(ProjectileTest, TheBlastBlowsOpenABlockedDoorAndFadesAfterFiveSeconds) {
    engine::SceneObject& door = box("BlockedDoor", {1, 1, 1}, {2, 2, 0.5f});
    engine::SceneObject& blast = engine.instantiate(content::time_bomb_blast_template(), {0, 1, 0});
    engine.run_for(0.2);
    // The door is switched off, not destroyed, so the reference to it can still be read here.
    EXPECT_FALSE(door.active_self());
    engine::SceneObject* smoke = engine.find("DoorExplosion");
    ASSERT_NE(smoke, nullptr);
    // The smoke stands half a unit above the door's own position of (1, 1, 1).
    EXPECT_EQ(smoke->transform().position(), (glm::vec3{1, 1.5f, 1}));
    // Brings the total to 4.9 s, just short of the five; the next run takes it to 5.1 s.
    engine.run_for(4.7);
    EXPECT_TRUE(blast.active_self());
    engine.run_for(0.2);
    EXPECT_FALSE(blast.active_self());
}

// Follows one pooled object through two lives: it shrinks, goes back to the pool, and must come
// out again with its scale and timer reset.
TEST_F(ProjectileTest, APooledExplosionShrinksAlongItsCurveThenIsReusedWhole) {
    const engine::Template& burst = content::pooled_explosion_template();
    // With a single instance in the pool, the second spawn has to hand out the same object, which
    // the pointer comparison below relies on.
    ObjectPool::CreatePool(burst, 1);
    Explosion* first = ObjectPool::Spawn<Explosion>(burst, {0, 0, 5});
    ASSERT_NE(first, nullptr);
    engine.run_for(first->duration / 2.0f);
    // The curve gives the share of the shrinking already done, so the scale left is one minus it:
    // an eased value of 0.3 would leave 0.7.
    const float halfway = 1.0f - engine::eased(first->animationCurve, 0.5f);
    EXPECT_NEAR(first->transform().local_scale.x, halfway, 0.05f);
    engine.run_for(first->duration / 2.0f + 0.05f);
    EXPECT_FALSE(first->object().active_self());
    // Count falls when an object is taken and rises when it comes back, so 1 means the only
    // instance is idle again.
    EXPECT_EQ(ObjectPool::Count(burst), 1);

    Explosion* again = ObjectPool::Spawn<Explosion>(burst, {1, 0, 0});
    EXPECT_EQ(again, first);
    // Read before any frame runs, so the full scale must come from the spawn itself. The frame
    // after it shows that the shrinking has started over.
    EXPECT_EQ(again->transform().local_scale, glm::vec3{1.0f});
    engine.run_frames(1);
    EXPECT_LT(again->transform().local_scale.x, 1.0f);
}

// Runs the same cycle for each effect: taken from the pool, still out shortly before its time,
// back shortly after, then taken again.
TEST_F(ProjectileTest, ThePoolHandlersEffectsPlayThenGoBackForReuse) {
    PoolHandler* handler = nullptr;
    // The handler fills its pools as it wakes, so its templates are set while it is built.
    engine.build([&] {
        handler = &engine.create_object("PoolHandler").add_component<PoolHandler>();
        handler->bslpatPrefab = &content::blood_splat_template();
        handler->bulletPrefab = &content::pooled_shell_template();
        handler->fireEffectPrefab = &content::fire_effect_template();
    });
    // The prefab identifies the pool to count, spawn goes through the handler's own call, and
    // back_after is the time in seconds after which the effect should have returned.
    struct Case {
        const char* what;
        const engine::Template& prefab;
        std::function<void()> spawn;
        double back_after;
    };
    const Case cases[] = {
        {"splat", content::blood_splat_template(),
         [&] {
             handler->showSplat({1, 0, 0});
         },
         1.0},
        {"shell", content::pooled_shell_template(),
         [&] {
             handler->spawnShell({2, 0, 0});
         },
         1.0},
        {"fire", content::fire_effect_template(),
         [&] {
             handler->spawnFireEffect({3, 0, 0}, {0, 90, 0}, 1);
         },
         0.8},
    };
    for (const auto& [what, prefab, spawn, back_after] : cases) {
        // Taken before the spawn, so the checks are relative and hold whatever size the handler
        // gave its pools.
        const std::size_t made = ObjectPool::Count(prefab);
        spawn();
        EXPECT_EQ(ObjectPool::Count(prefab), static_cast<int>(made) - 1) << what;
        // Looks 0.1 s before the expected return and, after the next run, 0.15 s past it. For the
        // fire effect that is 0.7 s and 0.95 s.
        engine.run_for(back_after - 0.1);
        EXPECT_EQ(ObjectPool::Count(prefab), static_cast<int>(made) - 1) << what << " still playing";
        engine.run_for(0.25);
        EXPECT_EQ(ObjectPool::Count(prefab), static_cast<int>(made)) << what << " back in its pool";
        // This second effect is left playing when the row ends. That does not disturb the next
        // row, which counts a different prefab's pool.
        spawn();
        engine.run_frames(1);
        EXPECT_EQ(ObjectPool::Count(prefab), static_cast<int>(made) - 1) << what << " reused";
    }
}

TEST_F(ProjectileTest, AFireSpriteFliesItsWayShrinkingWithTheChosenTexture) {
    const engine::Template& fire = content::fire_effect_template();
    ObjectPool::CreatePool(fire, 1);
    auto* sprite = ObjectPool::Spawn<FireEffectParticleScript>(fire, {0, 1, 0});
    ASSERT_NE(sprite, nullptr);
    // A yaw of 90 degrees turns the forward axis from +z to +x, so the distance flown shows up in
    // x while z stays at 0.
    sprite->fire({0, 90, 0}, 2);
    EXPECT_EQ(sprite->currentMaterial.texture, sprite->fireTextures[2]);
    // Halfway through its time the sprite should have covered half its path and shrunk to half its
    // size.
    engine.run_for(sprite->recycleTime / 2.0f);
    const glm::vec3 at = sprite->transform().position();
    EXPECT_NEAR(at.x, sprite->movementSpeed * sprite->recycleTime / 2.0f, 0.15f) << "along its forward, +x";
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    EXPECT_NEAR(sprite->transform().local_scale.x, 0.5f, 0.05f);

    // Fired again in mid-flight, when the scale is about 0.5. The checks follow without a frame in
    // between, so fire itself must restore the scale, and index 99 must leave the texture from the
    // earlier call alone.
    sprite->fire({0, 0, 0}, 99);
    EXPECT_EQ(sprite->currentMaterial.texture, sprite->fireTextures[2])
        << "an unknown texture keeps the last one";
    EXPECT_EQ(sprite->transform().local_scale, glm::vec3{1.0f}) << "a new flight starts whole";
}

TEST_F(ProjectileTest, AStraightVehicleShotBurstsAtItsRangeAndReturnsToItsPool) {
    const engine::Template& shot = content::vehicle_bullet_template();
    ObjectPool::CreatePool(shot, 1);
    // The shot ends by spawning a burst, which needs a pool of its own beside the shot's.
    ObjectPool::CreatePool(content::pooled_explosion_template(), 1);
    Bullet* bullet = ObjectPool::Spawn<Bullet>(shot, {0, 1, 0});
    ASSERT_NE(bullet, nullptr);
    // Hands over the damage before the launch; fire then starts the flight.
    bullet->onSpawn(true, 12.0f);
    EXPECT_FLOAT_EQ(bullet->getBulletDamage(), 12.0f);
    bullet->fire();
    // Derived from the bullet's own range and speed, so the test follows if those are tuned. The
    // shot is checked 0.1 s before and 0.1 s after this time.
    const double flight = bullet->shootDistance / bullet->shootSpeed;
    engine.run_for(flight - 0.1);
    EXPECT_TRUE(bullet->object().active_self());
    engine.run_for(0.2);
    EXPECT_FALSE(bullet->object().active_self());
    EXPECT_EQ(ObjectPool::Count(shot), 1);
    auto* burst = engine.find_object_of_type<Explosion>();
    ASSERT_NE(burst, nullptr);
    // The margin of 2 units allows for the distance covered in the step in which the range is
    // passed.
    EXPECT_NEAR(burst->transform().position().z, bullet->shootDistance, 2.0f);
}

// A homing shot holds on to a target that may vanish in flight. It has to notice that and return
// to its pool within the next frame.
TEST_F(ProjectileTest, AHomingShotWhoseTargetIsRemovedReturnsToItsPoolThatFrame) {
    const engine::Template& shot = content::vehicle_bullet_template();
    ObjectPool::CreatePool(shot, 1);
    auto& target = engine.create_object("target");
    target.transform().set_position({30, 1, 30});
    Bullet* bullet = ObjectPool::Spawn<Bullet>(shot, {0, 1, 0});
    // Slow enough that the shot is still under way after 1 s: it covers about 10 units, while the
    // target is some 42 away.
    bullet->shootSpeed = 10.0f;
    bullet->startFollowShot(&target, 20.0f, 1.0f);
    engine.run_for(1.0);
    EXPECT_TRUE(bullet->object().active_self());
    // The shot sets out along +z, where the x part of its forward is 0. Facing the target squarely
    // would make it about 0.7, so 0.3 shows a clear turn without demanding a finished one.
    EXPECT_GT(bullet->transform().forward().x, 0.3f)
        << "turned toward the target once past its straight start";
    engine.destroy(target);
    engine.run_frames(1);
    EXPECT_FALSE(bullet->object().active_self());
    EXPECT_EQ(ObjectPool::Count(shot), 1);
}

// The yaw is the angle between the two positions taken as vectors from the world origin, not the
// direction from shot to target. For a target at (5, 0, 5) and a shot at (0, 0, 10) that is 45
// degrees, whereas the line between them would give 135. Without a target the shot gets a fixed
// roll of 90.
TEST_F(ProjectileTest, AVehicleShotAimsByTheAngleBetweenItsPositionAndItsTargets) {
    struct Case {
        bool has_target;
        glm::vec3 target, bullet, expected;
    };
    for (const auto& [has_target, target_at, bullet_at, expected] :
         {Case{false, {}, {0, 0, 10}, {0, 0, 90}},
          {true, {10, 0, 0}, {0, 0, 10}, {0, 90, 0}},
          {true, {5, 0, 5}, {0, 0, 10}, {0, 45, 0}}}) {
        auto& target = engine.create_object("target");
        target.transform().set_position(target_at);
        auto& shot = engine.instantiate(content::vehicle_bullet_template(), bullet_at);
        auto* bullet = shot.get_component<Bullet>();
        // Left unset in the first row, which selects the branch without a target.
        if (has_target) bullet->target = &target;
        bullet->calculateProjectile();
        const glm::vec3 angles = shot.transform().local_euler_angles();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(angles[axis], expected[axis], 0.01f) << has_target;
        if (has_target) {
            EXPECT_NEAR(bullet->lastAngle, expected.y, 0.01f);
        }
        engine.destroy(target);
        engine.destroy(shot);
        engine.run_frames(1);
    }
}

TEST_F(ProjectileTest, AnEjectedShellFliesOutSidewaysAndIsGoneASecondLater) {
    auto& ejector = engine.create_object("ejector");
    ejector.transform().set_position({0, 1, 0});
    ejector.add_component<BulletShell>().bulletShell = &content::shell_template();
    // Gives the new component a frame to start before the message reaches it.
    engine.run_frames(1);
    // The ejector is triggered by message name, so renaming its handler would break this without a
    // compile error.
    ejector.send_message("Bullet");
    engine.run_for(0.2);
    engine::SceneObject* shell = engine.find("BulletShell");
    ASSERT_NE(shell, nullptr);
    EXPECT_GT(shell->transform().position().x, 0.5f) << "pushed along its own forward, turned to +x";
    // Makes 1.05 s since the message, just past the shell's one second.
    engine.run_for(0.85);
    EXPECT_EQ(engine.find("BulletShell"), nullptr);
}

// Runs the same removal with and without detaching. The child must outlive its parent in the
// second case only.
TEST_F(ProjectileTest, TimedRemovalLeavesDetachedChildrenBehind) {
    for (bool detach : {false, true}) {
        engine::SceneObject* parent = nullptr;
        engine::SceneObject* child = nullptr;
        // Both settings are in place before the component wakes, because the objects come alive
        // together when the build ends.
        engine.build([&] {
            parent = &engine.create_object("effect");
            child = &engine.create_object("smoke", parent);
            auto& removal = parent->add_component<DestroyScript>();
            removal.timeOut = 0.5f;
            removal.detachChildren = detach;
        });
        // Watches the child through the parent's removal; a raw pointer would dangle in the case
        // where both go.
        engine::Ref<engine::SceneObject> kept = child;
        // Checks at 0.45 s and 0.55 s, on either side of the 0.5 s timeout.
        engine.run_for(0.45);
        EXPECT_NE(engine.find("effect"), nullptr) << detach;
        engine.run_for(0.1);
        EXPECT_EQ(engine.find("effect"), nullptr) << detach;
        EXPECT_EQ(static_cast<bool>(kept), detach);
        if (kept) {
            EXPECT_EQ(kept->parent(), nullptr);
            engine.destroy(*kept);
        }
        engine.run_frames(1);
    }
}

// Three boxes separate the two conditions: the right tag within reach, another tag within reach,
// and the right tag out of reach. Only the first may be hidden.
TEST_F(ProjectileTest, ABlastVolumeHidesOnlyTheBlockedDoorsThatReachIntoIt) {
    auto& volume = engine.create_object("blast volume");
    auto& sphere = volume.add_component<engine::SphereCollider>();
    sphere.radius = 2.0f;
    sphere.is_trigger = true;
    // The boxes have no Rigidbody, so the volume carries one. Being kinematic, it is not moved by
    // gravity or contacts.
    volume.add_component<engine::Rigidbody>().is_kinematic = true;
    volume.add_component<explosionScript1>();
    engine::SceneObject& blocked = box("BlockedDoor", {1, 0, 0}, {1, 2, 0.2f});
    engine::SceneObject& door = box("door", {-1, 0, 0}, {1, 2, 0.2f});
    // Its nearest side is at x = 9.5, far outside the radius of 2; the other two begin only 0.5
    // from the centre.
    engine::SceneObject& far = box("BlockedDoor", {10, 0, 0}, {1, 2, 0.2f});
    engine.run_for(0.1);
    EXPECT_FALSE(blocked.active_self());
    EXPECT_TRUE(door.active_self());
    EXPECT_TRUE(far.active_self());
}

TEST_F(ProjectileTest, SpilledBloodSpreadsFromNothingToARandomSizeWithinSixSeconds) {
    bloodSpillScript* spill = nullptr;
    engine::SceneObject* pool = nullptr;
    engine.build([&] {
        auto& guard = engine.create_object("guard");
        pool = &engine.create_object("blood pool", &guard);
        spill = &guard.add_component<bloodSpillScript>();
        spill->bloodSpill = pool;
    });
    // The component needs a frame to bring the pool down to zero size; until then it has the scale
    // it was created with.
    engine.run_frames(1);
    EXPECT_EQ(pool->transform().local_scale, glm::vec3{0.0f});
    spill->spillBlood();
    // The spreading time is random, so the wait covers the longest one possible. Each axis is then
    // checked against the limits, as the final size is random too.
    engine.run_for(bloodSpillScript::longest_spill + 0.1);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(pool->transform().local_scale[axis], bloodSpillScript::smallest_scale) << axis;
        EXPECT_LE(pool->transform().local_scale[axis], bloodSpillScript::largest_scale) << axis;
    }
}

// The inmate as the game builds it, holding the gun; the right stick fires it.
class GunTest : public ProjectileTest {
protected:
    // Runs before the base class destroys the engine, so the input can still be reached to centre
    // the stick.
    ~GunTest() override { aim(0, 0); }

    void aim(float x, float y) {
        engine.input().set_axis("FiringX", x);
        engine.input().set_axis("FiringY", y);
    }

    // Members are initialised in order of declaration, after the base class. The engine therefore
    // exists here, and gun below can be looked up through inmate; swapping the two would read an
    // unset reference.
    engine::SceneObject& inmate = engine.instantiate(content::inmate_template());
    FireController& gun = *inmate.get_component_in_children<FireController>(true);
};

// The stick fires when either axis reaches 0.2 by itself. The last row holds both at 0.19, a
// combined length of about 0.27, and still fires nothing, so the length is not what counts.
TEST_F(GunTest, TheRightStickFiresTheGunAtItsRate) {
    struct Case {
        float x, y, rate;
        int frames, shots;
    };
    for (auto [x, y, rate, frames, shots] : {Case{0, 1, 0.07f, 30, 5},
                                             {0.2f, 0, 0.07f, 30, 5},
                                             {-1, 0, 0.24f, 40, 2},
                                             {0.19f, -0.19f, 0.07f, 30, 0}}) {
        gun.gunFireRate = rate;
        // Clears the wait left by the previous row's last shot, which would otherwise delay the
        // first one here.
        gun.gunReload = 0.0f;
        const float ammo = gun.ammoCount;
        aim(x, y);
        engine.run_frames(frames);
        // Live bullets stand in for shots fired, which works only while the burst is shorter than
        // a bullet's one second of life. The ammunition below confirms the number independently.
        EXPECT_EQ(count<BulletController>(), shots) << x << ", " << y << " at " << rate;
        EXPECT_FLOAT_EQ(gun.ammoCount, ammo - static_cast<float>(shots)) << x << ", " << y;
        aim(0, 0);
        // Outlasts the bullets' lifetime, so the next row starts counting from zero.
        engine.run_for(1.1);
        EXPECT_EQ(count<BulletController>(), 0);
    }
}

TEST_F(GunTest, AShotHitsTheDummyAheadOnceWithTheGunsDamage) {
    // Held as the template holds it, and held deep inside the inmate's own body.
    for (const glm::vec3 held_at : {gun.transform().local_position, glm::vec3{0.0f, 1.0f, 0.0f}}) {
        engine::SceneObject& dummy = engine.instantiate(content::training_dummy_template(), {0, 0, 6});
        gun.transform().local_position = held_at;
        gun.damage = 3.0f;
        // One round only: the stick stays pushed throughout, and further shots would add to the
        // damage.
        gun.ammoCount = 1.0f;
        aim(0, 1);
        engine.run_for(0.15);
        // Caught in flight, while the gun's bullet can still be read for the damage it was given.
        ASSERT_EQ(count<BulletController>(), 1) << held_at.z;
        EXPECT_FLOAT_EQ(gun.bullet->damage, 3.0f);
        engine.run_for(0.5);
        EXPECT_EQ(count<BulletController>(), 0) << "removed at the dummy";
        EXPECT_FLOAT_EQ(health_of(dummy), content::training_dummy_health - 3.0f) << held_at.z;
        EXPECT_FLOAT_EQ(health_of(inmate), 100.0f) << "the inmate's own bullets pass him by";
        aim(0, 0);
        engine.destroy(dummy);
        engine.run_frames(1);
    }
}

TEST_F(GunTest, ShotsIntoAnEnvironmentWallLeaveImpacts) {
    box("EnvWalls", {0, 2, 6}, {20, 4, 1});
    // Few enough rounds to be used up within the 1.6 s, with the last bullet already at the wall.
    gun.ammoCount = 12.0f;
    aim(0, 1);
    engine.run_for(1.6);
    EXPECT_FLOAT_EQ(gun.ammoCount, 0.0f);
    EXPECT_EQ(count<BulletController>(), 0);
    // The whole run is shorter than the 2 s a mark lasts, so none has faded yet. At about even
    // odds, 12 hits without any mark would happen once in 4096 runs.
    EXPECT_GT(count<DestroyBulletImpact>(), 0);
}

TEST_F(GunTest, TheGunFallsSilentWhenItsAmmunitionRunsOut) {
    gun.ammoCount = 3.0f;
    aim(0, 1);
    engine.run_for(0.8);
    // Nothing stands ahead and 0.8 s is below a bullet's lifetime, so all three shots are still
    // flying.
    EXPECT_EQ(count<BulletController>(), 3);
    EXPECT_FLOAT_EQ(gun.ammoCount, 0.0f);
    // The stick is still pushed here. The old bullets run out, no new ones may appear, and the
    // ammunition must stop at 0 rather than go negative.
    engine.run_for(1.5);
    EXPECT_EQ(count<BulletController>(), 0) << "no shot after the last one";
    EXPECT_FLOAT_EQ(gun.ammoCount, 0.0f);
    EXPECT_TRUE(gun.object().active_self()) << "the empty gun is still in hand";
}

}  // namespace
}  // namespace hg
