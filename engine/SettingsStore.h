#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace hg::engine {

// The stored key-value settings of the game: key -> int, float or string, kept in one SQLite
// table. Reads come from memory; every write goes to the database at once in its own
// transaction, so a killed process loses nothing that was written before it died. Beside the
// settings the file keeps the games service's scores and achievements, in tables of their own
// that deleting every setting leaves alone.
class SettingsStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // An empty path keeps the store in memory only (tests). A damaged or foreign file at the
    // path is moved aside as "<name>.damaged-<UTC time>" with a log line, and the store starts
    // empty.
    explicit SettingsStore(const std::filesystem::path& file = {});
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool has_key(std::string_view key) const;
    std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0.0f) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;
    std::optional<Value> get(std::string_view key) const;

    void set_int(std::string_view key, std::int32_t value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);
    void delete_key(std::string_view key);
    void delete_all();

    struct Score {
        std::string player;
        std::int64_t value = 0;
        std::string reported_at;
    };
    // False when the database refused the write (logged).
    bool add_score(std::string_view board, std::string_view player, std::int64_t value,
                   std::string_view reported_at);
    // The highest `count` scores of a board, highest first, earlier first among equals; none
    // when the board cannot be read.
    std::optional<std::vector<Score>> best_scores(std::string_view board, int count) const;
    std::optional<std::int64_t> best_score(std::string_view board, std::string_view player) const;
    // An achievement unlocks once; unlocking it again keeps the first time.
    bool add_achievement(std::string_view id, std::string_view player, std::string_view unlocked_at);
    // Every unlocked achievement as (id, time), in the order they were unlocked.
    std::vector<std::pair<std::string, std::string>> achievements() const;

    // Makes every write so far durable on disk (checkpoint and sync).
    void save();

    const std::map<std::string, Value, std::less<>>& entries() const { return values_; }
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved at open, if it was.
    const std::optional<std::filesystem::path>& moved_aside() const { return moved_aside_; }

private:
    void open_or_recover();
    bool open_and_load();
    void close();
    void write(std::string_view key, const Value& value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::filesystem::path> moved_aside_;
};

}  // namespace hg::engine
