// The store under the conditions a player's machine can put it in: each case runs the store in
// a child process (a file size limit and dropped privileges must not reach the test itself).
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "support/StoreFile.h"
#include "support/TempDir.h"

namespace hg::engine {
namespace {

constexpr std::int32_t stored_cash = 1000;
constexpr uid_t plain_user = 65534;

// What the store in the child showed and did.
struct Observed {
    // Stays false if the child could not be set up or its report was lost, so the other fields
    // count only when this is true. The struct crosses a pipe as raw bytes and must therefore hold
    // plain values only, no strings or pointers.
    bool ran = false;
    bool moved_aside = false;
    std::int32_t cash_at_open = -1;
    bool saves_after_a_write = false;
    bool saves_once_lifted = false;
    std::int32_t cash_once_lifted = -1;
};

// A write may take only part of the data, so it repeats with the rest. On an error it gives up
// silently, and the reader notices by receiving too few bytes.
void write_all(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t done = ::write(fd, bytes, size);
        if (done <= 0) return;
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
}

// Returns false if the other side closes or an error comes before all the bytes have arrived; data
// may then be partly filled.
bool read_all(int fd, void* data, std::size_t size) {
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t done = ::read(fd, bytes, size);
        if (done <= 0) return false;
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

// Permission bits bind only a plain user: as root the child becomes one, owning the folder.
bool become_plain_user(const std::filesystem::path& dir) {
    if (geteuid() != 0) return true;
    bool owned = chown(dir.c_str(), plain_user, plain_user) == 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        owned = owned && chown(entry.path().c_str(), plain_user, plain_user) == 0;
    // The group goes first: once the user is no longer root, the process may not change its group
    // any more.
    return owned && setgid(plain_user) == 0 && setuid(plain_user) == 0;
}

// The two functions run in the child, around its use of the store; the defaults do nothing, for a
// case that is fully prepared beforehand.
struct Condition {
    std::function<void()> apply = [] {};
    std::function<void()> lift = [] {};
    // Whatever holds the condition up while the case runs.
    std::shared_ptr<void> holder;
};

// Forks, lets the child open, write and save the store under the condition, and returns what it
// saw, sent back through a pipe. If the pipe cannot be made or the report is incomplete, the
// result is a default Observed with ran false.
Observed observe_in_child(const std::filesystem::path& dir, const Condition& condition) {
    int report[2];
    if (pipe(report) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        Observed seen;
        if (become_plain_user(dir)) {
            seen.ran = true;
            // Comes after the change of user, since root would pass the permission bits, and
            // before the store opens, so that opening meets the condition too.
            condition.apply();
            SettingsStore store{dir / "settings.db"};
            seen.moved_aside = store.moved_aside().has_value();
            seen.cash_at_open = store.get_int("PlayerCash", -1);
            store.set_int("won", 1);
            seen.saves_after_a_write = store.can_save();
            condition.lift();
            // The write above was tried while the condition held; this gives the store its chance
            // to put it in the file.
            store.save();
            seen.saves_once_lifted = store.can_save();
            seen.cash_once_lifted = store.get_int("PlayerCash", -1);
        }
        write_all(report[1], &seen, sizeof seen);
        // The store's scope has ended, so its destructor has run. _exit then skips the exit
        // handlers and buffered output inherited from the test process, as well as the destructor
        // of any LockHolder, which is the parent's to run.
        _exit(0);
    }
    // With the parent's own write end open, read_all would never see the end of the pipe if the
    // child died before reporting.
    close(report[1]);
    Observed seen;
    if (!read_all(report[0], &seen, sizeof seen)) seen = {};
    close(report[0]);
    waitpid(child, nullptr, 0);
    return seen;
}

// Another process that holds the file's lock until told to let go: a writer mid-transaction,
// or one in exclusive locking mode, which keeps readers out too.
class LockHolder {
public:
    LockHolder(const std::filesystem::path& file, bool keeps_readers_out) {
        if (pipe(ready_) != 0 || pipe(release_) != 0 || pipe(released_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) hold(file, keeps_readers_out);
        char byte = 0;
        // Waits until the holder has done its locking, so a case cannot start ahead of it.
        read_all(ready_[0], &byte, 1);
    }
    // Closing our ends lets the holder go if nobody did, and ends it.
    ~LockHolder() {
        for (int* fds : {ready_, release_, released_}) {
            close(fds[0]);
            close(fds[1]);
        }
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Returns once the lock is released.
    void let_go() {
        // May be called from a process forked after construction: it inherits the pipe ends, and
        // the holder does not care who sends the byte.
        char byte = 'r';
        write_all(release_[1], &byte, 1);
        read_all(released_[0], &byte, 1);
    }

private:
    // Runs in the forked process and never returns to the test. The database is opened here, after
    // the fork, because an SQLite connection must not be carried across one.
    [[noreturn]] void hold(const std::filesystem::path& file, bool keeps_readers_out) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        if (keeps_readers_out) sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        // BEGIN IMMEDIATE takes the write lock at once but still lets others read. The row is what
        // the test later looks for as "other".
        sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO prefs(key, type, value) VALUES('other', 'int', 7)",
                     nullptr, nullptr, nullptr);
        // In exclusive locking mode the lock outlives the commit and goes only when the connection
        // closes, so the row can be committed now and readers still stay out.
        if (keeps_readers_out) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        char byte = 'l';
        write_all(ready_[1], &byte, 1);
        read_all(release_[0], &byte, 1);
        // The plain writer keeps its transaction open until released, so its row is committed only
        // here.
        if (!keeps_readers_out) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // Sent after the close, so that let_go does not return while the lock is still held.
        write_all(released_[1], &byte, 1);
        _exit(0);
    }

    int ready_[2]{-1, -1};
    int release_[2]{-1, -1};
    int released_[2]{-1, -1};
    pid_t pid_ = -1;
};

std::vector<std::filesystem::path> damaged_copies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("settings.db.damaged-"))
            found.push_back(entry.path());
    return found;
}

void limit_file_size(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, because a process without privileges can raise that again as
    // far as the hard limit.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

Condition locked(const std::filesystem::path& dir, bool keeps_readers_out) {
    // The lock is taken here, in the test process and before the store's child is forked, so the
    // condition needs no apply.
    auto holder = std::make_shared<LockHolder>(dir / "settings.db", keeps_readers_out);
    return Condition{.lift = [holder] { holder->let_go(); }, .holder = holder};
}

TEST(SettingsStoreConditions, OnlyADamagedFileIsMovedAsideAndBlockedWritesAreSavedOnceTheFileTakesThem) {
    struct Case {
        const char* what;
        bool damaged;
        // The saved progress shows at once; a lock that keeps readers out hides it until lifted.
        bool shows_at_once;
        // The session's writes reach the file once the condition lifts; after a lock that kept
        // readers out, the stored progress wins over writes made without it.
        bool writes_kept;
        // What another process wrote meanwhile survives.
        std::int32_t other;
        // Called in the test process, on a folder whose store already holds the saved cash and is
        // closed.
        std::function<Condition(const std::filesystem::path& dir)> make;
    };
    const std::vector<Case> cases{
        {"not a database", true, false, true, -1,
         [](const auto& dir) {
             std::ofstream{dir / "settings.db", std::ios::trunc} << "these are not the settings you want";
             return Condition{};
         }},
        {"a full disk", false, true, true, -1,
         [](const auto&) {
             return Condition{.apply =
                                  [] {
                                      // By default this signal ends the process; when it is
                                      // ignored, a write past the limit fails with an error
                                      // instead, which the store can handle as it would a full
                                      // disk.
                                      std::signal(SIGXFSZ, SIG_IGN);
                                      limit_file_size(0);
                                  },
                              .lift = [] { limit_file_size(RLIM_INFINITY); }};
         }},
        {"a writer elsewhere", false, true, true, 7, [](const auto& dir) { return locked(dir, false); }},
        {"a lock that keeps readers out", false, false, false, 7,
         [](const auto& dir) { return locked(dir, true); }},
        {"a read-only file", false, true, true, -1,
         [](const auto& dir) {
             const auto file = dir / "settings.db";
             return Condition{.apply = [file] { chmod(file.c_str(), 0444); },
                              .lift = [file] { chmod(file.c_str(), 0644); }};
         }},
        {"a read-only folder", false, true, true, -1,
         [](const auto& dir) {
             // The database file itself stays writable, but SQLite cannot create its journal
             // beside it, so writing fails while reading works.
             return Condition{.apply = [dir] { chmod(dir.c_str(), 0555); },
                              .lift = [dir] { chmod(dir.c_str(), 0755); }};
         }},
    };
    // For the lock that keeps readers out, the child sees -1 at opening and 1000 once it is
    // lifted; afterwards the file holds 1000 and the other process's 7, but no "won".
    for (const auto& [what, damaged, shows_at_once, writes_kept, other, make] : cases) {
        hg::testing::TempDir dir;
        { SettingsStore{dir / "settings.db"}.set_int("PlayerCash", stored_cash); }
        // The store that saved the cash has been destroyed by now, so it neither holds a lock nor
        // crosses a fork.
        Condition condition = make(dir.path());
        const Observed seen = observe_in_child(dir.path(), condition);
        // Drops the last references to a lock holder, whose destructor waits for its process to
        // end before the file is examined.
        condition = {};
        ASSERT_TRUE(seen.ran) << what << ": the child could not become a plain user";
        EXPECT_EQ(seen.moved_aside, damaged) << what;
        EXPECT_EQ(damaged_copies(dir.path()).size(), damaged ? 1u : 0u) << what;
        EXPECT_EQ(seen.cash_at_open, shows_at_once ? stored_cash : -1) << what;
        EXPECT_EQ(seen.saves_after_a_write, damaged) << what << ": only the fresh store saves at once";
        EXPECT_TRUE(seen.saves_once_lifted) << what;
        EXPECT_EQ(seen.cash_once_lifted, damaged ? -1 : stored_cash) << what;
        EXPECT_EQ(hg::testing::integrity(dir / "settings.db"), "ok") << what;
        // A new store in this process reads what truly reached the file, whereas the child's
        // answers could come from its memory.
        SettingsStore after{dir / "settings.db"};
        EXPECT_EQ(after.get_int("PlayerCash", -1), damaged ? -1 : stored_cash) << what;
        EXPECT_EQ(after.get_int("won", -1), writes_kept ? 1 : -1) << what;
        EXPECT_EQ(after.get_int("other", -1), other) << what;
        // Holds for the damaged case too: the fresh file that replaced the bad one opens normally.
        EXPECT_FALSE(after.moved_aside()) << what;
    }
}

}  // namespace
}  // namespace hg::engine
