/*
 * Prepares pools for three effect templates and serves effects from them at a given position.
 * Requests pass through spawn, which warns and returns null when the template is missing; play and
 * spawnFireEffect then search the spawned object and its children for the interface that starts
 * the effect. awake fills the shared Instance and creates the pools.
 */
#include "core/PoolHandler.h"

#include "core/ObjectPool.h"
#include "engine/Log.h"

namespace hg {

void PoolHandler::awake() {
    Instance = this;
    // A null template gets no pool and no warning here; spawn warns each time that effect is
    // requested.
    for (const engine::Template* prefab : {bslpatPrefab, bulletPrefab, fireEffectPrefab})
        if (prefab) ObjectPool::CreatePool(*prefab, pool_size);
}

engine::SceneObject* PoolHandler::getFireEffect(const glm::vec3& position) {
    return spawn(fireEffectPrefab, position, "fire effect");
}

void PoolHandler::showSplat(const glm::vec3& position) { play(bslpatPrefab, position, "blood splat"); }

void PoolHandler::spawnShell(const glm::vec3& position) { play(bulletPrefab, position, "bullet shell"); }

void PoolHandler::spawnFireEffect(const glm::vec3& position, const glm::vec3& angles, int materialId) {
    engine::SceneObject* effect = spawn(fireEffectPrefab, position, "fire effect");
    if (!effect) return;
    // The effect stays spawned even when no component is found; just the start is skipped.
    if (auto* fireable = effect->get_component_in_children<FireableEffect>())
        fireable->fire(angles, materialId);
    else
        engine::log::warn("PoolHandler: the fire effect {} has nothing to fire", effect->name());
}

engine::SceneObject* PoolHandler::spawn(const engine::Template* prefab, const glm::vec3& position,
                                        const char* what) {
    if (!prefab) {
        engine::log::warn("PoolHandler on {} has no {} template", object().name(), what);
        return nullptr;
    }
    return &ObjectPool::Spawn(*prefab, position);
}

void PoolHandler::play(const engine::Template* prefab, const glm::vec3& position, const char* what) {
    engine::SceneObject* effect = spawn(prefab, position, what);
    if (!effect) return;
    if (auto* playable = effect->get_component_in_children<PlayableEffect>())
        playable->play_effect();
    else
        engine::log::warn("PoolHandler: the {} {} has nothing to play", what, effect->name());
}

}  // namespace hg
