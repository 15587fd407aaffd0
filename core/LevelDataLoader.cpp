/*
 * Publishes the loader through the shared `Instance` pointer, keeps its object across scene
 * changes and returns `ep1` records by index.
 */
#include "core/LevelDataLoader.h"

#include "engine/Log.h"

namespace hg {

void LevelDataLoader::awake() {
    Instance = this;
    object().keep_across_scenes();
}

void LevelDataLoader::on_destroy() {
    // Another loader may have taken `Instance` since, and its pointer must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

std::optional<LevelData> LevelDataLoader::getLevelData(int /*ep*/, int lvl) const {
    if (lvl < 0 || static_cast<std::size_t>(lvl) >= ep1.size()) {
        engine::log::error("LevelDataLoader: no level data {} (ep1 holds {})", lvl, ep1.size());
        return std::nullopt;
    }
    return ep1[static_cast<std::size_t>(lvl)];
}

}  // namespace hg
