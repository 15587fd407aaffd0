#pragma once

#include "engine/Component.h"
#include "engine/ScreenFade.h"

namespace hg {

// The hop at the end of the intro cinematic: fade to black and, when told, into the game.
class Cinematics : public engine::Component {
public:
    engine::ScreenFade* fadeoverlay = nullptr;
    float starttime = 0.0f;
    bool sceneSwitch = false;

    void start() override;
    void loadGamePlayScene();
};

}  // namespace hg
