/*
 * Refreshes the result rows every frame: hidden in survival, otherwise filled with the HUD's
 * collected cash and the global count of enemies killed.
 */
#include "hud/ResultSummary.h"

#include <string>

#include "core/Constants.h"
#include "engine/ui/Text.h"
#include "hud/HudScript.h"

namespace hg {

void ResultSummary::update() {
    const bool survival = Constants::SelectedGameMode == Constants::GAME_MODE::SURVIVAL;
    // Acts only when the rows' state is the wrong one for the mode.
    if (engine::SceneObject* shown = rows.get(); shown && shown->active_self() == survival)
        shown->set_active(!survival);
    if (survival) return;
    if (auto* taken = cash.get(); taken && hud) taken->text = std::to_string(hud->collectedCash);
    if (auto* down = guards.get()) down->text = std::to_string(Constants::NumberOfEnemyKilled);
}

}  // namespace hg
