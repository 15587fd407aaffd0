/*
 * Keeps typed settings in memory and mirrors them to an SQLite file. Opening sorts the file into
 * usable, damaged or unavailable: the first is loaded, the second moved aside and replaced, the
 * third leaves the store blocked. Setters change the map and note the key as unsaved before they
 * try the file. When a write fails the store is blocked, reads go on from memory, and a later
 * write or save retries and replays the unsaved keys in one transaction. Scores and achievements
 * bypass the map and go straight to the database.
 */
#include "engine/SettingsStore.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"

namespace hg::engine {

namespace {

// read_layout compares this text with the statement SQLite stored at creation, so changing it,
// even in its spacing, makes existing files count as foreign and moves them aside.
constexpr const char* table_sql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), "
    "value NOT NULL)";

// How long a write waits for a writer elsewhere before it counts as blocked.
constexpr int busy_wait_ms = 200;
// While blocked, writes try the file again at most this often; a save always tries.
constexpr auto retry_interval = std::chrono::seconds{5};

// The create flag lets a missing file come into being as an empty database, which try_connect then
// fills with tables.
constexpr int writable_flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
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
        // A failed prepare leaves the statement null, and finalizing null does nothing, so the
        // destructor needs no check.
        ok_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(statement_); }
    // A copy would finalize the same statement twice.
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
    // SQLite owns this text only until the next step or the finalize, so it is copied. A null
    // column becomes an empty string.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string{reinterpret_cast<const char*>(text)} : std::string{};
}

std::string utc_stamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    // Eight date digits, T, six time digits and Z make 16 characters, well within the buffer.
    // There are no colons or slashes, so the stamp can be part of a file name.
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &parts);
    return buffer;
}

std::filesystem::path with_suffix(std::filesystem::path path, std::string_view suffix) {
    // += appends to the path's text without a separator, unlike /=, so "prefs.db" and "-wal" give
    // "prefs.db-wal" in the same folder.
    path += suffix;
    return path;
}

// A size that cannot be read, as for a missing file, counts as no content.
bool is_nonempty_file(const std::filesystem::path& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    return !failure && size > 0;
}

// The one judgement of damage: SQLite says the bytes are not a database or are corrupt. Every
// other failure (read-only, full, locked, out of reach) leaves the file as it is.
bool reports_damage(int code) {
    // Extended codes keep the primary code in their low byte: 267, a kind of SQLITE_CORRUPT, gives
    // 267 & 0xff = 11, which is SQLITE_CORRUPT itself.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool reports_lock(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string file_uri(const std::filesystem::path& path) {
    std::string uri = "file:";
    // Each byte outside the plain set becomes a percent code, so a space turns into %20. Without
    // that, a "?" in a folder name would begin the URI's query part. The bytes are unsigned
    // because isalnum must not be given negative values.
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c))
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri;
}

// SQLite gives the log and shared-memory files the database's permissions when it creates
// them; a database made writable again keeps read-only ones, which block every write. Give
// them the database's permissions again.
void match_companion_permissions(const std::filesystem::path& file) {
    std::error_code failure;
    const auto wanted = std::filesystem::status(file, failure).permissions();
    if (failure) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = with_suffix(file, suffix);
        const auto status = std::filesystem::status(companion, failure);
        // Only a companion that exists and differs is touched. A failure to change it is not
        // reported here; it shows when the database is opened or written.
        if (!failure && std::filesystem::exists(status) && status.permissions() != wanted)
            std::filesystem::permissions(companion, wanted, failure);
    }
}

// The name alone is not enough: the stored statement has to match character for character.
bool is_games_table(const std::string& name, const std::string& sql) {
    return (name == "scores" && sql == scores_sql) || (name == "achievements" && sql == achievements_sql);
}

// Empty means a database without a single table, as a new file is. Foreign means the tables can be
// read but are not the expected set, and unreadable means the query itself failed.
enum class Layout { ours, empty, foreign, unreadable };

// The store's file is ours only when it holds exactly the prefs table as we create it, and at
// most the games service's tables beside it.
Layout read_layout(sqlite3* db) {
    // The filter on tables leaves out the indexes SQLite makes by itself for the text primary
    // keys, which would otherwise count as unknown entries.
    Statement tables(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'");
    if (!tables.ok()) return Layout::unreadable;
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
    // Ending on anything but SQLITE_DONE means the list may be cut short, so neither count nor
    // matches may be judged.
    if (step != SQLITE_DONE) return Layout::unreadable;
    if (count == 0) return Layout::empty;
    // The prefs table is required: a file with only a matching scores table is foreign.
    return prefs_matches && others_match ? Layout::ours : Layout::foreign;
}

const char* type_name(const SettingsStore::Value& value) {
    // The order must follow the alternatives of Value, since index() picks the name. These names
    // are also what the table's CHECK accepts and what load looks for.
    constexpr std::array<const char*, 3> names{"int", "float", "string"};
    return names[value.index()];
}

bool create_missing_games_tables(sqlite3* db) {
    for (auto [name, sql] : {std::pair{"scores", scores_sql}, {"achievements", achievements_sql}}) {
        Statement found(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
        if (!found.ok()) return false;
        sqlite3_bind_text(found.get(), 1, name, -1, SQLITE_STATIC);
        // SQLITE_ROW means the table exists, and SQLITE_DONE means no row was found and it has to
        // be created. Other results are errors.
        const int step = sqlite3_step(found.get());
        if (step == SQLITE_DONE && !execute(db, sql)) return false;
        if (step != SQLITE_DONE && step != SQLITE_ROW) return false;
    }
    return true;
}

void bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
    // The length is passed because a string_view need not end in a null, and SQLITE_TRANSIENT
    // makes SQLite take its own copy.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : file_(file) { open(); }

SettingsStore::~SettingsStore() {
    // Saving needs the open connection, so it comes before close. For a blocked store this is the
    // last attempt to get the unsaved changes into the file.
    save();
    close();
}

void SettingsStore::open() {
    // Without a file the store runs on an in-memory database through the same write path, and its
    // content ends with the connection.
    if (file_.empty()) {
        values_ = connect(":memory:", writable_flags).values;
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // This has to happen before connecting, since read-only companions would make the first write
    // fail.
    match_companion_permissions(file_);
    Connection connection = connect(file_.string(), writable_flags);
    std::string blocked_by;
    // SQLite may open a write-protected file for reading although writing was asked for, and that
    // still counts as opened. So it is checked separately, and the values are loaded but writing
    // is blocked.
    if (connection.outcome == Outcome::opened && connection_is_read_only())
        blocked_by = "the file is read-only";
    if (connection.outcome == Outcome::unavailable) {
        blocked_by = connection.reason;
        // The second attempt is for reading only, so stored progress can still be shown.
        // blocked_by keeps the first reason even if this attempt succeeds.
        connection = connect_read_only(reports_lock(connection.code));
    }
    // Tested after both attempts, because the read-only one can find damage too.
    if (connection.outcome == Outcome::damaged) {
        move_aside_and_start_fresh(connection.reason);
        return;
    }
    values_ = std::move(connection.values);
    // False records that the file's content was never seen. retry then lets the file win instead
    // of writing this session's changes over it.
    values_from_file_ = connection.outcome == Outcome::opened;
    if (!blocked_by.empty()) block(blocked_by);
}

SettingsStore::Connection SettingsStore::connect(const std::string& target, int flags) {
    // There is one connection at a time, so the old one goes first. After this method db_ is open
    // exactly when the outcome is opened.
    close();
    Connection connection = try_connect(target, flags);
    if (connection.outcome != Outcome::opened) close();
    return connection;
}

SettingsStore::Connection SettingsStore::try_connect(const std::string& target, int flags) {
    // SQLite usually hands back a handle even when opening fails. failure reads the error from it,
    // and connect closes it afterwards.
    if (sqlite3_open_v2(target.c_str(), &db_, flags, nullptr) != SQLITE_OK) return failure("opening it");
    sqlite3_busy_timeout(db_, busy_wait_ms);
    // Each write commits atomically through the write-ahead log; a killed process keeps
    // every committed write and never leaves a half-written file.
    if (!connection_is_read_only() && !execute(db_, "PRAGMA journal_mode=WAL"))
        return failure("starting its write-ahead log");
    if (!execute(db_, "PRAGMA synchronous=NORMAL")) return failure("setting it up");
    {
        // The first row is either "ok" or the first problem found. The block finalizes the
        // statement before the layout is read and tables are created.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW) return failure("checking it");
        if (const std::string verdict = text_column(check.get(), 0); verdict != "ok")
            return {Outcome::damaged, SQLITE_CORRUPT, "SQLite's check finds: " + verdict, {}};
    }
    switch (read_layout(db_)) {
        case Layout::unreadable:
            return failure("reading its tables");
        case Layout::foreign:
            // SQLite reported no error here, hence SQLITE_OK, but the outcome is damaged so that
            // the caller moves the file aside rather than writing into it.
            return {Outcome::damaged, SQLITE_OK, "it holds other tables than the settings", {}};
        case Layout::empty:
            // A read-only connection cannot create tables, so an empty file opened that way just
            // counts as opened with no values.
            if (!connection_is_read_only() && (!execute(db_, table_sql) || !create_missing_games_tables(db_)))
                return failure("creating the settings table");
            return {Outcome::opened, SQLITE_OK, {}, {}};
        case Layout::ours:
            // A file with a proper prefs table may still lack the scores or achievements table,
            // and gets it here.
            if (!connection_is_read_only() && !create_missing_games_tables(db_))
                return failure("creating the games service's tables");
            break;
    }
    return load();
}

SettingsStore::Connection SettingsStore::load() {
    Values loaded;
    Statement rows(db_, "SELECT key, type, value FROM prefs");
    if (!rows.ok()) return failure("reading the settings");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = text_column(rows.get(), 0);
        std::string type = text_column(rows.get(), 1);
        // The value column has no declared type, so SQLite keeps each value as it was bound. The
        // table's CHECK allows three type names, which leaves only "string" for the last branch.
        if (type == "int")
            loaded[key] = static_cast<std::int32_t>(sqlite3_column_int64(rows.get(), 2));
        else if (type == "float")
            loaded[key] = static_cast<float>(sqlite3_column_double(rows.get(), 2));
        else
            loaded[key] = text_column(rows.get(), 2);
    }
    // On an error the rows read so far are dropped, so a partial set of settings never passes for
    // the whole.
    if (step != SQLITE_DONE) return failure("reading the settings");
    return {Outcome::opened, SQLITE_OK, {}, std::move(loaded)};
}

SettingsStore::Connection SettingsStore::failure(const char* what) const {
    // The code and message belong to the latest call on the connection, so this must run before
    // anything else uses it, closing included.
    const int code = sqlite3_extended_errcode(db_);
    return {reports_damage(code) ? Outcome::damaged : Outcome::unavailable,
            code,
            fmt::format("{}: {}", what, sqlite3_errmsg(db_)),
            {}};
}

// Reading needs the log's companion files; in a folder where they cannot be created, the file
// is read as it stands. Those bytes are trusted for reading only: never judged damaged, and a
// log file left beside them means newer writes than they show.
SettingsStore::Connection SettingsStore::connect_read_only(bool locked_elsewhere) {
    Connection connection = connect(file_.string(), SQLITE_OPEN_READONLY);
    // A lock means another connection may be writing, so reading the bare bytes without locks
    // could mix old and new pages. In that case the failure is returned as it is.
    if (connection.outcome != Outcome::unavailable || locked_elsewhere || reports_lock(connection.code))
        return connection;
    // immutable=1 makes SQLite skip locks and the log's companion files. It is a URI parameter, so
    // it needs both the file: form and the URI flag.
    Connection frozen = connect(file_uri(file_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (frozen.outcome == Outcome::opened && !is_nonempty_file(with_suffix(file_, "-wal"))) return frozen;
    // The frozen connection may be open but is refused because of the log beside it. It is closed
    // so that db_ agrees with the unavailable outcome being returned.
    close();
    return connection;
}

// SQLite answers 1 for read-only, 0 for writable and -1 for an unknown database name; a store
// without a connection gives false.
bool SettingsStore::connection_is_read_only() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

void SettingsStore::move_aside_and_start_fresh(const std::string& reason) {
    // The connection must be gone before its files are renamed.
    close();
    const std::filesystem::path aside = with_suffix(file_, ".damaged-" + utc_stamp());
    std::error_code failure;
    std::filesystem::rename(file_, aside, failure);
    if (failure) {
        log::error("settings file {} is damaged ({}) and cannot be moved aside ({}); it is left as it is",
                   file_.string(), reason, failure.message());
        // Nothing was taken from the file, so if it can be opened later its content replaces what
        // this session holds.
        values_from_file_ = false;
        block("the damaged file cannot be moved aside");
        return;
    }
    // The companions follow the file under its new name: the log may hold commits the main file
    // lacks, and it must not lie beside the new database.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(with_suffix(file_, suffix), ignored))
            std::filesystem::rename(with_suffix(file_, suffix), with_suffix(aside, suffix), ignored);
    }
    moved_aside_ = aside;
    log::warn("settings file {} was damaged ({}); moved it to {} and starting fresh", file_.string(), reason,
              aside.string());
    // The old name is free now, so this creates a file and its tables. If that fails, the game
    // goes on in memory with writing blocked.
    Connection fresh = connect(file_.string(), writable_flags);
    if (fresh.outcome != Outcome::opened) block(fresh.reason);
}

void SettingsStore::close() {
    if (db_) sqlite3_close_v2(db_);
    // Clearing the pointer makes a second close harmless.
    db_ = nullptr;
}

bool SettingsStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<SettingsStore::Value> SettingsStore::get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

template <class T>
const T* SettingsStore::typed(std::string_view key, const char* wanted) const {
    auto found = values_.find(key);
    if (found == values_.end()) return nullptr;
    // No conversion takes place: an int 3 read through get_float gives the fallback. The pointer
    // leads into values_, so the getters copy from it at once.
    if (const auto* value = std::get_if<T>(&found->second)) return value;
    // insert reports true only the first time, so each mistyped key is logged once however often
    // it is read.
    if (mistyped_.insert(std::string{key}).second)
        log::warn("settings: \"{}\" is stored as {} but read as {}; the reader's default is used", key,
                  type_name(found->second), wanted);
    return nullptr;
}

std::int32_t SettingsStore::get_int(std::string_view key, std::int32_t fallback) const {
    const auto* value = typed<std::int32_t>(key, "int");
    return value ? *value : fallback;
}

float SettingsStore::get_float(std::string_view key, float fallback) const {
    const auto* value = typed<float>(key, "float");
    return value ? *value : fallback;
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) const {
    const auto* value = typed<std::string>(key, "string");
    return value ? *value : std::string{fallback};
}

void SettingsStore::set_int(std::string_view key, std::int32_t value) { write(key, value); }
void SettingsStore::set_float(std::string_view key, float value) { write(key, value); }
void SettingsStore::set_string(std::string_view key, std::string_view value) {
    write(key, std::string{value});
}

void SettingsStore::write(std::string_view key, const Value& value) {
    // Memory comes first, so reads see the new value even when the file cannot take it. The key is
    // noted before the attempt, so a failure has nothing left to record.
    values_[std::string{key}] = value;
    unsaved_.insert(std::string{key});
    // While blocked this key is not written by itself; a retry that succeeds carries it along with
    // the other unsaved ones.
    if (blocked_)
        retry_now_and_then();
    else if (upsert(key, value))
        written();
    else
        write_failed(fmt::format("the write of \"{}\"", key));
}

bool SettingsStore::upsert(std::string_view key, const Value& value) {
    // On a conflict the type is replaced together with the value, so a key changed from int to
    // string is not read back under its old type.
    Statement upsert(db_,
                     "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    if (!upsert.ok()) return false;
    sqlite3_stmt* statement = upsert.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, type_name(value), -1, SQLITE_STATIC);
    // The variant's actual type picks the bind call. A float widens to double here and narrows
    // again in load without losing anything.
    std::visit(
        [&](const auto& typed_value) {
            using T = std::decay_t<decltype(typed_value)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                sqlite3_bind_int(statement, 3, typed_value);
            else if constexpr (std::is_same_v<T, float>)
                sqlite3_bind_double(statement, 3, typed_value);
            else
                sqlite3_bind_text(statement, 3, typed_value.data(), static_cast<int>(typed_value.size()),
                                  SQLITE_TRANSIENT);
        },
        value);
    return sqlite3_step(statement) == SQLITE_DONE;
}

bool SettingsStore::remove(std::string_view key) {
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!remove.ok()) return false;
    sqlite3_bind_text(remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // Deleting a key the table does not hold also ends in SQLITE_DONE and counts as success.
    return sqlite3_step(remove.get()) == SQLITE_DONE;
}

void SettingsStore::delete_key(std::string_view key) {
    if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
    // A key that is unsaved but absent from values_ stands for a deletion; write_all relies on
    // this.
    unsaved_.insert(std::string{key});
    if (blocked_)
        retry_now_and_then();
    else if (remove(key))
        written();
    else
        write_failed(fmt::format("deleting \"{}\"", key));
}

void SettingsStore::delete_all() {
    values_.clear();
    // The wipe covers all earlier changes, so their keys can go. Set a, delete all, then set b
    // while blocked leaves the flag and only b, and write_all wipes first and then writes b.
    unsaved_.clear();
    unsaved_delete_all_ = true;
    if (blocked_)
        retry_now_and_then();
    else if (execute(db_, "DELETE FROM prefs"))
        written();
    else
        write_failed("deleting every key");
}

// Inside a batch the writes reach the file only with its commit.
void SettingsStore::written() {
    // Keeping the unsaved keys until the commit means that a rollback can still replay all of
    // them.
    if (batch_open_) return;
    unsaved_.clear();
    unsaved_delete_all_ = false;
}

// What failed stays in memory; an open batch is undone in the file so that it arrives whole
// with the retry that saves everything.
void SettingsStore::write_failed(const std::string& what) {
    // The message is built first, because ROLLBACK would replace the connection's last error.
    const std::string reason = fmt::format("{} failed: {}", what, sqlite3_errmsg(db_));
    if (batch_open_) execute(db_, "ROLLBACK");
    batch_open_ = false;
    block(reason);
}

void SettingsStore::block(const std::string& reason) {
    // The time is updated even when the store is already blocked, which pushes the next attempt
    // back. The warning below appears only on the change to blocked.
    last_retry_ = std::chrono::steady_clock::now();
    if (blocked_) return;
    blocked_ = true;
    log::warn("settings: progress cannot be saved right now ({}); the game goes on and tries {} again",
              reason, file_.string());
}

void SettingsStore::retry_now_and_then() {
    // Inside a batch there is no retry, since it would save half of the batch. Otherwise, after a
    // block at 0 s, a write at 2 s only changes memory and one at 5 s tries the file.
    if (batch_depth_ == 0 && std::chrono::steady_clock::now() - last_retry_ >= retry_interval) retry();
}

void SettingsStore::retry() {
    last_retry_ = std::chrono::steady_clock::now();
    match_companion_permissions(file_);
    Connection connection = connect(file_.string(), writable_flags);
    // The store stays blocked here. A read-only connection is kept open, while a failed one has
    // already been closed by connect.
    if (connection.outcome != Outcome::opened || connection_is_read_only()) return;
    if (!values_from_file_) {
        log::warn("settings: {} can be read now; its stored progress replaces this session's unsaved changes",
                  file_.string());
        // This session started without seeing the stored progress, so replaying its changes could
        // overwrite values it never knew of.
        values_ = std::move(connection.values);
        values_from_file_ = true;
        unsaved_.clear();
        unsaved_delete_all_ = false;
    } else if (!write_all()) {
        return;
    }
    blocked_ = false;
    log::info("settings: progress is saved again in {}", file_.string());
}

// Every unsaved change in one transaction; keys nobody touched here keep what the file holds.
bool SettingsStore::write_all() {
    // IMMEDIATE takes the write lock at the start, so a writer elsewhere makes this fail before
    // any change rather than halfway through.
    if (!execute(db_, "BEGIN IMMEDIATE")) return false;
    // The wipe has to come before the keys, since those still in unsaved_ were changed after it.
    bool ok = !unsaved_delete_all_ || execute(db_, "DELETE FROM prefs");
    for (auto key = unsaved_.begin(); ok && key != unsaved_.end(); ++key) {
        auto found = values_.find(*key);
        // A key with a value is written, and one without was deleted in memory and is deleted in
        // the file too.
        ok = found != values_.end() ? upsert(*key, found->second) : remove(*key);
    }
    if (ok && execute(db_, "COMMIT")) {
        written();
        return true;
    }
    // This also ends a transaction whose COMMIT failed. The unsaved keys stay noted for the next
    // retry.
    execute(db_, "ROLLBACK");
    return false;
}

void SettingsStore::begin_batch() {
    // The depth is counted even when nothing is opened, so that each end_batch finds its partner.
    // From 0 to 1 a transaction starts; from 1 to 2 only the count changes.
    if (batch_depth_++ > 0 || blocked_) return;
    batch_open_ = execute(db_, "BEGIN IMMEDIATE");
    if (!batch_open_) write_failed("starting a batch of writes");
}

void SettingsStore::end_batch() {
    // Only the outermost end acts; calls must pair with begin_batch.
    if (--batch_depth_ > 0) return;
    // No transaction is open when the store was blocked at the start or a write failed on the way.
    // The changes wait in unsaved_, and with the depth back at 0 a retry is allowed again.
    if (!batch_open_) {
        if (blocked_) retry_now_and_then();
        return;
    }
    if (!execute(db_, "COMMIT")) {
        write_failed("committing a batch of writes");
        return;
    }
    // The flag must be cleared before written, which otherwise returns early and keeps the keys as
    // unsaved.
    batch_open_ = false;
    written();
}

bool SettingsStore::add_score(std::string_view board, std::string_view player, std::int64_t value,
                              std::string_view reported_at) {
    // Each call adds a row, so a player can have many scores on a board. A failure is logged and
    // returned but neither blocks the store nor queues the score for a retry.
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
    // Equal values rank by row id, so of two scores of 50 the one stored first comes first.
    Statement rows(db_,
                   "SELECT player, value, reported_at FROM scores WHERE board = ?1 "
                   "ORDER BY value DESC, rowid ASC LIMIT ?2");
    if (!rows.ok()) {
        log::error("settings: the scores of board \"{}\" cannot be read: {}", board, sqlite3_errmsg(db_));
        // No value means the scores could not be read, while an empty list means the board has
        // none.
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
    // MAX over no rows still returns one row, holding null. Testing for null keeps "no score yet"
    // apart from a best score of 0.
    if (sqlite3_step(best.get()) != SQLITE_ROW || sqlite3_column_type(best.get(), 0) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int64(best.get(), 0);
}

bool SettingsStore::add_achievement(std::string_view id, std::string_view player,
                                    std::string_view unlocked_at) {
    // A repeated id is ignored and still returns true, so unlocking again keeps the first time
    // stamp.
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
    // Row id order lists the achievements as they were added. If the query cannot be prepared, the
    // list comes back empty.
    Statement rows(db_, "SELECT id, unlocked_at FROM achievements ORDER BY rowid");
    if (!rows.ok()) return unlocked;
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
        unlocked.emplace_back(text_column(rows.get(), 0), text_column(rows.get(), 1));
    return unlocked;
}

void SettingsStore::save() {
    // An in-memory store has no file to save to, and a checkpoint cannot run inside the batch's
    // own transaction.
    if (file_.empty() || batch_depth_ > 0) return;
    // Unlike a write, a save does not wait for the retry interval. The second test is needed
    // because retry clears the flag only when it succeeds.
    if (blocked_) retry();
    if (blocked_) return;
    // Committed writes are already in the log; the checkpoint moves them into the main file and
    // syncs them to disk, which synchronous=NORMAL does not do at each commit.
    if (!execute(db_, "PRAGMA wal_checkpoint(FULL)"))
        log::error("settings: saving failed: {}", sqlite3_errmsg(db_));
}

std::optional<std::filesystem::path> SettingsStore::keep_copy(std::string_view label) const {
    std::error_code ignored;
    if (file_.empty() || !std::filesystem::exists(file_, ignored)) return std::nullopt;
    // The label "backup" turns "prefs.db" into "prefs.db.backup-" plus the time stamp. VACUUM INTO
    // refuses a target that already has content, so the same label works once per second.
    const std::filesystem::path copy = with_suffix(file_, fmt::format(".{}-{}", label, utc_stamp()));
    // A connection of its own makes the copy independent of db_, which may be closed or in a
    // batch. It sees committed data only, so changes of an open batch or in unsaved_ are not in
    // the copy.
    sqlite3* source = nullptr;
    bool copied = sqlite3_open_v2(file_.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (copied) {
        // VACUUM INTO takes a consistent snapshot, the write-ahead log included.
        Statement vacuum(source, "VACUUM INTO ?1");
        copied = vacuum.ok() &&
                 sqlite3_bind_text(vacuum.get(), 1, copy.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                 sqlite3_step(vacuum.get()) == SQLITE_DONE;
    }
    if (!copied)
        log::error("settings: cannot copy {} to {}: {}", file_.string(), copy.string(),
                   sqlite3_errmsg(source));
    // Closed on failure too, since a failed open can leave a handle, and only after the log line
    // above has read its message.
    sqlite3_close_v2(source);
    if (!copied) return std::nullopt;
    return copy;
}

}  // namespace hg::engine
