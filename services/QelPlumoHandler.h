#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "services/SingeltonBase.h"

namespace hg::engine {
class Image;
class Text;
}  // namespace hg::engine

namespace hg {

// The persistent advert handler: the privacy-consent panel, the main-menu and level-end
// cross-promotion cards and the levels of the level-end placements.
class QelPlumoHandler : public SingeltonBase<QelPlumoHandler> {
public:
    static constexpr double request_delay = 3.0;

    engine::Ref<engine::SceneObject> mainMenuCPObject;
    engine::Ref<engine::SceneObject> levelEndCPObject;
    engine::Ref<engine::Image> mainMenuImage;
    engine::Ref<engine::Image> levelEndImage;
    std::string overallAtLevel = "06,12,18,24,30";
    std::string categoryAtLevel = "03,09,15,21,27";
    std::string mediationStratergy = "v,i";
    bool loadRewardedAdsOnLoad = false;
    std::int32_t skipAdsOnLevel = 0;
    bool skipCpOnSkippedAdsLevels = false;
    engine::Ref<engine::SceneObject> gdprPanel;
    std::string privacyPolicyURL;
    engine::Ref<engine::SceneObject> errorPanel;
    engine::Ref<engine::Text> errorText;
    engine::Ref<engine::SceneObject> waitForAdToLoadAnimation;
    engine::Ref<engine::SceneObject> adNotAvailableObject;
    engine::Ref<engine::SceneObject> advertisementObject;
    static inline bool isMainMenuAd = false;
    // True once the main-menu card was closed; it stays so for the handler's life.
    bool isMenuAdHidden = false;
    engine::Ref<engine::SceneObject> ThankForInappPanel;

    bool IsPrivacyPolicyAccepted() const;
    void set_IsPrivacyPolicyAccepted(bool accepted);
    bool IsPrivacyPolicyShown() const;
    void set_IsPrivacyPolicyShown(bool shown);

    void awake() override;
    void start() override;
    void OnAdAvailable() {}
    void ConfigLoaded();
    void RequestMainMenuOverall();
    void ShowOverAllMainMenu();
    void ShowOverallLevelEnd();
    void ShowCategoryLevelEnd();
    void RequestLevelEndAd(int currentLevel);
    void ShowLevelEndAd();
    void ClickMainMenuAd();
    void CloseMenuAd();
    void ClickLevelEndAd();
    void CloseAd(engine::SceneObject* adObject);
    void ShowCrossPromotionOnNoInventory(int currentLevel);
    void LoadAd(int /*currentLevel*/) {}
    void ShowAd() {}
    void CloseGDPRPanel() {}

    // The consent panel's controls.
    void accept_privacy_policy();
    void decline_privacy_policy();
    void open_privacy_policy();
    // The menu's cross-promotion card of this visit; it stays hidden once closed.
    void set_main_menu_card(engine::SceneObject& card);
    const std::vector<std::string>& mediation_order() const { return mediationStratergyArray; }

private:
    void answer_privacy_policy(bool accepted);
    // A level is in a list when the list holds its number, at least two digits, and a comma.
    static bool level_in_list(int level, const std::string& list);

    std::vector<std::string> mediationStratergyArray;
};

}  // namespace hg
