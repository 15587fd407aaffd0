/*
 * Fills a reward pop-up, slides it in and reports its closing through a callback. SetUp stores the
 * callback, writes the texts and shows at most one of the four reward groups, chosen by category
 * and amounts. OnOKPressed hands the callback to the panel's move, or runs it at once when there
 * is no mover.
 */
#include "hud/RewardPopupHandler.h"

#include <cmath>
#include <utility>

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/Constants.h"
#include "engine/ui/Text3D.h"

namespace hg {

namespace {

// The group's child label of that name, when it has one.
void set_child_text(engine::SceneObject& group, const char* name, std::string text) {
    for (auto* label : group.get_components_in_children<engine::Text3D>(true))
        if (label->object().name() == name) label->text = text;
}

AnimateTweenUsingPositionArray* mover(engine::SceneObject& popup) {
    return popup.get_component<AnimateTweenUsingPositionArray>();
}

}  // namespace

void RewardPopupHandler::SetUp(const LeaderBoardNewsBo& news, std::function<void()> onClose) {
    popUpClosed = std::move(onClose);
    if (auto* slide = mover(object())) slide->InAnimation();
    // Hidden first, so that a group shown by an earlier SetUp does not stay beside the new one.
    for (auto* group : {&CashGoldGun, &CashGold, &Cash, &RP})
        if (auto* shown = group->get()) shown->set_active(false);
    set_text(Title, news.newsTitle);
    set_text(Message, Constants::ResolveTextSize(news.news, message_line_length));
    if (news.newscategory == 0.0) return;
    // Rank points arrive in the gold field, so this case must come before reward_group, which
    // would take the same number for gold.
    if (news.newscategory == category_rank_points) {
        if (auto* points = RP.get()) {
            points->set_active(true);
            set_child_text(*points, "RP", amount_text(news.gold));
        }
        return;
    }
    engine::SceneObject* group = reward_group(news);
    if (!group) return;
    group->set_active(true);
    if (group == CashGoldGun.get() || group == CashGold.get())
        set_child_text(*group, "Gold", amount_text(news.gold));
    set_child_text(*group, "Cash", amount_text(news.cash));
}

engine::SceneObject* RewardPopupHandler::reward_group(const LeaderBoardNewsBo& news) const {
    // The order decides: an item id picks CashGoldGun whatever the amounts, and gold 5 with cash
    // 100 picks CashGold, which shows both.
    if (news.itemid > 0) return CashGoldGun.get();
    if (news.gold > 0) return CashGold.get();
    if (news.cash > 0.0) return Cash.get();
    return nullptr;
}

void RewardPopupHandler::OnOKPressed() {
    auto* slide = mover(object());
    if (!slide) {
        if (popUpClosed) popUpClosed();
        return;
    }
    engine::Ref<RewardPopupHandler> self{this};
    slide->MoveToPostion(1, false, 0.0f, [self] {
        if (self && self->popUpClosed) self->popUpClosed();
    });
}

std::string RewardPopupHandler::amount_text(double amount) {
    const long long whole = std::llround(amount);
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string grouped = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits from there to the end number a multiple of
        // three: in 12500, i = 2 leaves 3, giving 12,500. The i > 0 test keeps 500 from starting
        // with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace hg
