#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace hg::testing {

// What SQLite's integrity check says of a settings file: "ok" when it is whole. It opens the
// file as the game would, for writing: a killed writer's journal needs a writer to roll it back.
inline std::string integrity(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    std::string verdict = sqlite3_step(check) == SQLITE_ROW
                              ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                              : sqlite3_errmsg(db);
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict;
}

// Makes a settings file refuse every write of one key, as a full disk or a kill would cut a
// run of writes short just before it.
inline void refuse_writes_of(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const char* event : {"INSERT", "UPDATE"}) {
        const std::string trigger = std::string{"CREATE TRIGGER refuse_"} + event + " BEFORE " + event +
                                    " ON prefs WHEN new.key = '" + key +
                                    "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
        EXPECT_EQ(sqlite3_exec(db, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

}  // namespace hg::testing
