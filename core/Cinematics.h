#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ScreenFade.h"

namespace hg {

// The hop at the end of the intro cinematic: fade to black and, when told, into the game.
class Cinematics : public engine::Component {
public:
    engine::ScreenFade* fadeoverlay = nullptr;
    float starttime = 0.0f;
    bool sceneSwitch = false;
    // The advert handler's main-menu placement, which the scene wires from the services above.
    std::function<void()> show_main_menu_advert;

    void start() override;
    void loadGamePlayScene();
};

}  // namespace hg
