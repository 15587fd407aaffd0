// The settings store's typed values: a stored value of any kind, under any of the three types,
// read back as each type.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

constexpr const char* types[] = {"int", "float", "string"};
constexpr const char* key = "fuzzed";
constexpr const char* written_back = "written back";

std::filesystem::path store_file() {
    // In memory where there is a tmpfs, so that the store's syncs cost nothing.
    const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return folder / ("hollowgate-fuzz-settings-" + std::to_string(::getpid()) + ".db");
}

// The store and its companions, and any copy of it the store moved aside as damaged.
void remove_store(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored))
        if (entry.path().filename().string().starts_with(file.filename().string()))
            std::filesystem::remove(entry.path(), ignored);
}

// Stores the value as a row the way a file edited or damaged outside the game might hold it:
// any storage class under any declared type. False when SQLite refuses the row.
bool store_raw_row(const std::filesystem::path& file, const char* type, int storage, const std::uint8_t* data,
                   std::size_t size) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert,
                           nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_bind_text(insert, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, type, -1, SQLITE_STATIC);
    std::int64_t whole = 0;
    double number = 0.0;
    std::memcpy(&whole, data, std::min(size, sizeof whole));
    std::memcpy(&number, data, std::min(size, sizeof number));
    switch (storage) {
        case 0:
            sqlite3_bind_int64(insert, 3, whole);
            break;
        case 1:
            sqlite3_bind_double(insert, 3, number);
            break;
        case 2:
            sqlite3_bind_text(insert, 3, reinterpret_cast<const char*>(data), static_cast<int>(size),
                              SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_blob(insert, 3, data, static_cast<int>(size), SQLITE_TRANSIENT);
            break;
    }
    const bool stored = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return stored;
}

bool same(const hg::engine::SettingsStore::Value& a, const hg::engine::SettingsStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a))
        return std::isnan(*x) ? std::isnan(std::get<float>(b)) : *x == std::get<float>(b);
    return a == b;
}

void write_value(hg::engine::SettingsStore& store, const hg::engine::SettingsStore::Value& value) {
    std::visit(
        [&](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                store.set_int(written_back, typed);
            else if constexpr (std::is_same_v<T, float>)
                store.set_float(written_back, typed);
            else
                store.set_string(written_back, typed);
        },
        value);
}

// The store's file for this process, removed when the run ends.
class FuzzStoreFile {
public:
    FuzzStoreFile() : path_(store_file()) { hg::engine::log::get().set_level(spdlog::level::off); }
    ~FuzzStoreFile() { remove_store(path_); }
    FuzzStoreFile(const FuzzStoreFile&) = delete;
    FuzzStoreFile& operator=(const FuzzStoreFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzStoreFile store_file_of_this_run;
    const std::filesystem::path& file = store_file_of_this_run.path();
    if (size == 0) return 0;
    remove_store(file);
    { hg::engine::SettingsStore create{file}; }
    if (!store_raw_row(file, types[data[0] % 3], (data[0] / 3) % 4, data + 1, size - 1)) return 0;

    std::optional<hg::engine::SettingsStore::Value> read;
    {
        hg::engine::SettingsStore store{file};
        store.get_int(key);
        store.get_float(key);
        store.get_string(key);
        read = store.get(key);
        if (read) write_value(store, *read);
    }
    // What the store read, it writes back so that it reads the same again.
    if (read) {
        hg::engine::SettingsStore reopened{file};
        const auto again = reopened.get(written_back);
        if (!again || !same(*again, *read)) std::abort();
    }
    return 0;
}
