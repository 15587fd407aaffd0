/*
 * Turns typed reads and writes into calls on the current engine's settings store, looked up anew
 * at each access, so no stored value is cached here. The small read and write helpers carry the
 * inline accessors of the class; the longer methods add table defaults, upgrade limits, computed
 * experience levels and recovery from unreadable dates. Some reads also write: the ones that
 * create a missing key, and the leaderboard check, which counts its own calls.
 */
#include "core/PreferenceManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

namespace {

engine::SettingsStore& store() { return engine::Engine::current().settings(); }

engine::DateTime now() { return engine::Engine::current().time().now(); }

template <class T, std::size_t N>
std::optional<float> table_entry(const std::array<T, N>& table, int i) {
    // The sign is tested before the cast because a negative index would become a huge size_t. For
    // the 25-entry stat tables 0 to 24 pass.
    if (i >= 0 && static_cast<std::size_t>(i) < N)
        return static_cast<float>(table[static_cast<std::size_t>(i)]);
    engine::log::error("Vehicle index {} is outside the stat tables (0 to {})", i, N - 1);
    return std::nullopt;
}

std::optional<std::int64_t> parse_int64(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number: "12x" yields 12 but stops before the end, so it is
    // refused, as is a value beyond 64 bits.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

engine::SettingsStore::Batch PreferenceManager::batch() { return store().batch(); }

bool PreferenceManager::GetHasBeenThroughGamePlay() {
    // Fetched as a raw value rather than an int, so the type can be told apart: an int or float
    // counts by being nonzero, another type by being there.
    const auto marker = store().get(HOLLOWGATE_GAMEPLAY);
    if (!marker) return false;
    if (const auto* number = std::get_if<std::int32_t>(&*marker)) return *number != 0;
    if (const auto* number = std::get_if<float>(&*marker)) return *number != 0.0f;
    return true;
}

int PreferenceManager::read_int(std::string_view key, int fallback) { return store().get_int(key, fallback); }

void PreferenceManager::write_int(std::string_view key, int value) { store().set_int(key, value); }

int PreferenceManager::read_creating_int(std::string_view key, int initial) {
    // has_key tells a missing key from a stored 0, so a value already there is never replaced by
    // initial.
    if (!store().has_key(key)) write_int(key, initial);
    return read_int(key, initial);
}

float PreferenceManager::read_float(std::string_view key, float fallback) {
    return store().get_float(key, fallback);
}

void PreferenceManager::write_float(std::string_view key, float value) { store().set_float(key, value); }

engine::DateTime PreferenceManager::read_date_text(std::string_view key) {
    const std::string text = store().get_string(key, "");
    if (text.empty()) return engine::min_date();
    if (auto date = engine::from_text(text)) return *date;
    engine::log::warn("Stored date \"{}\" under {} is unreadable; taken as the minimum date", text, key);
    return engine::min_date();
}

void PreferenceManager::write_date_text(std::string_view key, engine::DateTime date) {
    store().set_string(key, engine::to_text(date));
}

void PreferenceManager::own_first_items() {
    constexpr int first = Constants::StoreItem::Item1;
    setitemBought(first);
    setCharBought(first);
    setClothBought(first);
    // 0 stands for nothing equipped, so an earlier choice survives and repeated calls are harmless
    // to it.
    if (getItemEquipped() == 0) setItemEquipped(first);
    if (getCharEquipped() == 0) setCharEquipped(first);
    if (getClothEquipped() == 0) setClothEquipped(first);
}

int PreferenceManager::getXP_LEVEL() {
    int xp = 0;
    int xpLim = 0;
    return getXP_LEVEL_2(xp, xpLim);
}

int PreferenceManager::getXP_LEVEL_2(int& xp, int& xpLim) {
    xp = getXP();
    // The level is the index of the first limit above xp: 700 passes 600 and stops at 1162, index
    // 3, so level 3. A limit reached exactly counts as passed.
    const auto above =
        std::find_if(MAX_XP_VALS.begin(), MAX_XP_VALS.end(), [xp](int limit) { return limit > xp; });
    if (above != MAX_XP_VALS.end()) {
        xpLim = *above;
        return static_cast<int>(above - MAX_XP_VALS.begin());
    }
    // Past the table the levels grow by a step that itself grows by 1152 each level.
    constexpr int growth = 1152;
    int level = 100;
    // Kept in 64 bits because, for xp near the top of an int, the limit can step past it; it is
    // cut back for xpLim below.
    std::int64_t limit = MAX_XP_VALS[91];
    std::int64_t step = MAX_XP_VALS[91] - MAX_XP_VALS[90] + growth;
    // For xp 2200000 the limit rises by 66024 to 2193258, then by 67176 to 2260434, giving level
    // 102.
    while (limit < xp) {
        ++level;
        limit += step;
        step += growth;
    }
    xpLim = static_cast<int>(std::min<std::int64_t>(limit, std::numeric_limits<int>::max()));
    return level;
}

void PreferenceManager::setEscapeLevel(int level) {
    write_int(K_EscapeLevel, std::min(level, Constants::LEVELS_IN_BUILD));
}

void PreferenceManager::setRiotLevel(int level) {
    write_int(K_RiotLevel, std::min(level, Constants::LEVELS_IN_BUILD));
}

float PreferenceManager::getAirGunStability(int i) {
    // The default is looked up before the store is read, so a bad index is logged even if a value
    // is stored under it.
    return read_float(numbered(K_AirGunStability, i), table_entry(GunMinArmor, i).value_or(0.0f));
}

float PreferenceManager::getAirGunZoom(int i) {
    return read_float(numbered(K_AirGunZoom, i), table_entry(GunMaxBarrel, i).value_or(0.0f));
}

float PreferenceManager::getAirGunDamage(int i) {
    return read_float(numbered(K_AirGunDamage, i), table_entry(GunMinDamage, i).value_or(0.0f));
}

float PreferenceManager::getAirGunCapacity(int i) {
    return read_float(numbered(K_AirGunCapacity, i), table_entry(GunMinEngine, i).value_or(0.0f));
}

void PreferenceManager::upgradeAirGunStability(int i, float step) {
    // Vehicle 0 starts at 65 and stops at 165, so a step of 120 stores 165. An index outside the
    // table stores nothing.
    if (auto limit = table_entry(GunMaxArmor, i))
        setAirGunStability(i, std::min(getAirGunStability(i) + step, *limit));
}

void PreferenceManager::upgradeAirGunZoom(int i, float step) {
    // The limit is a floor here: vehicle 0 at 3.5 less a step of 2 would be 1.5, so 2.45 is
    // stored.
    if (auto limit = table_entry(GunMinBarrel, i))
        setAirGunZoom(i, std::max(getAirGunZoom(i) - step, *limit));
}

void PreferenceManager::upgradeAirGunDamage(int i, float step) {
    if (auto limit = table_entry(GunMaxDamage, i))
        setAirGunDamage(i, std::min(getAirGunDamage(i) + step, *limit));
}

void PreferenceManager::upgradeAirGunCapacity(int i, float step) {
    if (auto limit = table_entry(GunMaxEngine, i))
        setAirGunCapacity(i, std::min(getAirGunCapacity(i) + step, *limit));
}

void PreferenceManager::upgrade_stat_level(std::string_view prefix, int i, int step) {
    const std::string key = numbered(prefix, i);
    const int level = read_int(key, 1);
    // The level before the step decides: with a step of 1, 9 becomes 10 and 10 stays.
    if (level <= 9) write_int(key, sum(level, step));
}

void PreferenceManager::setGameCloseTime() { write_date_text(K_gameclosetime, now()); }

bool PreferenceManager::ShouldShowLeaderboard() {
    // The count from before this call is compared, so counts 0 to 4 answer true. Asking is what
    // advances it; call once per occasion.
    const int count = read_int(K_LEADERBOARDCOUNT, 0);
    write_int(K_LEADERBOARDCOUNT, sum(count, 1));
    return count < leaderboardShowCount;
}

float PreferenceManager::current_energy() {
    constexpr float full = 10.0f;
    if (!store().has_key(K_current_energy)) set_current_energy(full);
    return read_float(K_current_energy, full);
}

engine::DateTime PreferenceManager::time_app_close() {
    const std::string text = store().get_string(K_time_app_close, "");
    auto binary = parse_int64(text);
    if (!binary) {
        // A missing key fails to parse as well; it is replaced without a warning.
        if (store().has_key(K_time_app_close))
            engine::log::warn("Stored close time \"{}\" is unreadable; taken as now", text);
        binary = engine::to_binary(now());
        // Stored so that later calls return this same moment instead of a new now.
        store().set_string(K_time_app_close, std::to_string(*binary));
    }
    return engine::from_binary(*binary);
}

void PreferenceManager::set_time_app_close(engine::DateTime time) {
    store().set_string(K_time_app_close, std::to_string(engine::to_binary(time)));
}

}  // namespace hg
