#include "hud/HudScript.h"

#include "core/Constants.h"
#include "engine/Log.h"

namespace hg {

void HudScript::setMissionDetailText(const std::string&) { engine::log::info("HUD mission text is not built yet"); }
void HudScript::setLevelNoOnMissionScreen(const std::string&) { engine::log::info("HUD level number is not built yet"); }
void HudScript::onCashPicked(int val) {
    collectedCash += val;
    Constants::cashcollected += val;
}
void HudScript::onHealthPicked(int) { engine::log::info("HUD health pick-up is not built yet"); }
void HudScript::onTimePicked(int) { engine::log::info("HUD time pick-up is not built yet"); }
void HudScript::onPlayerHit(float, float) { engine::log::info("HUD player hit is not built yet"); }
void HudScript::enableReviveScreen() { engine::log::info("HUD revive screen is not built yet"); }
void HudScript::gameOver() {
    levelOver = true;
    Constants::isGameOver = true;
    engine::log::info("HUD lost-level sequence is not built yet");
}
void HudScript::lvlComplete(bool) {
    levelOver = true;
    Constants::isGameOver = false;
    engine::log::info("HUD won-level sequence is not built yet");
}

}  // namespace hg
