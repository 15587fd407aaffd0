#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

class LevelButtonController;

// The level buttons of one screen, refreshed together.
class LevelButtonsInitializer : public engine::Component {
public:
    int selectedLevel = 0;
    std::vector<engine::Ref<LevelButtonController>> levels;
    bool isEscapeLevel = false;

    void start() override { refreshLevels(); }
    void refreshLevels();
};

}  // namespace hg
