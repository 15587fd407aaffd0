#pragma once

#include <glm/vec3.hpp>

#include "core/SharedState.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg {

// What the pooled effects do once spawned. The effect components of the templates implement
// these; the pool handler finds them on the spawned instance.
class PlayableEffect {
public:
    virtual ~PlayableEffect() = default;
    virtual void play_effect() = 0;
};

class FireableEffect {
public:
    virtual ~FireableEffect() = default;
    virtual void fire(const glm::vec3& angles, int material_id) = 0;
};

// Keeps pools of the shared effects (fire, blood splats, bullet shells) and spawns them.
class PoolHandler : public engine::Component {
public:
    static inline engine::Ref<PoolHandler>& Instance = shared_state.PoolHandler_Instance;

    const engine::Template* fireEffectPrefab = nullptr;
    const engine::Template* bslpatPrefab = nullptr;
    const engine::Template* bulletPrefab = nullptr;
    int rocketQuantity = 0;
    int fireEffectQuantity = 0;

    void awake() override;
    // None when the scene gave no fire effect template.
    engine::SceneObject* getFireEffect(const glm::vec3& position);
    void showSplat(const glm::vec3& position);
    void spawnShell(const glm::vec3& position);
    void spawnFireEffect(const glm::vec3& position, const glm::vec3& angles, int materialId);

private:
    static constexpr int pool_size = 5;

    engine::SceneObject* spawn(const engine::Template* prefab, const glm::vec3& position, const char* what);
    void play(const engine::Template* prefab, const glm::vec3& position, const char* what);
};

}  // namespace hg
