#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace hg::engine {

// The stored key-value settings of the game: key -> int, float or string, kept in one SQLite
// table. Reads come from memory; every write goes to the database at once in its own
// transaction, so a killed process loses nothing that was written before it died.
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
