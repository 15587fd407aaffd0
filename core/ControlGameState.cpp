/*
 * Freezes the game with a time scale of 0 and resumes it with 1, showing or hiding one panel
 * alongside; Cancel hides purchaseSneak, ContinueGame only failPurchase.
 */
#include "core/ControlGameState.h"

#include "engine/Engine.h"

namespace hg {

void ControlGameState::PauseGame() {
    engine().time().set_time_scale(0.0f);
    show(purchaseSneak, true);
}

void ControlGameState::Cancel() {
    engine().time().set_time_scale(1.0f);
    show(purchaseSneak, false);
}

void ControlGameState::ContinueGame() {
    engine().time().set_time_scale(1.0f);
    show(failPurchase, false);
}

}  // namespace hg
