/*
 * Waits for the message that awake binds, credits the HUD according to the bonus type and destroys
 * its own object. A HUD that is not set beforehand is looked up by tag in start.
 */
#include "player/Bonus.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "player/LevelHud.h"

namespace hg {

void Bonus::awake() {
    register_message("giveBonus", [this] { giveBonus(); });
}

void Bonus::start() {
    if (hud) return;
    if (auto* found = engine().find_with_tag(Constants::T_HUD)) hud.reset(found->get_component<LevelHud>());
}

void Bonus::giveBonus() {
    // A second message that arrives before the object is gone must not credit twice.
    if (isBonusAwarded) return;
    if (auto* credited = hud.get())
        credit(*credited);
    else
        engine::log::warn("bonus {} found no HUD to credit", object().name());
    // Reached without a HUD too, so the drop is used up either way.
    isBonusAwarded = true;
    engine().destroy(object());
}

void Bonus::credit(LevelHud& credited) const {
    switch (bonusType) {
        case BonusType::CASH:
            credited.onCashPicked(value);
            break;
        case BonusType::HEALTH:
            credited.onHealthPicked(value);
            break;
        case BonusType::TIME:
            credited.onTimePicked(value);
            break;
        // These types credit nothing, yet the drop still disappears.
        case BonusType::BASEBAT:
        case BonusType::KEY:
        case BonusType::NONE:
            break;
    }
}

}  // namespace hg
