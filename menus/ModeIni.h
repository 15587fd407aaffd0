#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace hg {

// The progress label of a mode button: the level reached in its series.
class ModeIni : public engine::Component {
public:
    bool isEscapeLevel = false;
    bool IsFirstEpisode = false;
    engine::Ref<engine::Text> Levelvalue;

    void start() override;
    // Pulses the button to draw the eye to it.
    void Tweena();

    // The level shown: ESCAPE's, or RIOT's capped to its episode.
    int shown_level() const;
};

}  // namespace hg
