#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/WeaponInfo.h"

namespace hg::engine {
class AssetReader;
class Assets;
struct AssetProblems;
}  // namespace hg::engine

namespace hg {

// One good of the store as the store view and the inmate see it: its record, its place in its
// tab, and for a weapon the blow it deals.
struct StoreGood {
    enum class Kind { Weapon = 0, Character = 1, Clothes = 2 };

    // `id` is the ownership id ("ITEM_BOUGHT" + id); `cash_god` the currency and `buyingAmount`
    // the price.
    WeaponInfo info;
    Kind kind = Kind::Weapon;
    // 1-based place in its tab: what the equipped key holds and which look the preview shows.
    int number = 0;
    // A weapon's damage per blow, and how far ahead of the inmate's chest the blow lands (m);
    // a weapon's entry must give both.
    float damage = 0.0f;
    float reach = 0.0f;
    // The experience level from which the good is offered (1: from the start).
    int unlockLevel = 1;

    int price() const { return static_cast<int>(info.buyingAmount); }
    bool paid_in_coins() const;

    void read_fields(engine::AssetReader& reader);
};

// Every good of the store by tab, in store order: the asset "Store/goods".
struct StoreGoods {
    static constexpr std::string_view path = "Store/goods";
    // The inmate holds one hand weapon per store item, `StoreItem` 1 to 8.
    static constexpr std::size_t weapon_count = 8;
    // The scenes dress a character in at most this many looks of each kind.
    static constexpr std::size_t max_looks = 4;
    // Weapons are stored as their item number; the other kinds above them, so no two goods of
    // different tabs share an ownership key.
    static constexpr std::array<int, 3> ownership_id_base{0, 100, 200};

    std::vector<StoreGood> weapons;
    std::vector<StoreGood> characters;
    std::vector<StoreGood> clothes;

    const std::vector<StoreGood>& of(StoreGood::Kind kind) const;
    // The good at 1-based `number` of its tab; none outside the tab.
    const StoreGood* find(StoreGood::Kind kind, int number) const;

    static std::optional<StoreGoods> from_asset(const nlohmann::json& root, engine::AssetProblems& problems);
    void read_fields(engine::AssetReader& reader);
    // The shipped goods, or none when the asset is missing or broken (the log says why).
    static std::optional<StoreGoods> load(const engine::Assets& assets);

private:
    // Numbers the goods of a read tab in store order and gives them their ownership ids.
    static void number_tab(StoreGood::Kind kind, std::vector<StoreGood>& tab);
    // A tab with fewer goods than `least` in the file is an error; "at least " or "" says how
    // many it may hold.
    static void check_count(const nlohmann::json& root, const char* field, std::size_t least,
                            const char* wording, engine::AssetProblems& problems);
};

}  // namespace hg
