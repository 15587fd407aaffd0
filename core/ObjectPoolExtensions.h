/*
 * Free functions that forward to ObjectPool's static operations, so callers can pool objects
 * without naming the class. They hold no state of their own.
 */
#pragma once

#include "core/ObjectPool.h"

// The pool's operations called on the template or the instance itself:
// `CreatePool(bulletPrefab, 5)`, `Spawn<Bullet>(bulletPrefab, muzzle)`, `Recycle(*this)`.
namespace hg {

// The default count of 0 registers the template and makes no instances ahead of time.
inline void CreatePool(const engine::Template& prefab, int count = 0) {
    ObjectPool::CreatePool(prefab, count);
}

inline engine::SceneObject& Spawn(const engine::Template& prefab, const glm::vec3& position = {},
                                  const glm::quat& rotation = glm::quat{1, 0, 0, 0}) {
    return ObjectPool::Spawn(prefab, position, rotation);
}

// The object is spawned in any case; the result is null if it has no T, and the caller then holds
// no pointer to recycle it with.
template <class T>
T* Spawn(const engine::Template& prefab, const glm::vec3& position = {},
         const glm::quat& rotation = glm::quat{1, 0, 0, 0}) {
    return ObjectPool::Spawn<T>(prefab, position, rotation);
}

inline void Recycle(engine::SceneObject& instance) { ObjectPool::Recycle(instance); }
inline void Recycle(engine::Component& instance) { ObjectPool::Recycle(instance); }

inline int Count(const engine::Template& prefab) { return ObjectPool::Count(prefab); }

}  // namespace hg
