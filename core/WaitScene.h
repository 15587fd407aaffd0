#pragma once

#include "engine/Component.h"

namespace hg {

// Waits a second, then loads the menu.
class WaitScene : public engine::Component {
public:
    void start() override;
    void loadPlayScene();
};

}  // namespace hg
