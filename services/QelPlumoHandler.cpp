/*
 * Runs the advert handler's start-up, the privacy consent and the cross-promotion cards. Named
 * steps are registered in awake, start prepares the consent panel and waits for the advert
 * service's configuration, and ConfigLoaded then schedules those steps by name. Consent answers go
 * to PreferenceManager and so outlast the handler, while the closed state of the menu card lives
 * in the object.
 */
#include "services/QelPlumoHandler.h"

#include <sstream>

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/services/AdvertService.h"
#include "services/WebPages.h"

namespace hg {

namespace {

// "v,i" gives "v" and "i". An empty text gives no parts, a comma at the end adds none, and two
// commas in a row leave an empty part between them.
std::vector<std::string> split_at_commas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream{text};
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
    return parts;
}

}  // namespace

bool QelPlumoHandler::IsPrivacyPolicyAccepted() const {
    // The preference is an integer, and a value other than 1 counts as not accepted.
    return PreferenceManager::privacy_policy_accepted() == 1;
}

void QelPlumoHandler::set_IsPrivacyPolicyAccepted(bool accepted) {
    PreferenceManager::set_privacy_policy_accepted(accepted ? 1 : 0);
}

bool QelPlumoHandler::IsPrivacyPolicyShown() const { return PreferenceManager::privacy_policy_shown() == 1; }

void QelPlumoHandler::set_IsPrivacyPolicyShown(bool shown) {
    PreferenceManager::set_privacy_policy_shown(shown ? 1 : 0);
}

void QelPlumoHandler::awake() {
    SingeltonBase::awake();
    // schedule finds a step by this exact string. With loadRewardedAdsOnLoad set, the second step
    // follows two delays after the configuration: 3.0 + 3.0 = 6.0.
    register_step("RequestCategoryLarge", [this] {
        if (loadRewardedAdsOnLoad) schedule("RequestRewardedAd", request_delay);
    });
    // The house adverts are always loaded; there is nothing to request.
    register_step("RequestRewardedAd", [] {});
}

void QelPlumoHandler::start() {
    // Depends on whether the question was answered, not on the answer, so a player who declined is
    // not asked again.
    show(gdprPanel, !IsPrivacyPolicyShown());
    isMainMenuAd = true;
    mediationStratergyArray = split_at_commas(mediationStratergy);
    privacyPolicyURL = privacy_policy_url();
    // The callback may run after this handler is gone, so it holds a Ref and tests it instead of
    // capturing a bare pointer.
    engine::Ref<QelPlumoHandler> self{this};
    if (auto* adverts = engine().adverts())
        adverts->when_configured([self] {
            if (self) self->ConfigLoaded();
        });
}

void QelPlumoHandler::ConfigLoaded() {
    engine::log::info("QelPlumoHandler: Plumo config loaded");
    RequestMainMenuOverall();
}

void QelPlumoHandler::RequestMainMenuOverall() { schedule("RequestCategoryLarge", request_delay); }

void QelPlumoHandler::ShowOverAllMainMenu() {
    if (isMenuAdHidden) return;
    engine::log::info("QelPlumoHandler: Show Overall MainMenu");
    isMainMenuAd = false;
}

void QelPlumoHandler::ShowOverallLevelEnd() {
    engine::log::info("QelPlumoHandler: Show Overall LevelEnd");
    show(levelEndCPObject, true);
}

void QelPlumoHandler::ShowCategoryLevelEnd() { engine::log::info("QelPlumoHandler: Show Category LevelEnd"); }

void QelPlumoHandler::RequestLevelEndAd(int currentLevel) {
    // The category list is tested first and wins for a level that stands in both lists.
    if (level_in_list(currentLevel, categoryAtLevel))
        engine::log::info("QelPlumoHandler: Request Category LevelEnd");
    else if (level_in_list(currentLevel, overallAtLevel))
        engine::log::info("QelPlumoHandler: Request Overall LevelEnd");
}

void QelPlumoHandler::ShowLevelEndAd() { ShowOverallLevelEnd(); }

void QelPlumoHandler::ClickMainMenuAd() {
    engine::log::info("QelPlumoHandler: Clicked Overall MainMenu");
    CloseMenuAd();
}

void QelPlumoHandler::CloseMenuAd() {
    isMenuAdHidden = true;
    show(mainMenuCPObject, false);
}

void QelPlumoHandler::ClickLevelEndAd() { show(levelEndCPObject, false); }

void QelPlumoHandler::CloseAd(engine::SceneObject* adObject) {
    if (adObject) adObject->set_active(false);
}

void QelPlumoHandler::ShowCrossPromotionOnNoInventory(int currentLevel) {
    // The limit is inclusive: with skipAdsOnLevel at 5, level 5 is still skipped and level 6 goes
    // on to the next test.
    if (skipCpOnSkippedAdsLevels && currentLevel <= skipAdsOnLevel) return;
    // Those levels have a level-end advert of their own.
    if (level_in_list(currentLevel, categoryAtLevel) || level_in_list(currentLevel, overallAtLevel)) return;
    ShowOverallLevelEnd();
}

void QelPlumoHandler::accept_privacy_policy() { answer_privacy_policy(true); }
void QelPlumoHandler::decline_privacy_policy() { answer_privacy_policy(false); }

void QelPlumoHandler::answer_privacy_policy(bool accepted) {
    set_IsPrivacyPolicyAccepted(accepted);
    // Set for both answers, which is what keeps start from showing the panel again.
    set_IsPrivacyPolicyShown(true);
    show(gdprPanel, false);
}

void QelPlumoHandler::open_privacy_policy() { open_web_page(engine(), privacyPolicyURL); }

void QelPlumoHandler::set_main_menu_card(engine::SceneObject& card) {
    mainMenuCPObject.reset(&card);
    card.set_active(!isMenuAdHidden);
}

bool QelPlumoHandler::level_in_list(int level, const std::string& list) {
    const std::string number = std::to_string(level);
    // Level 3 becomes "03," and level 12 becomes "12,". Without the padding, level 2 would search
    // for "2," and match inside "12,".
    const std::string entry = (number.size() < 2 ? "0" + number : number) + ",";
    return list.find(entry) != std::string::npos;
}

}  // namespace hg
