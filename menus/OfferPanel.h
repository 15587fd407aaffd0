#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/WeaponInfo.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hg {

class MainMenu;

// The coin and cash offer screen of the menu (its `IAPScreen`): the packs of one currency at a
// time, coins unless the screen was asked for cash ("onGetCash"), bought through the platform's
// shop. A pack is granted only when the shop answers that it was paid for.
class OfferPanel : public engine::Component {
public:
    // `cash_god` names the currency a pack grants, `count` how much, `buyingAmount` its price.
    std::vector<WeaponInfo> offers;
    // Index-paired with `offers`: the pack's buy button.
    std::vector<engine::Ref<engine::Button>> offer_buttons;
    engine::Ref<engine::Text> title, status;
    engine::Ref<MainMenu> menu;

    void awake() override;
    void start() override;

    void show_packs(int currency);
    void buy(std::size_t index);
    // Back to the coin packs with no answer shown, as the screen is left.
    void reset();

    static std::string product_id(const WeaponInfo& pack);
    static std::string answer_text(const WeaponInfo& pack, engine::PurchaseService::Outcome outcome);

private:
    static void settle(const engine::Ref<OfferPanel>& panel, const WeaponInfo& pack,
                       const engine::PurchaseService::Answer& answer);
    void answered(const WeaponInfo& pack, engine::PurchaseService::Outcome outcome);
    static void grant(const WeaponInfo& pack);
    void set_buttons_interactable(bool interactable);
    void say(std::string words);

    bool buying_ = false;
};

}  // namespace hg
