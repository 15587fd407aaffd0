#include "engine/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace hg::engine {

namespace {

constexpr const char* table_sql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), "
    "value NOT NULL)";

// The games service's tables; a file may lack them, and gets them when it opens.
constexpr const char* scores_sql =
    "CREATE TABLE scores(board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL, "
    "reported_at TEXT NOT NULL)";
constexpr const char* achievements_sql =
    "CREATE TABLE achievements(id TEXT PRIMARY KEY NOT NULL, player TEXT NOT NULL, unlocked_at TEXT NOT "
    "NULL)";

// A statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    bool ok_ = false;
};

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string text_column(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string{reinterpret_cast<const char*>(text)} : std::string{};
}

std::string utc_stamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &parts);
    return buffer;
}

bool is_games_table(const std::string& name, const std::string& sql) {
    return (name == "scores" && sql == scores_sql) || (name == "achievements" && sql == achievements_sql);
}

// The store's file is ours only when it holds exactly the prefs table as we create it, and at
// most the games service's tables beside it.
bool has_expected_layout(sqlite3* db, bool& empty) {
    Statement tables(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'");
    if (!tables.ok()) return false;
    int count = 0;
    bool prefs_matches = false;
    bool others_match = true;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(tables.get())) == SQLITE_ROW) {
        ++count;
        const std::string name = text_column(tables.get(), 0);
        const std::string sql = text_column(tables.get(), 1);
        if (name == "prefs")
            prefs_matches = sql == table_sql;
        else
            others_match = others_match && is_games_table(name, sql);
    }
    if (step != SQLITE_DONE) return false;
    empty = count == 0;
    return empty || (prefs_matches && others_match);
}

bool create_missing_games_tables(sqlite3* db) {
    for (auto [name, sql] : {std::pair{"scores", scores_sql}, {"achievements", achievements_sql}}) {
        Statement found(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
        if (!found.ok()) return false;
        sqlite3_bind_text(found.get(), 1, name, -1, SQLITE_STATIC);
        const int step = sqlite3_step(found.get());
        if (step == SQLITE_DONE && !execute(db, sql)) return false;
        if (step != SQLITE_DONE && step != SQLITE_ROW) return false;
    }
    return true;
}

void bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : file_(file) { open_or_recover(); }

SettingsStore::~SettingsStore() {
    save();
    close();
}

void SettingsStore::open_or_recover() {
    if (open_and_load()) return;
    close();
    values_.clear();
    std::filesystem::path aside = file_;
    aside += ".damaged-" + utc_stamp();
    std::error_code failure;
    std::filesystem::rename(file_, aside, failure);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file_;
        companion += suffix;
        std::filesystem::path companion_aside = aside;
        companion_aside += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(companion, ignored))
            std::filesystem::rename(companion, companion_aside, ignored);
    }
    if (failure) {
        log::error("settings file {} is damaged and cannot be moved aside ({}); settings stay in memory",
                   file_.string(), failure.message());
        file_.clear();
        open_and_load();
        return;
    }
    moved_aside_ = aside;
    log::warn("settings file {} was damaged; moved it to {} and starting fresh", file_.string(),
              aside.string());
    if (!open_and_load()) {
        log::error("cannot create a new settings file {}; settings stay in memory", file_.string());
        close();
        file_.clear();
        open_and_load();
    }
}

bool SettingsStore::open_and_load() {
    if (!file_.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
    }
    std::string target = file_.empty() ? std::string{":memory:"} : file_.string();
    if (sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 2000);
    // Each write commits atomically through the write-ahead log; a killed process keeps
    // every committed write and never leaves a half-written file.
    if (!execute(db_, "PRAGMA journal_mode=WAL") || !execute(db_, "PRAGMA synchronous=NORMAL")) return false;
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW || text_column(check.get(), 0) != "ok")
            return false;
    }
    bool empty = false;
    if (!has_expected_layout(db_, empty)) return false;
    if (empty && !execute(db_, table_sql)) return false;
    if (!create_missing_games_tables(db_)) return false;

    Statement rows(db_, "SELECT key, type, value FROM prefs");
    if (!rows.ok()) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = text_column(rows.get(), 0);
        std::string type = text_column(rows.get(), 1);
        if (type == "int")
            values_[key] = static_cast<std::int32_t>(sqlite3_column_int64(rows.get(), 2));
        else if (type == "float")
            values_[key] = static_cast<float>(sqlite3_column_double(rows.get(), 2));
        else
            values_[key] = text_column(rows.get(), 2);
    }
    return step == SQLITE_DONE;
}

void SettingsStore::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SettingsStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<SettingsStore::Value> SettingsStore::get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::int32_t SettingsStore::get_int(std::string_view key, std::int32_t fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const auto* value = std::get_if<std::int32_t>(&found->second)) return *value;
    return fallback;
}

float SettingsStore::get_float(std::string_view key, float fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const auto* value = std::get_if<float>(&found->second)) return *value;
    return fallback;
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::string{fallback};
    if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
    return std::string{fallback};
}

void SettingsStore::set_int(std::string_view key, std::int32_t value) { write(key, value); }
void SettingsStore::set_float(std::string_view key, float value) { write(key, value); }
void SettingsStore::set_string(std::string_view key, std::string_view value) {
    write(key, std::string{value});
}

void SettingsStore::write(std::string_view key, const Value& value) {
    values_[std::string{key}] = value;
    Statement upsert(db_,
                     "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    if (!upsert.ok()) {
        log::error("settings: cannot prepare the write of \"{}\": {}", key, sqlite3_errmsg(db_));
        return;
    }
    sqlite3_stmt* statement = upsert.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::visit(
        [&](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                sqlite3_bind_text(statement, 2, "int", -1, SQLITE_STATIC);
                sqlite3_bind_int(statement, 3, typed);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_text(statement, 2, "float", -1, SQLITE_STATIC);
                sqlite3_bind_double(statement, 3, typed);
            } else {
                sqlite3_bind_text(statement, 2, "string", -1, SQLITE_STATIC);
                sqlite3_bind_text(statement, 3, typed.data(), static_cast<int>(typed.size()),
                                  SQLITE_TRANSIENT);
            }
        },
        value);
    if (sqlite3_step(statement) != SQLITE_DONE)
        log::error("settings: the write of \"{}\" failed: {}", key, sqlite3_errmsg(db_));
}

void SettingsStore::delete_key(std::string_view key) {
    values_.erase(std::string{key});
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    sqlite3_bind_text(remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(remove.get()) != SQLITE_DONE)
        log::error("settings: deleting \"{}\" failed: {}", key, sqlite3_errmsg(db_));
}

void SettingsStore::delete_all() {
    values_.clear();
    if (!execute(db_, "DELETE FROM prefs"))
        log::error("settings: deleting every key failed: {}", sqlite3_errmsg(db_));
}

bool SettingsStore::add_score(std::string_view board, std::string_view player, std::int64_t value,
                              std::string_view reported_at) {
    Statement insert(db_, "INSERT INTO scores(board, player, value, reported_at) VALUES(?1, ?2, ?3, ?4)");
    if (insert.ok()) {
        bind_text(insert.get(), 1, board);
        bind_text(insert.get(), 2, player);
        sqlite3_bind_int64(insert.get(), 3, value);
        bind_text(insert.get(), 4, reported_at);
        if (sqlite3_step(insert.get()) == SQLITE_DONE) return true;
    }
    log::error("settings: the score of board \"{}\" could not be kept: {}", board, sqlite3_errmsg(db_));
    return false;
}

std::optional<std::vector<SettingsStore::Score>> SettingsStore::best_scores(std::string_view board,
                                                                            int count) const {
    Statement rows(db_,
                   "SELECT player, value, reported_at FROM scores WHERE board = ?1 "
                   "ORDER BY value DESC, rowid ASC LIMIT ?2");
    if (!rows.ok()) {
        log::error("settings: the scores of board \"{}\" cannot be read: {}", board, sqlite3_errmsg(db_));
        return std::nullopt;
    }
    bind_text(rows.get(), 1, board);
    sqlite3_bind_int(rows.get(), 2, count);
    std::vector<Score> best;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW)
        best.push_back(
            {text_column(rows.get(), 0), sqlite3_column_int64(rows.get(), 1), text_column(rows.get(), 2)});
    if (step != SQLITE_DONE) return std::nullopt;
    return best;
}

std::optional<std::int64_t> SettingsStore::best_score(std::string_view board, std::string_view player) const {
    Statement best(db_, "SELECT MAX(value) FROM scores WHERE board = ?1 AND player = ?2");
    if (!best.ok()) return std::nullopt;
    bind_text(best.get(), 1, board);
    bind_text(best.get(), 2, player);
    if (sqlite3_step(best.get()) != SQLITE_ROW || sqlite3_column_type(best.get(), 0) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int64(best.get(), 0);
}

bool SettingsStore::add_achievement(std::string_view id, std::string_view player,
                                    std::string_view unlocked_at) {
    Statement insert(db_, "INSERT OR IGNORE INTO achievements(id, player, unlocked_at) VALUES(?1, ?2, ?3)");
    if (insert.ok()) {
        bind_text(insert.get(), 1, id);
        bind_text(insert.get(), 2, player);
        bind_text(insert.get(), 3, unlocked_at);
        if (sqlite3_step(insert.get()) == SQLITE_DONE) return true;
    }
    log::error("settings: the achievement \"{}\" could not be kept: {}", id, sqlite3_errmsg(db_));
    return false;
}

std::vector<std::pair<std::string, std::string>> SettingsStore::achievements() const {
    std::vector<std::pair<std::string, std::string>> unlocked;
    Statement rows(db_, "SELECT id, unlocked_at FROM achievements ORDER BY rowid");
    if (!rows.ok()) return unlocked;
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
        unlocked.emplace_back(text_column(rows.get(), 0), text_column(rows.get(), 1));
    return unlocked;
}

void SettingsStore::save() {
    if (!db_ || file_.empty()) return;
    if (!execute(db_, "PRAGMA wal_checkpoint(FULL)"))
        log::error("settings: saving failed: {}", sqlite3_errmsg(db_));
}

}  // namespace hg::engine
