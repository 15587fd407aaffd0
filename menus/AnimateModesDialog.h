#pragma once

#include "core/AnimateTweenUsingPositionArray.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "menus/ScaleTransition.h"

namespace hg {

// The mode screen's one-time announcement that the riot has been carried far enough for
// survival: it plays its transition the first time the screen opens after riot level 6, once per
// installation, and takes itself away 2 s after every opening.
class AnimateModesDialog : public engine::Component {
public:
    using Panel = engine::Ref<AnimateTweenUsingPositionArray>;

    Panel Surv, SurvivalLocked, Riot;
    engine::Ref<ScaleTransition> modeTransition;

    void awake() override;
    void on_enable() override;
    void DisableSelf();
};

}  // namespace hg
