#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

class AnimateTweenUsingPositionArray;

// The pulsing hint dialog: its control slides the message panel in and pauses the game a second
// later, once the panel is there to read.
class ShowHintDailog : public engine::Component {
public:
    static constexpr double pause_delay = 1.0;

    engine::Ref<AnimateTweenUsingPositionArray> EquipPanel;

    void awake() override;
    void start() override;
    void ShowDialog();
};

}  // namespace hg
