#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// The sneak lesson of the second level, on its first play: it shows the lesson's volume
// (`T2Collider`) and, until the lesson is done ("Tutorial2Key"), a hand on the sneak button
// whenever the inmate stands.
class EnableTutorial : public engine::Component {
public:
    engine::Ref<engine::SceneObject> T2Collider;
    engine::Ref<engine::SceneObject> SneakHandAnim;

    void start() override;
    void update() override;

private:
    bool lesson_runs_ = false;
};

}  // namespace hg
