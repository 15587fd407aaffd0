/*
 * Reads the store's goods from a JSON asset into three tabs and looks them up by kind and number.
 * Each good reads its own fields, then its tab is numbered from 1, which also fixes its ownership
 * id. List sizes are checked against the raw JSON afterwards, and one recorded error rejects the
 * whole store. Callers of load must therefore handle an empty result.
 */
#include "core/StoreGoods.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Constants.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace hg {

namespace {

// Same order as the values of Currency: "cash" is 0 and "coins" is 1.
constexpr std::array<std::string_view, 2> currency_names{"cash", "coins"};
constexpr engine::Range<int> prices{0, 1000000};
constexpr engine::Range<float> damages{1.0f, 1000.0f};
constexpr engine::Range<float> reaches{0.3f, 3.0f};
constexpr engine::Range<int> experience_levels{1, 100};

enum class Currency { cash = 0, coins = 1 };

// Gives error messages a subject even when the good has no name.
std::string quoted(const std::string& name) { return name.empty() ? "a good" : "\"" + name + "\""; }

// A field the good cannot do without: its absence is an error that names the good.
template <class T>
void read_needed(engine::AssetReader& reader, std::string_view field, T& into, engine::Range<T> range,
                 const std::string& good, std::string_view lacking) {
    // An optional tells an absent field from a real zero, which is a valid price. On any failure
    // the target keeps its earlier value.
    std::optional<T> read;
    reader.read(field, read);
    if (!read)
        reader.error(field, quoted(good) + " has no " + std::string{lacking});
    else if (reader.check_range(field, *read, range))
        into = *read;
}

// A weapon's entry: a good with its blow.
struct WeaponEntry {
    // Wraps the good so that damage and reach are demanded of weapons alone; characters and
    // clothes are read as plain goods.
    StoreGood good;

    void read_fields(engine::AssetReader& reader) {
        // The common fields come first because the messages below quote the name they fill in.
        good.read_fields(reader);
        read_needed(reader, "damage", good.damage, damages, good.info.name, "damage");
        read_needed(reader, "reach", good.reach, reaches, good.info.name, "reach");
    }
};

}  // namespace

bool StoreGood::paid_in_coins() const { return info.cash_god == Constants::WEAPON_PURCHASE_CURRENCY_GOLD; }

void StoreGood::read_fields(engine::AssetReader& reader) {
    // Read before the price, whose error message names the good.
    reader.require("name", info.name);
    int amount = 0;
    read_needed(reader, "price", amount, prices, info.name, "price");
    info.buyingAmount = amount;
    // A good that gives no currency is sold for cash.
    Currency currency = Currency::cash;
    reader.read("currency", currency, currency_names);
    info.cash_god = currency == Currency::coins ? Constants::WEAPON_PURCHASE_CURRENCY_GOLD
                                                : Constants::WEAPON_PURCHASE_CURRENCY_CASH;
    reader.read("unlockLevel", unlockLevel, experience_levels);
}

const std::vector<StoreGood>& StoreGoods::of(StoreGood::Kind kind) const {
    switch (kind) {
        case StoreGood::Kind::Weapon:
            return weapons;
        case StoreGood::Kind::Character:
            return characters;
        case StoreGood::Kind::Clothes:
            return clothes;
    }
    return weapons;
}

const StoreGood* StoreGoods::find(StoreGood::Kind kind, int number) const {
    const auto& tab = of(kind);
    // Numbers start at 1: in a tab of three, 1 to 3 map to indices 0 to 2, while 0 and 4 give
    // null.
    if (number < 1 || static_cast<std::size_t>(number) > tab.size()) return nullptr;
    // Points into the tab's own vector, so it is valid only while this StoreGoods lives and the
    // tab is unchanged.
    return &tab[static_cast<std::size_t>(number - 1)];
}

std::optional<StoreGoods> StoreGoods::from_asset(const nlohmann::json& root,
                                                 engine::AssetProblems& problems) {
    auto goods = engine::AssetReader::read_asset<StoreGoods>(root, problems);
    // Counted in the file, so a good dropped for a broken field is not also reported missing.
    if (root.is_object()) {
        // Skipped for a root that is not an object, which would otherwise also be reported as
        // lacking all three lists.
        check_count(root, "weapons", weapon_count, "", problems);
        check_count(root, "characters", 1, "at least ", problems);
        check_count(root, "clothes", 1, "at least ", problems);
    }
    // Looks at the whole problem list, so errors recorded by the reader or already there on entry
    // also reject the goods.
    if (problems.has_errors()) return std::nullopt;
    return goods;
}

void StoreGoods::check_count(const nlohmann::json& root, const char* field, std::size_t least,
                             const char* wording, engine::AssetProblems& problems) {
    const auto list = root.find(field);
    if (list != root.end() && !list->is_array()) return;  // the reader has said so
    // A missing list counts as empty, so with a least of 1 it is reported as "at least 1 goods,
    // not 0".
    const std::size_t count = list == root.end() ? 0 : list->size();
    if (count < least)
        problems.error(field, wording + std::to_string(least) + " goods, not " + std::to_string(count));
}

void StoreGoods::read_fields(engine::AssetReader& reader) {
    std::vector<WeaponEntry> weapon_entries;
    reader.read("weapons", weapon_entries, weapon_count);
    // Only the inner good is kept; the wrapper has done its work once the fields are read.
    for (auto& entry : weapon_entries) weapons.push_back(std::move(entry.good));
    number_tab(StoreGood::Kind::Weapon, weapons);
    reader.read("characters", characters, max_looks);
    number_tab(StoreGood::Kind::Character, characters);
    reader.read("clothes", clothes, max_looks);
    number_tab(StoreGood::Kind::Clothes, clothes);
}

void StoreGoods::number_tab(StoreGood::Kind kind, std::vector<StoreGood>& tab) {
    // The kind's numeric value picks the base, so the table must follow the order of Kind.
    const int id_base = ownership_id_base[static_cast<std::size_t>(kind)];
    for (std::size_t i = 0; i < tab.size(); ++i) {
        StoreGood& good = tab[i];
        good.kind = kind;
        good.number = static_cast<int>(i) + 1;
        // Ids follow position: the first good gets base + 1, the second base + 2. Reordering the
        // asset's list therefore changes which id a good has.
        good.info.id = id_base + good.number;
    }
}

std::optional<StoreGoods> StoreGoods::load(const engine::Assets& assets) {
    auto goods = assets.load<StoreGoods>(path);
    // Logs the failure and still returns the empty optional, leaving the caller to decide how to
    // go on.
    if (!goods)
        engine::log::error("the store has no goods: {} is missing or broken", assets.file_of(path).string());
    return goods;
}

}  // namespace hg
