/*
 * Looks up the shared humanoid model and lends out its clips.
 */
#include "content/anim/CharacterClips.h"

#include "engine/Engine.h"
#include "engine/animation/ModelFile.h"

namespace hg::content {

std::shared_ptr<const engine::AnimationClips> character_clips() {
    const engine::Assets shipped;
    const engine::Assets& assets = engine::Engine::exists() ? engine::Engine::current().assets() : shipped;
    std::shared_ptr<const engine::Model> file = engine::shared_model(assets, "models/Humanoid");
    if (!file) return nullptr;
    // The aliasing pointer owns the whole model, so the clips inside it cannot dangle.
    return {file, &file->clips};
}

}  // namespace hg::content
