#include "services/QelPlumoHandler.h"

#include "engine/Log.h"

namespace hg {

void QelPlumoHandler::start() { isMainMenuAd = true; }

void QelPlumoHandler::ShowOverAllMainMenu() {
    if (isMenuAdHidden) return;
    engine::log::info("QelPlumoHandler: Show Overall MainMenu");
    isMainMenuAd = false;
}

void QelPlumoHandler::CloseMenuAd() {
    isMenuAdHidden = true;
    if (auto* panel = mainMenuCPObject.get()) panel->set_active(false);
}

void QelPlumoHandler::ShowOverallLevelEnd() { engine::log::info("QelPlumoHandler: Show Overall LevelEnd"); }

void QelPlumoHandler::ShowLevelEndAd() { ShowOverallLevelEnd(); }

void QelPlumoHandler::ShowCrossPromotionOnNoInventory(int currentLevel) {
    if (skipCpOnSkippedAdsLevels && currentLevel <= skipAdsOnLevel) return;
    // Those levels have a level-end advert of their own.
    if (level_in_list(currentLevel, categoryAtLevel) || level_in_list(currentLevel, overallAtLevel)) return;
    ShowOverallLevelEnd();
}

bool QelPlumoHandler::level_in_list(int level, const std::string& list) {
    const std::string number = std::to_string(level);
    const std::string entry = (number.size() < 2 ? "0" + number : number) + ",";
    return list.find(entry) != std::string::npos;
}

}  // namespace hg
