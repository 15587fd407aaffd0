#pragma once

#include <deque>
#include <map>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/SharedState.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg {

// Reuses instances of templates instead of creating and destroying them. Instances are whole
// object trees; the typed `Spawn<T>` hands out the T on the spawned object. The pool object
// lives with the scene of its first use.
class ObjectPool : public engine::Component {
public:
    struct PooledInstance {
        engine::Ref<engine::SceneObject> instance;
        const engine::Template* prefab = nullptr;
    };

    static inline engine::Ref<ObjectPool>& _instance = shared_state.ObjectPool_instance;
    // Inactive instances waiting for reuse, per template.
    std::map<const engine::Template*, std::deque<engine::Ref<engine::SceneObject>>> objectLookup;
    // Instances handed out, keyed by address; the entry's reference tells a live instance from
    // a later object at the same address.
    std::map<const engine::SceneObject*, PooledInstance> prefabLookup;

    static void CreatePool(const engine::Template& prefab);
    static void CreatePool(const engine::Template& prefab, int count);
    static engine::SceneObject& Spawn(const engine::Template& prefab, const glm::vec3& position = {},
                                      const glm::quat& rotation = glm::quat{1, 0, 0, 0});
    template <class T>
    static T* Spawn(const engine::Template& prefab, const glm::vec3& position = {},
                    const glm::quat& rotation = glm::quat{1, 0, 0, 0}) {
        return Spawn(prefab, position, rotation).get_component<T>();
    }
    static void Recycle(engine::SceneObject& instance);
    static void Recycle(engine::Component& instance) { Recycle(instance.object()); }
    static int Count(const engine::Template& prefab);
    static void Clear();

private:
    static ObjectPool& instance();
    engine::SceneObject* take_live_instance(const engine::Template& prefab);
    // The template of a live handed-out instance, or null; stale entries are dropped on the way.
    const engine::Template* template_of(const engine::SceneObject& instance);
    engine::SceneObject& reuse(engine::SceneObject& instance, const glm::vec3& position,
                               const glm::quat& rotation);
    void track(engine::SceneObject& instance, const engine::Template& prefab);
};

}  // namespace hg
