#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace hg::engine {

// The stored key-value settings of the game: key -> int, float or string, kept in one SQLite
// table. Reads come from memory; every write goes to the database at once in its own
// transaction (or its batch's), so a killed process loses nothing that was written before it died.
// Beside the settings the file keeps the games service's scores and achievements, in tables of
// their own that deleting every setting leaves alone.
class SettingsStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Writes made while a batch lives reach the file together, when the outermost batch ends,
    // or not at all.
    class Batch {
    public:
        explicit Batch(SettingsStore& store) : store_(store) { store_.begin_batch(); }
        ~Batch() { store_.end_batch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& store_;
    };

    // An empty path keeps the store in memory only (tests). A file that SQLite reports as not a
    // database or corrupt, or that holds other tables than ours, is moved aside as
    // "<name>.damaged-<UTC time>" with a log line, and the store starts empty. A file that
    // cannot be written now (read-only, a full disk, a lock held elsewhere) is never moved: it
    // is read as far as it can be, and writes stay in memory until a retry saves them.
    explicit SettingsStore(const std::filesystem::path& file = {});
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key stored with another type than the reader asks for reads as the reader's fallback,
    // with one log line per key.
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

    [[nodiscard]] Batch batch() { return Batch{*this}; }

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

    // Makes every write so far durable on disk (checkpoint and sync). While saving is blocked
    // it first tries again to reach the file.
    void save();
    // False while writes cannot reach the file; they are kept in memory meanwhile.
    bool can_save() const { return !blocked_; }

    // Copies the file, as it is on disk, to "<name>.<label>-<UTC time>"; the copy's path, or
    // none when there is no file or the copy cannot be made.
    std::optional<std::filesystem::path> keep_copy(std::string_view label) const;

    const Values& entries() const { return values_; }
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved at open, if it was.
    const std::optional<std::filesystem::path>& moved_aside() const { return moved_aside_; }

private:
    enum class Outcome { opened, damaged, unavailable };
    struct Connection {
        Outcome outcome;
        int code;
        std::string reason;
        Values values;
    };

    void open();
    Connection connect(const std::string& target, int flags);
    Connection try_connect(const std::string& target, int flags);
    Connection load();
    Connection failure(const char* what) const;
    Connection connect_read_only(bool locked_elsewhere);
    bool connection_is_read_only() const;
    void move_aside_and_start_fresh(const std::string& reason);
    void close();

    void write(std::string_view key, const Value& value);
    bool upsert(std::string_view key, const Value& value);
    bool remove(std::string_view key);
    void written();
    void write_failed(const std::string& what);
    void block(const std::string& reason);
    void retry_now_and_then();
    void retry();
    bool write_all();
    void begin_batch();
    void end_batch();

    template <class T>
    const T* typed(std::string_view key, const char* type_name) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    Values values_;
    std::optional<std::filesystem::path> moved_aside_;
    // Keys written or deleted since the file last took a write, and whether every key was
    // deleted first; while blocked they wait for a retry. When nothing could be read, the
    // file's own progress wins over this session's writes once it can be read.
    std::set<std::string, std::less<>> unsaved_;
    bool unsaved_delete_all_ = false;
    bool blocked_ = false;
    bool values_from_file_ = true;
    std::chrono::steady_clock::time_point last_retry_{};
    int batch_depth_ = 0;
    bool batch_open_ = false;
    mutable std::set<std::string, std::less<>> mistyped_;
};

}  // namespace hg::engine
