/*
 * Runs a settings store against real SQLite files in a temporary directory and checks what
 * survives on disk. Most tests write through one store, let its scope end, then open a second
 * store on the same path, so the later reads come from the file and not from the first store's
 * memory. Others prepare the file by different means, with raw SQLite calls, a truncated file or a
 * killed child process, and then check what the next store makes of it.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "support/StoreFile.h"
#include "support/TempDir.h"

namespace hg::engine {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    hg::testing::TempDir dir;
    std::filesystem::path file = dir / "settings.db";

    // Matches on the name prefix alone, because the rest of a moved-aside file's name varies. The
    // live settings.db lacks the "damaged-" part and is not counted.
    std::vector<std::filesystem::path> moved_aside_files() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("settings.db.damaged-"))
                found.push_back(entry.path());
        return found;
    }
};

TEST_F(SettingsStoreTest, KeepsTypedValuesAcrossReopening) {
    {
        SettingsStore store{file};
        store.set_int("PlayerCash", 250);
        store.set_float("current_energy", 7.5f);
        store.set_string("gameclosetime", "2026-12-23 10:00:00");
        store.set_int("gone", 1);
        store.delete_key("gone");
    }
    // The first store is already destroyed here, so these values must have come back from the file
    // with their types intact.
    SettingsStore store{file};
    EXPECT_EQ(store.get_int("PlayerCash"), 250);
    EXPECT_FLOAT_EQ(store.get_float("current_energy"), 7.5f);
    EXPECT_EQ(store.get_string("gameclosetime"), "2026-12-23 10:00:00");
    EXPECT_FALSE(store.has_key("gone"));
    EXPECT_EQ(store.get_int("missing", 5), 5);
    EXPECT_EQ(store.get_int("current_energy", -1), -1) << "a float is no int";
}

TEST_F(SettingsStoreTest, DeleteAllEmptiesTheFileToo) {
    {
        SettingsStore store{file};
        store.set_int("a", 1);
        store.delete_all();
    }
    // Clearing must reach the disk as well as memory, so a second store reads the file again.
    EXPECT_TRUE(SettingsStore{file}.entries().empty());
}

TEST_F(SettingsStoreTest, TheTableHasTheDocumentedLayout) {
    { SettingsStore{file}.set_int("a", 1); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // Raw SQL bypasses the store, so a changed table or column name fails here even if the store
    // could still read its own files. typeof gives the storage class of the value itself, which
    // shows that the number is kept as an integer and not as text.
    sqlite3_prepare_v2(db, "SELECT type, typeof(value) FROM prefs WHERE key = 'a'", -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), "int");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)), "integer");
    sqlite3_finalize(query);
    sqlite3_close(db);
}

TEST_F(SettingsStoreTest, DamagedFilesAreMovedAsideAndTheStoreStartsFresh) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const std::vector<Case> cases{
        {"not a database",
         [](const auto& path) { std::ofstream{path} << "these are not the settings you want"; }},
        {"truncated",
         [](const auto& path) {
             {
                 // The store needs its own scope so that it is closed before the file is cut. 500
                 // values of 100 characters make at least 50,000 bytes, so halving the file
                 // removes real content and not just spare space.
                 SettingsStore store{path};
                 for (int i = 0; i < 500; ++i)
                     store.set_string("key" + std::to_string(i), std::string(100, 'x'));
             }
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         }},
        {"another table layout",
         [](const auto& path) {
             // This is a sound SQLite database with a prefs table, but without the key, type and
             // value columns. Opening it as a database succeeds, so the store has to notice the
             // layout itself.
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, number INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    log::capture();
    for (const auto& [what, damage] : cases) {
        // An empty directory for each case keeps the count of moved-aside files at exactly one,
        // and clearing the log below keeps an earlier case's line from satisfying this one.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        damage(file);
        log::clear_recent();
        SettingsStore store{file};
        EXPECT_TRUE(store.entries().empty()) << what;
        ASSERT_TRUE(store.moved_aside()) << what;
        EXPECT_EQ(moved_aside_files().size(), 1u) << what;
        auto lines = log::recent();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("damaged") != std::string::npos;
        })) << what;
        store.set_int("works", 1);
        // Reads through a second store while the first is still open, so the write must already be
        // in the new file.
        EXPECT_EQ(SettingsStore{file}.get_int("works"), 1) << what;
    }
}

TEST_F(SettingsStoreTest, ABatchReachesTheFileWholeOrNotAtAll) {
    {
        SettingsStore store{file};
        store.set_int("PlayerCash", 200);
        store.set_int("RiotLevel", 1);
    }
    // From here on a write of RiotLevel to this file fails while other keys can still be written,
    // which makes the batch below fail partway.
    hg::testing::refuse_writes_of(file, "RiotLevel");
    {
        SettingsStore store{file};
        {
            // The batch lasts as long as this object, so both writes belong together until the
            // closing brace.
            auto together = store.batch();
            store.set_int("PlayerCash", 240);
            store.set_int("RiotLevel", 2);
        }
        EXPECT_FALSE(store.can_save());
        EXPECT_EQ(store.get_int("PlayerCash"), 240) << "the game goes on with what it wrote";
    }
    // PlayerCash could have been written alone, yet the file still holds 200 and not 240: the
    // refused RiotLevel took the whole batch with it. The last batch leaves RiotLevel out and goes
    // through.
    SettingsStore store{file};
    EXPECT_EQ(store.get_int("PlayerCash"), 200);
    EXPECT_EQ(store.get_int("RiotLevel"), 1);
    {
        auto together = store.batch();
        store.set_int("PlayerCash", 240);
        store.set_int("Episode2Level", 12);
    }
    EXPECT_TRUE(store.can_save());
    EXPECT_EQ(SettingsStore{file}.get_int("Episode2Level"), 12);
}

TEST_F(SettingsStoreTest, AKeyReadAsAnotherTypeReadsTheDefaultAndIsLoggedOnce) {
    log::capture();
    log::clear_recent();
    // A store made without a path is enough here, since only the type check and its log line
    // matter.
    SettingsStore store;
    store.set_string("PlayerCash", "lots");
    EXPECT_EQ(store.get_int("PlayerCash", 200), 200);
    EXPECT_EQ(store.get_float("PlayerCash", 1.5f), 1.5f);
    EXPECT_EQ(store.get_string("PlayerCash"), "lots");
    const auto lines = log::recent();
    // The int and float reads both miss the stored string, but together they may log only one
    // line. The string read matches the type.
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("\"PlayerCash\"") != std::string::npos; }),
              1)
        << "one line for the key, however often it is misread";
}

TEST_F(SettingsStoreTest, AKilledProcessKeepsEveryWriteAndLeavesAStoreThatOpens) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore store{file};
        for (int i = 0; i < 200; ++i) store.set_int("key" + std::to_string(i), i);
        // SIGKILL cannot be caught and runs no destructors, so anything the store held back for
        // closing would be lost.
        raise(SIGKILL);
    }
    int status = 0;
    // Waiting makes sure the child is gone before the parent opens the same file.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    SettingsStore store{file};
    EXPECT_FALSE(store.moved_aside());
    // The default of -1 lies outside the written values 0 to 199, so a lost key cannot pass as a
    // stored one, not even key0.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store.get_int("key" + std::to_string(i), -1), i);
}

}  // namespace
}  // namespace hg::engine
