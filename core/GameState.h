#pragma once

#include <functional>

#include "engine/Component.h"

namespace hg {

// The start-up object of the start scene: first-run wipe, weapon offer, and the hop to the
// menu 0.1 s after launch. It lives for the whole process.
class GameState : public engine::Component {
public:
    bool clearPrefs = false;
    bool doneInit = false;
    bool shownOnce = false;
    static constexpr float INIT_TIME = 25.0f;
    // The advert handler's main-menu placement, which the scene wires from the services above.
    std::function<void()> show_main_menu_advert;
    // The games service's sign-in after the advert, wired the same way.
    std::function<void()> sign_in_to_games_service;

    void awake() override;
    void on_application_pause(bool paused) override;
    void loadGameplayScene();

private:
    void wipe_for_first_run();
};

}  // namespace hg
