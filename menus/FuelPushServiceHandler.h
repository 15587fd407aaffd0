#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/services/NotificationService.h"

namespace hg {

// Tells the player when the energy meter is full again while the game is in the background.
class FuelPushServiceHandler : public engine::Component {
public:
    static constexpr const char* object_tag = "FuelServiceManager";

    void start() override;
    void on_application_pause(bool paused) override;

    // Milliseconds from now until the energy meter is full.
    static std::int64_t time_to_full_energy_ms();
    void AppExit(std::int64_t timeToNotify);
    void AppResume();

private:
    std::optional<engine::NotificationService::Id> pending_;
};

}  // namespace hg
