#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// Pairs of locked and open looks, switched all at once.
class UnlockAllLevels : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> LevelLockedButtons;
    std::vector<engine::Ref<engine::SceneObject>> LevelUnlockLockedButtons;

    void UnlockAllLevelButton();
    void LockAllLevels();

private:
    void show_open(bool open);
};

}  // namespace hg
