/*
 * Shows the packs of one currency and carries a purchase from button press to credited balance.
 * buy() locks the panel and hands the shop a callback; settle() receives the answer, grants a paid
 * pack and then, if the panel still exists, lets answered() unlock it and update the menu.
 * settle() and grant() are static so that crediting the player does not depend on the panel.
 */
#include "menus/OfferPanel.h"

#include <utility>

#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "menus/MainMenu.h"

namespace hg {

namespace {

using Outcome = engine::PurchaseService::Outcome;

constexpr int cash = Constants::WEAPON_PURCHASE_CURRENCY_CASH;
constexpr int coins = Constants::WEAPON_PURCHASE_CURRENCY_GOLD;

const char* outcome_name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Purchased:
            return "purchased";
        case Outcome::Cancelled:
            return "cancelled";
        case Outcome::Unavailable:
            return "not available";
        case Outcome::Failed:
            return "failed";
    }
    return "failed";
}

}  // namespace

void OfferPanel::awake() {
    register_message("onGetCash", [this] { show_packs(cash); });
}

void OfferPanel::start() { show_packs(coins); }

void OfferPanel::show_packs(int currency) {
    if (auto* label = title.get()) label->text = currency == cash ? "CASH OFFERS" : "COIN OFFERS";
    // The loop stops at the shorter list: six offers with four buttons touch the first four pairs.
    for (std::size_t i = 0; i < offers.size() && i < offer_buttons.size(); ++i)
        if (auto* button = offer_buttons[i].get())
            button->object().set_active(offers[i].cash_god == currency);
}

void OfferPanel::reset() {
    show_packs(coins);
    say(" ");
}

void OfferPanel::buy(std::size_t index) {
    // One purchase runs at a time: further presses are dropped until answered() clears the flag.
    // An index past the last offer is ignored too.
    if (buying_ || index >= offers.size()) return;
    // The pack is copied because the callback may run after this panel and its offers are gone.
    const WeaponInfo pack = offers[index];
    engine::Ref<OfferPanel> panel{this};
    engine::PurchaseService* shop = engine().purchases();
    if (!shop) {
        // Without a shop the usual answer path still runs, so the attempt is logged and the player
        // sees a message.
        settle(panel, pack, {Outcome::Unavailable, "no shop is installed"});
        return;
    }
    // The lock must be set before the shop is called: an answer given inside that call would
    // unlock the panel first, and locking afterwards would leave it stuck.
    buying_ = true;
    set_buttons_interactable(false);
    say("Waiting for the shop...");
    shop->buy(product_id(pack),
              [panel, pack](const engine::PurchaseService::Answer& answer) { settle(panel, pack, answer); });
}

// The shop may answer after the screen is gone; a paid pack is granted all the same.
void OfferPanel::settle(const engine::Ref<OfferPanel>& panel, const WeaponInfo& pack,
                        const engine::PurchaseService::Answer& answer) {
    engine::log::info("purchase of {}: {} ({})", pack.name, outcome_name(answer.outcome), answer.detail);
    // The balance is raised before answered() asks the menu to update its figures.
    if (answer.outcome == Outcome::Purchased) grant(pack);
    if (auto* self = panel.get()) self->answered(pack, answer.outcome);
}

void OfferPanel::answered(const WeaponInfo& pack, Outcome outcome) {
    buying_ = false;
    set_buttons_interactable(true);
    say(answer_text(pack, outcome));
    auto* controller = menu.get();
    // Anything but a paid purchase ends here, after the panel is unlocked and its message shown.
    if (!controller || outcome != Outcome::Purchased) return;
    if (pack.cash_god == coins)
        controller->updateCash(static_cast<int>(pack.count));
    else
        controller->reloadCash();
}

void OfferPanel::grant(const WeaponInfo& pack) {
    const int amount = static_cast<int>(pack.count);
    if (pack.cash_god == cash)
        PreferenceManager::incrementPlayerCash(amount);
    else
        PreferenceManager::incrementPlayerCoins(amount);
}

std::string OfferPanel::product_id(const WeaponInfo& pack) {
    // Built from the pack's id, not its place in the list, so reordering the offers keeps each
    // product: id 7 gives "hollowgate.pack.7".
    return "hollowgate.pack." + std::to_string(pack.id);
}

std::string OfferPanel::answer_text(const WeaponInfo& pack, Outcome outcome) {
    switch (outcome) {
        case Outcome::Purchased:
            return "Bought " + pack.name + ". Thank you!";
        case Outcome::Cancelled:
            return "Purchase cancelled.";
        case Outcome::Unavailable:
            return "Purchases are not available here.";
        case Outcome::Failed:
            return "The shop could not complete the purchase.";
    }
    return "The shop could not complete the purchase.";
}

// Covers the buttons of the hidden currency too, so switching packs during a purchase reveals no
// pressable button.
void OfferPanel::set_buttons_interactable(bool interactable) {
    for (const auto& button : offer_buttons)
        if (auto* pressable = button.get()) pressable->interactable = interactable;
}

void OfferPanel::say(std::string words) {
    if (auto* label = status.get()) label->text = std::move(words);
}

}  // namespace hg
