/*
 * Keeps recycled instances inactive and hands them out again. CreatePool opens a list for a
 * template, Spawn takes from that list or instantiates, and Recycle puts the instance back. An
 * instance is in `prefabLookup` while handed out and in `objectLookup` while it waits. Templates
 * are told apart by address, so a registered one must stay alive and in place. Spawning an
 * unregistered template gives a plain instance, which Recycle destroys.
 */
#include "core/ObjectPool.h"

#include <vector>

#include "engine/Engine.h"

namespace hg {

ObjectPool& ObjectPool::instance() {
    // Empty before first use and after the holder has gone with its scene. The new pool then
    // starts with empty maps, so templates must be registered again.
    if (!_instance) {
        auto& holder = engine::Engine::current().create_object("_ObjectPool");
        holder.transform().local_position = glm::vec3{0.0f};
        _instance = &holder.add_component<ObjectPool>();
    }
    return *_instance;
}

// try_emplace keeps an existing list, so registering twice loses no waiting instances.
void ObjectPool::CreatePool(const engine::Template& prefab) { instance().objectLookup.try_emplace(&prefab); }

void ObjectPool::CreatePool(const engine::Template& prefab, int count) {
    CreatePool(prefab);
    if (count <= 0) return;
    std::vector<engine::SceneObject*> made;
    // All are spawned before any goes back, or each turn would get the same instance again. With 2
    // waiting and a count of 5, Spawn reuses the 2 and makes 3, so 5 wait afterwards.
    for (int i = 0; i < count; ++i) made.push_back(&Spawn(prefab));
    for (engine::SceneObject* instance : made) Recycle(*instance);
}

engine::SceneObject& ObjectPool::Spawn(const engine::Template& prefab, const glm::vec3& position,
                                       const glm::quat& rotation) {
    ObjectPool& pool = instance();
    if (!pool.objectLookup.contains(&prefab)) return pool.engine().instantiate(prefab, position, rotation);
    if (engine::SceneObject* kept = pool.take_live_instance(prefab)) {
        pool.track(*kept, prefab);
        return pool.reuse(*kept, position, rotation);
    }
    engine::SceneObject& made = pool.engine().instantiate(prefab, position, rotation);
    pool.track(made, prefab);
    return made;
}

// Recycle an instance once per spawn: the first call erases its entry, so a second finds no
// template and destroys the object.
void ObjectPool::Recycle(engine::SceneObject& instance) {
    ObjectPool* pool = _instance.get();
    const engine::Template* prefab = pool ? pool->template_of(instance) : nullptr;
    if (!prefab) {
        instance.engine().destroy(instance);
        return;
    }
    pool->objectLookup[prefab].push_back(&instance);
    pool->prefabLookup.erase(&instance);
    instance.set_parent(&pool->object());
    instance.set_active(false);
}

int ObjectPool::Count(const engine::Template& prefab) {
    ObjectPool* pool = _instance.get();
    if (!pool) return 0;
    auto list = pool->objectLookup.find(&prefab);
    if (list == pool->objectLookup.end()) return 0;
    // Drops references to destroyed objects so that the count covers only live instances waiting
    // for reuse, not those handed out.
    std::erase_if(list->second, [](const auto& kept) { return !kept; });
    return static_cast<int>(list->second.size());
}

// Forgets the instances without destroying them. One still handed out is destroyed when recycled
// later, and templates need CreatePool again to be pooled.
void ObjectPool::Clear() {
    if (ObjectPool* pool = _instance.get()) {
        pool->objectLookup.clear();
        pool->prefabLookup.clear();
    }
}

engine::SceneObject* ObjectPool::take_live_instance(const engine::Template& prefab) {
    auto& list = objectLookup[&prefab];
    while (!list.empty()) {
        engine::SceneObject* kept = list.front().get();
        list.pop_front();
        if (kept) return kept;
    }
    return nullptr;
}

engine::SceneObject& ObjectPool::reuse(engine::SceneObject& instance, const glm::vec3& position,
                                       const glm::quat& rotation) {
    // Detached first, so the local position and rotation set next are the world pose the caller
    // asked for. Activation comes last, with the pose in place.
    instance.set_parent(nullptr);
    instance.transform().local_position = position;
    instance.transform().local_rotation = rotation;
    instance.set_active(true);
    return instance;
}

void ObjectPool::track(engine::SceneObject& instance, const engine::Template& prefab) {
    prefabLookup[&instance] = PooledInstance{&instance, &prefab};
}

const engine::Template* ObjectPool::template_of(const engine::SceneObject& instance) {
    auto entry = prefabLookup.find(&instance);
    if (entry == prefabLookup.end()) return nullptr;
    if (entry->second.instance.get() != &instance) {
        prefabLookup.erase(entry);
        return nullptr;
    }
    return entry->second.prefab;
}

}  // namespace hg
