#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace hg {

// The survival panel of the mode screen: the best run and the last one, in kills.
class Survivalunlocked : public engine::Component {
public:
    engine::Ref<engine::SceneObject> locked, unlocked;
    engine::Ref<engine::Text> survmax, survLast;

    void start() override;
    // Pulses the panel to draw the eye to it.
    void Tweena();
};

}  // namespace hg
