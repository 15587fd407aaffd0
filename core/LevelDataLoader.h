#pragma once

#include <optional>
#include <vector>

#include "core/LevelData.h"
#include "core/SharedState.h"
#include "engine/SceneObject.h"

namespace hg {

// Holds the mission records of the first episode for every scene after the one it came with.
class LevelDataLoader : public engine::Component {
public:
    static inline LevelDataLoader*& Instance = shared_state.LevelDataLoader_Instance;

    std::vector<LevelData> ep1;

    void awake() override;
    void on_destroy() override;
    // Entry lvl of ep1 (there is one episode, so ep is not used); none when there is no such entry.
    std::optional<LevelData> getLevelData(int ep, int lvl) const;
};

}  // namespace hg
