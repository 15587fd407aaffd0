#pragma once

#include <vector>

#include "engine/SceneObject.h"

namespace hg {

// Sends a group of police men after the inmate a while into the level.
class PoliceManRun : public engine::Component {
public:
    static constexpr double wake_after = 30.0;

    std::vector<engine::Ref<engine::SceneObject>> PoliceMen;

    void EnablePoliceMen();

    void awake() override;
    void start() override;
};

}  // namespace hg
