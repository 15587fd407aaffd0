/*
 * Checks the object pool, its free function forms and the handler that spawns effects from it.
 * Templates made by the fixture count every build, so a test can tell a reused instance from a new
 * one. Instances go out through Spawn and come back through Recycle, which keeps those the pool
 * tracks and destroys the others. The pool hangs on a scene object reached through a static
 * pointer, so its contents end with the scene. The handler tests extend the same fixture with two
 * more templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "core/ObjectPoolExtensions.h"
#include "core/PoolHandler.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace hg {
namespace {

// Gives the typed Spawn a component to look up on the instance.
struct Shell : engine::Component {};

// An effect as the later effect components will be: it plays or fires when the pool hands it out.
struct Effect : engine::Component, PlayableEffect, FireableEffect {
    int plays = 0;
    glm::vec3 angles{0.0f};
    // Stays at -1 until fire is called, so an effect that was merely played can be told from a
    // fired one.
    int material_id = -1;

    void play_effect() override { ++plays; }
    void fire(const glm::vec3& fired_angles, int fired_material) override {
        angles = fired_angles;
        material_id = fired_material;
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        // An empty second scene, there for the test that changes scenes.
        engine.scenes().add("Next", [](engine::Engine&) {});
    }

    // The builder captures the fixture to count its calls, so a template must not be used after
    // the fixture is gone. The name is captured by value because the parameter ends with this
    // call.
    engine::Template make_template(std::string name) {
        return {name, [this, name](engine::Engine& e) -> engine::SceneObject& {
                    ++built;
                    auto& object = e.create_object(name);
                    object.add_component<Shell>();
                    object.add_component<Effect>();
                    e.create_object("casing", &object);
                    return object;
                }};
    }

    // Null before the pool is first used in a scene, and null again after that scene has been
    // left.
    engine::SceneObject* pool_object() const {
        return ObjectPool::_instance ? &ObjectPool::_instance->object() : nullptr;
    }

    engine::Engine engine;
    // Shared by all templates of the fixture, so it counts builds across every pool in a test.
    int built = 0;
    engine::Template shell = make_template("shell");
};

TEST_F(ObjectPoolTest, APoolStartsFullGrowsOnDemandAndTakesEveryInstanceBack) {
    ObjectPool::CreatePool(shell, 5);
    EXPECT_EQ(ObjectPool::Count(shell), 5);
    EXPECT_EQ(built, 5);

    std::vector<engine::SceneObject*> spawned;
    // Five spawns empty the pool and the sixth has to build, which takes the count from 5 to 6.
    for (int i = 0; i < 6; ++i) spawned.push_back(&ObjectPool::Spawn(shell));
    EXPECT_EQ(built, 6) << "only the sixth is new";
    EXPECT_EQ(ObjectPool::Count(shell), 0);

    for (engine::SceneObject* instance : spawned) ObjectPool::Recycle(*instance);
    // The instance added on demand stays too: the pool holds six and is not cut back to the five
    // it began with.
    EXPECT_EQ(ObjectPool::Count(shell), 6);
    for (engine::SceneObject* instance : spawned) {
        EXPECT_FALSE(instance->active_self());
        EXPECT_EQ(instance->parent(), pool_object());
    }
}

TEST_F(ObjectPoolTest, ARecycledInstanceComesBackActiveDetachedAndPlaced) {
    ObjectPool::CreatePool(shell, 1);
    // Pooled instances are children of the pool object, so with a pool of one this is the very
    // object the next spawn must hand out.
    engine::SceneObject* kept = pool_object()->children().front();
    glm::quat turned = glm::angleAxis(1.0f, glm::vec3{0, 1, 0});

    Shell* spawned = ObjectPool::Spawn<Shell>(shell, {1, 2, 3}, turned);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(&spawned->object(), kept);
    EXPECT_TRUE(kept->active_in_hierarchy());
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->transform().local_position, (glm::vec3{1, 2, 3}));
    // A turn of 1 radian about the y axis has y = sin(0.5), about 0.479, with x and z at zero, so
    // comparing y tells whether the rotation arrived.
    EXPECT_FLOAT_EQ(kept->transform().local_rotation.y, turned.y);
}

TEST_F(ObjectPoolTest, AnUnregisteredTemplateSpawnsUntrackedAndItsRecycleDestroys) {
    // The template was never registered, so the instance is built and placed as usual but the pool
    // keeps no record of it.
    engine::SceneObject& loose = ObjectPool::Spawn(shell, {4, 0, 0});
    EXPECT_TRUE(loose.active_in_hierarchy());
    EXPECT_EQ(loose.transform().position(), (glm::vec3{4, 0, 0}));
    ObjectPool::Recycle(loose);
    // The object counts as destroyed at once, before another frame runs.
    EXPECT_TRUE(loose.destroyed());
    EXPECT_EQ(ObjectPool::Count(shell), 0);

    // Without a size the template is registered with an empty pool, so the single build is still
    // the loose instance from above.
    ObjectPool::CreatePool(shell);
    EXPECT_EQ(built, 1) << "registering alone spawns nothing";
    // The template is known to the pool by now, but this instance did not come from Spawn, and
    // Recycle goes by the instance.
    engine::SceneObject& untracked = engine.instantiate(shell);
    ObjectPool::Recycle(untracked);
    EXPECT_TRUE(untracked.destroyed()) << "made outside the pool";
}

TEST_F(ObjectPoolTest, DestroyedInstancesAreDroppedFromThePool) {
    ObjectPool::CreatePool(shell, 3);
    // Destroys a waiting instance without telling the pool, which must then count 2 and never hand
    // out the dead one.
    engine.destroy(*pool_object()->children().front());
    engine.run_frames(1);
    EXPECT_EQ(ObjectPool::Count(shell), 2);

    std::vector<engine::SceneObject*> spawned;
    for (int i = 0; i < 3; ++i) spawned.push_back(&ObjectPool::Spawn(shell));
    // Two of the three spawns reuse what is left and one builds: 3 + 1 = 4.
    EXPECT_EQ(built, 4);
    for (engine::SceneObject* instance : spawned) EXPECT_FALSE(instance->destroyed());

    engine.destroy(*spawned[0]);
    engine.run_frames(1);
    // A new object may be given the address of the one just destroyed, so a record kept by bare
    // address could match it wrongly.
    engine::SceneObject& newcomer = engine.create_object("newcomer");
    ObjectPool::Recycle(newcomer);
    EXPECT_TRUE(newcomer.destroyed()) << "not mistaken for the destroyed instance";
}

TEST_F(ObjectPoolTest, EachSceneGetsItsOwnPoolObject) {
    // The pool object is made on first use, not together with the engine.
    EXPECT_EQ(pool_object(), nullptr);
    ObjectPool::CreatePool(shell, 2);
    engine::SceneObject* first = pool_object();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "_ObjectPool");
    EXPECT_EQ(first->transform().local_position, glm::vec3{0.0f});
    EXPECT_EQ(engine.find("_ObjectPool"), first);

    engine.load_scene("Next");
    engine.run_frames(1);
    EXPECT_EQ(pool_object(), nullptr);
    EXPECT_EQ(ObjectPool::Count(shell), 0);

    // Spawning creates a pool object in the new scene, but the registration stayed behind with the
    // old one.
    ObjectPool::Spawn(shell);
    EXPECT_EQ(ObjectPool::Count(shell), 0) << "the new scene's pool does not know the template";
    ASSERT_NE(pool_object(), nullptr);
    EXPECT_EQ(pool_object()->scene()->name, "Next");
}

TEST_F(ObjectPoolTest, ClearForgetsEveryInstance) {
    ObjectPool::CreatePool(shell, 2);
    engine::SceneObject& out = ObjectPool::Spawn(shell);
    // Clearing drops the registration as well as the records, including that of the instance still
    // in use, so recycling it destroys it.
    ObjectPool::Clear();
    EXPECT_EQ(ObjectPool::Count(shell), 0);
    ObjectPool::Recycle(out);
    EXPECT_TRUE(out.destroyed());
    ObjectPool::Spawn(shell);
    // Two builds filled the pool, the first spawn reused one of them, and the spawn after Clear
    // adds the third.
    EXPECT_EQ(built, 3) << "an unregistered template makes new instances";
}

TEST_F(ObjectPoolTest, TheExtensionsWorkOnTemplatesAndInstances) {
    // Unqualified names pick the free functions of the extensions header instead of the static
    // members of ObjectPool.
    CreatePool(shell, 1);
    Shell* spawned = Spawn<Shell>(shell, {0, 1, 0});
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(Count(shell), 0);
    // A component is accepted here, and the object that owns it goes back to the pool.
    Recycle(*spawned);
    EXPECT_EQ(Count(shell), 1);
    // The inner call takes the only pooled instance and the outer one returns it, so the count
    // stays 1 and nothing new is built.
    Recycle(Spawn(shell));
    EXPECT_EQ(Count(shell), 1);
    EXPECT_EQ(built, 1);
}

class PoolHandlerTest : public ObjectPoolTest {
protected:
    // Runs before the base fixture destroys its engine, so the static pointer is cleared while the
    // handler still exists and does not leak into the next test.
    ~PoolHandlerTest() override { PoolHandler::Instance.reset(nullptr); }

    PoolHandler& add_handler(bool with_templates) {
        PoolHandler* made = nullptr;
        // The templates are assigned after add_component has returned, yet the pools are filled
        // when this function ends. The handler's setup therefore has to happen after the
        // assignments, which is why both are done inside one build call.
        engine.build([&] {
            made = &engine.create_object("PoolHandler").add_component<PoolHandler>();
            if (!with_templates) return;
            made->fireEffectPrefab = &fire;
            made->bslpatPrefab = &splat;
            made->bulletPrefab = &shell;
        });
        return *made;
    }

    // The handler stores pointers to these templates, so they are members of the fixture and not
    // locals of add_handler.
    engine::Template fire = make_template("fire");
    engine::Template splat = make_template("splat");
};

TEST_F(PoolHandlerTest, ItBecomesTheInstanceWithPoolsOfFive) {
    PoolHandler& handler = add_handler(true);
    EXPECT_EQ(PoolHandler::Instance.get(), &handler);
    for (const engine::Template* prefab : {&fire, &splat, &shell})
        EXPECT_EQ(ObjectPool::Count(*prefab), 5) << prefab->name;
}

TEST_F(PoolHandlerTest, EffectsAreSpawnedWhereAskedAndPlayedOrFired) {
    PoolHandler& handler = add_handler(true);

    // Each call gets its own x, by which the loop below finds the instance it produced.
    handler.showSplat({1, 0, 0});
    handler.spawnShell({2, 0, 0});
    handler.spawnFireEffect({3, 0, 0}, {0, 90, 0}, 4);
    engine::SceneObject* fire_effect = handler.getFireEffect({5, 0, 0});

    struct Case {
        const engine::Template* prefab;
        float x;
        int plays;
        int material;
    };
    // Splat and shell are played once and keep material -1. Fire is fired with material 4 and not
    // played.
    for (auto [prefab, x, plays, material] : {Case{&splat, 1, 1, -1}, {&shell, 2, 1, -1}, {&fire, 3, 0, 4}}) {
        // Fire was handed out twice, by spawnFireEffect and getFireEffect, so 5 - 2 = 3 remain.
        // The other pools lent one each and keep 4.
        EXPECT_EQ(ObjectPool::Count(*prefab), prefab == &fire ? 3 : 4) << prefab->name;
        Effect* effect = nullptr;
        // The name alone is not enough: two fire effects are out, and their x of 3 or 5 tells them
        // apart.
        for (Effect* candidate : engine.find_objects_of_type<Effect>())
            if (candidate->object().name() == prefab->name && candidate->transform().position().x == x)
                effect = candidate;
        ASSERT_NE(effect, nullptr) << prefab->name;
        EXPECT_EQ(effect->plays, plays) << prefab->name;
        EXPECT_EQ(effect->material_id, material) << prefab->name;
    }
    ASSERT_NE(fire_effect, nullptr);
    EXPECT_EQ(fire_effect->transform().position(), (glm::vec3{5, 0, 0}));
    EXPECT_EQ(fire_effect->get_component<Effect>()->plays, 0) << "only handed out";
}

TEST_F(PoolHandlerTest, MissingTemplatesAreSkipped) {
    // All three template pointers stay null, so a request for an instance gives null and the
    // others do nothing.
    PoolHandler& handler = add_handler(false);
    EXPECT_EQ(handler.getFireEffect({}), nullptr);
    handler.showSplat({});
    handler.spawnShell({});
    handler.spawnFireEffect({}, {}, 1);
    EXPECT_EQ(built, 0);
}

}  // namespace
}  // namespace hg
