/*
 * Pulses its own object from start on; ShowDialog slides the panel in and schedules the pause by
 * the step name that awake registers, so the two strings must match.
 */
#include "hud/ShowHintDailog.h"

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/Methods.h"
#include "engine/Log.h"
#include "hud/PulsingIcon.h"

namespace hg {

void ShowHintDailog::awake() {
    register_step("PauseGame", [] { Methods::pauseGame(); });
}

void ShowHintDailog::start() { pulse_for_ever(object()); }

void ShowHintDailog::ShowDialog() {
    if (auto* panel = EquipPanel.get())
        panel->InAnimation();
    else
        engine::log::warn("ShowHintDailog on {}: no message panel to show", object().name());
    schedule("PauseGame", pause_delay);
}

}  // namespace hg
