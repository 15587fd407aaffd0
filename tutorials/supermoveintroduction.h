#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Stick;
}

namespace hg {

// The super move lesson of the fourth riot level, until it is done ("SuperMoveTutorial"): its
// guards and their alert zone (`AlertEnemies`) show; in the zone the super move button comes in
// with its hand, for good.
class supermoveintroduction : public engine::Component {
public:
    static constexpr int lesson_level = 4;

    engine::Ref<engine::Stick> joystick;
    engine::Ref<engine::SceneObject> supermoveEnemies;
    engine::Ref<engine::SceneObject> KickButton;
    engine::Ref<engine::SceneObject> PunchButton;
    engine::Ref<engine::SceneObject> SuperMoveButton;
    engine::Ref<engine::SceneObject> SneakButton;
    engine::Ref<engine::SceneObject> HandAnim;

    void start() override;
    void update() override;
};

}  // namespace hg
