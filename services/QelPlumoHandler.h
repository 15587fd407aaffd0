#pragma once

#include <cstdint>
#include <string>

#include "engine/SceneObject.h"
#include "services/SingeltonBase.h"

namespace hg {

// The persistent advert and cross-promotion handler. Only what start-up, the intro cinematic,
// the menu and the HUD call is here so far: the main-menu and level-end placements.
class QelPlumoHandler : public SingeltonBase<QelPlumoHandler> {
public:
    engine::Ref<engine::SceneObject> mainMenuCPObject;
    std::string overallAtLevel = "06,12,18,24,30";
    std::string categoryAtLevel = "03,09,15,21,27";
    std::int32_t skipAdsOnLevel = 0;
    bool skipCpOnSkippedAdsLevels = false;
    bool isMainMenuAd = false;
    bool isMenuAdHidden = false;

    void start() override;
    void ShowOverAllMainMenu();
    void CloseMenuAd();
    void ShowOverallLevelEnd();
    void ShowLevelEndAd();
    void ShowCrossPromotionOnNoInventory(int currentLevel);

private:
    // A level is in a list when the list holds its number, at least two digits, and a comma.
    static bool level_in_list(int level, const std::string& list);
};

}  // namespace hg
