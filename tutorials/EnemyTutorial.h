#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// Holds the level's first guard in place until the camera lesson is done ("CameraTutorial"): a
// second in, it stops his patrol and lets him stand where his walk ends.
class EnemyTutorial : public engine::Component {
public:
    static constexpr double find_delay = 1.0;
    static constexpr float arrived_distance = 0.3f;

    bool flag = false;
    engine::Ref<engine::SceneObject> obj;

    void awake() override;
    void start() override;
    void update() override;

private:
    void Function();
};

}  // namespace hg
