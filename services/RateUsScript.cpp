/*
 * Stores the answers that settle the rating question, opens the rating page on a yes, and slides
 * the panel out after each answer.
 */
#include "services/RateUsScript.h"

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/PreferenceManager.h"
#include "services/WebPages.h"

namespace hg {

void RateUsScript::OnYes() {
    // Set before the page is opened and whatever comes of it, so a failed opening still counts as
    // rated.
    PreferenceManager::set_HasRatedUs(true);
    open_web_page(engine(), rating_page_url());
    slide_out();
}

void RateUsScript::OnMayBe() { slide_out(); }

void RateUsScript::OnDontShow() {
    PreferenceManager::set_HasRatedUs(true);
    slide_out();
}

void RateUsScript::slide_out() {
    if (auto* panel = self.get()) panel->OutAnimation();
}

}  // namespace hg
