/*
 * Runs the store screen: the current tab and browsed number select one good, and the tiles,
 * details and action button are redrawn from it. show_tab() leads into browse(), and act() equips
 * or buys, each ending in a refresh where something may have changed. Money, ownership and
 * equipment are kept in the preferences and read afresh, so the static rules work without a
 * screen. Goods are equipped by their number within a tab but owned by their id.
 */
#include "menus/StoreView.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "menus/MainMenu.h"
#include "player/Controller3DExample1.h"

namespace hg {

namespace {

constexpr float overlay_seconds = 0.25f;

// The kind's enum value is the index into pages, tabs and tiles, so content must fill those arrays
// in enum order.
std::size_t index_of(StoreGood::Kind kind) { return static_cast<std::size_t>(kind); }

const char* currency_name(const StoreGood& good) { return good.paid_in_coins() ? "COINS" : "CASH"; }

void set_text(const engine::Ref<engine::Text>& label, std::string words) {
    if (auto* target = label.get()) target->text = std::move(words);
}

}  // namespace

void StoreView::open() { show_tab(Kind::Weapon); }

void StoreView::show_tab(Kind kind) {
    // Set before browse(), which looks its number up in the current tab.
    tab_ = kind;
    // What another tab browsed goes back to what is equipped.
    if (auto* character = preview.get()) character->show_equipped();
    for (std::size_t i = 0; i < tab_count; ++i) {
        if (auto* page = pages[i].get()) page->set_active(i == index_of(kind));
        if (auto* tab = tabs[i].get()) tab->color = i == index_of(kind) ? shown_tab_color : tab_color;
    }
    // Comes after the preview was reset, since browse() puts its own good on the character.
    browse(equipped(kind));
}

void StoreView::browse(int number) {
    browsed_ = number;
    // Clears the message of an earlier purchase or refusal, which would otherwise seem to concern
    // the newly browsed good.
    say(" ");
    if (const StoreGood* good = browsed_good()) show_on_preview(*good);
    if (auto* controller = menu.get()) controller->ItemSelected();
    refresh();
}

void StoreView::act() {
    const StoreGood* good = browsed_good();
    if (!good) return;
    if (owns(*good)) {
        // Pressing the button for the good already in use changes nothing and says nothing.
        if (equipped(good->kind) == good->number) return;
        equip(*good);
        say(good->info.name + " EQUIPPED");
        refresh();
        return;
    }
    switch (buy(*good)) {
        case Purchase::Bought:
            say(good->info.name + " BOUGHT AND EQUIPPED");
            if (auto* controller = menu.get()) controller->reloadCash();
            break;
        case Purchase::NotEnoughMoney:
            // With a price of 300 and a balance of 120 in coins this reads "NOT ENOUGH COINS: 300
            // NEEDED, YOU HAVE 120".
            say(fmt::format("NOT ENOUGH {}: {} NEEDED, YOU HAVE {}", currency_name(*good), good->price(),
                            balance(*good)));
            break;
        case Purchase::NotYetOffered:
            say(fmt::format("UNLOCK AT LEVEL {}", good->unlockLevel));
            break;
        case Purchase::AlreadyOwned:
            break;
    }
    refresh();
}

bool StoreView::owns(const StoreGood& good) {
    // Every installation starts with the first good of each tab.
    if (good.number == 1) return true;
    // Ownership is stored under the good's id, while equipped() and equip() use its number; mixing
    // the two would mark or wear a different good.
    const int id = static_cast<int>(good.info.id);
    switch (good.kind) {
        case Kind::Weapon:
            return PreferenceManager::getitemBought(id);
        case Kind::Character:
            return PreferenceManager::getCharBought(id);
        case Kind::Clothes:
            return PreferenceManager::getClothBought(id);
    }
    return false;
}

int StoreView::equipped(Kind kind) {
    switch (kind) {
        case Kind::Weapon:
            return PreferenceManager::getItemEquipped();
        case Kind::Character:
            return PreferenceManager::getCharEquipped();
        case Kind::Clothes:
            return PreferenceManager::getClothEquipped();
    }
    return 0;
}

// Does not check ownership: act() does so before calling, and buy() calls it once the good is
// marked as bought.
void StoreView::equip(const StoreGood& good) {
    switch (good.kind) {
        case Kind::Weapon:
            PreferenceManager::setItemEquipped(good.number);
            break;
        case Kind::Character:
            PreferenceManager::setCharEquipped(good.number);
            break;
        case Kind::Clothes:
            PreferenceManager::setClothEquipped(good.number);
            break;
    }
}

StoreView::Purchase StoreView::buy(const StoreGood& good) {
    if (owns(good)) return Purchase::AlreadyOwned;
    // The level is tested before the money, so a good that is both locked and too dear is reported
    // as locked. All refusals come before the first write.
    if (!offered(good)) return Purchase::NotYetOffered;
    if (balance(good) < good.price()) return Purchase::NotEnoughMoney;
    // Held until the function returns, so the payment, the ownership mark and the equipping below
    // fall into the same batch.
    const auto purchase = PreferenceManager::batch();
    if (good.paid_in_coins())
        PreferenceManager::decrementPlayerCoins(good.price());
    else
        PreferenceManager::decrementPlayerCash(good.price());
    const int id = static_cast<int>(good.info.id);
    switch (good.kind) {
        case Kind::Weapon:
            PreferenceManager::setitemBought(id);
            break;
        case Kind::Character:
            PreferenceManager::setCharBought(id);
            break;
        case Kind::Clothes:
            PreferenceManager::setClothBought(id);
            break;
    }
    equip(good);
    return Purchase::Bought;
}

bool StoreView::offered(const StoreGood& good) {
    // The unlock level itself is enough: a good with unlockLevel 5 is on offer at experience level
    // 5.
    return PreferenceManager::getXP_LEVEL() >= good.unlockLevel;
}

int StoreView::balance(const StoreGood& good) {
    return good.paid_in_coins() ? PreferenceManager::getPlayerCoins() : PreferenceManager::getPlayerCash();
}

std::string StoreView::price_text(const StoreGood& good) {
    // A price of zero shows no currency; otherwise the text is like "300 COINS".
    if (good.price() == 0) return "FREE";
    return fmt::format("{} {}", good.price(), currency_name(good));
}

// Null when the current tab has no good with the browsed number; callers check for it.
const StoreGood* StoreView::browsed_good() const { return goods.find(tab_, browsed_); }

void StoreView::refresh() {
    refresh_tiles();
    refresh_details();
}

void StoreView::refresh_tiles() {
    const auto& tab = goods.of(tab_);
    const auto& shown = tiles[index_of(tab_)];
    // Tiles pair with goods by position, and the shorter list ends the loop, so a tab with missing
    // tiles is still drawn.
    for (std::size_t i = 0; i < shown.size() && i < tab.size(); ++i) {
        if (auto* look = shown[i].look.get())
            look->color = tab[i].number == browsed_ ? browsed_color : tile_color;
        // A tile not offered yet keeps the note of its experience lock.
        if (offered(tab[i])) set_text(shown[i].note, tile_note(tab[i]));
    }
}

std::string StoreView::tile_note(const StoreGood& good) const {
    // A good not owned shows its price; an owned one shows whether it is the one in use.
    if (!owns(good)) return price_text(good);
    return equipped(good.kind) == good.number ? "EQUIPPED" : "OWNED";
}

void StoreView::refresh_details() {
    const StoreGood* good = browsed_good();
    // With nothing to describe, the labels are blanked and the button disabled, so the previous
    // good's details do not linger.
    if (!good) {
        for (const auto* label : {&itemName, &itemStats, &itemPrice, &actionLabel}) set_text(*label, " ");
        if (auto* button = actionButton.get()) button->interactable = false;
        return;
    }
    set_text(itemName, good->info.name);
    // Damage is rounded to a whole number and reach to one decimal: 12.6 and 2 read "DAMAGE 13
    // REACH 2.0 M". Other kinds get a blank line.
    set_text(itemStats, good->kind == Kind::Weapon ? fmt::format("DAMAGE {}   REACH {:.1f} M",
                                                                 std::lround(good->damage), good->reach)
                                                   : " ");
    const bool owned = owns(*good);
    // The button has three states: BUY when not owned, EQUIP when owned but not in use, and a
    // disabled EQUIPPED when in use. A good the player cannot yet afford or unlock keeps its
    // button enabled, so that act() can explain the refusal.
    const bool worn = owned && equipped(good->kind) == good->number;
    set_text(itemPrice, owned ? "OWNED" : "PRICE: " + price_text(*good));
    set_text(actionLabel, worn ? "EQUIPPED" : owned ? "EQUIP" : "BUY");
    if (auto* button = actionButton.get()) button->interactable = !worn;
    if (auto* controller = menu.get(); controller && controller->WeaponLockingItem) {
        auto& overlay = *controller->WeaponLockingItem;
        // Buying the browsed good also sends the overlay away, because act() refreshes after the
        // purchase.
        engine().tweens().move_local_x(overlay, owned ? locked_item_away_x : locked_item_shown_x,
                                       overlay_seconds);
    }
}

void StoreView::show_on_preview(const StoreGood& good) {
    // The preview is optional; browsing and buying work without it.
    auto* character = preview.get();
    if (!character) return;
    switch (good.kind) {
        case Kind::Weapon:
            character->PreviewWeapon(good.number);
            break;
        case Kind::Character:
            character->PreviewChar(good.number);
            break;
        case Kind::Clothes:
            character->PreviewSkins(good.number);
            break;
    }
}

void StoreView::say(std::string words) { set_text(status, std::move(words)); }

}  // namespace hg
