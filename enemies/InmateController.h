#pragma once

#include <vector>

#include "engine/SceneObject.h"

namespace hg {

// Fills a random number of the cells with idle prisoners when the level starts.
class InmateController : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> prisoners;
    int enabledInmates = 0;
    bool isCinematics = false;

    void start() override;

private:
    int prisoners_wanted();
    int inactive_prisoners() const;
    void wake_random_prisoner();
};

}  // namespace hg
