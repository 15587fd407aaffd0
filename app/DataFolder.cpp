/*
 * Claims a data folder for one running game by holding a lock on the directory itself for as long
 * as the DataFolder lives. The log file is opened there only after a rival game has been ruled
 * out, so a refused start leaves the other's log alone.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace hg::app {

std::optional<DataFolder> DataFolder::take(const std::filesystem::path& path, std::string& failure) {
    std::error_code made;
    std::filesystem::create_directories(path, made);
    if (made) {
        failure = "cannot create the data folder " + path.string() + ": " + made.message();
        return std::nullopt;
    }
    const int lock = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        failure = "cannot open the data folder " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since later calls may overwrite errno.
        const int reason = errno;
        if (reason == EWOULDBLOCK) {
            ::close(lock);
            failure = "another game is using the data folder " + path.string();
            return std::nullopt;
        }
        // A file system without locks still plays; only the guard against a second game is gone.
        engine::log::warn("cannot lock the data folder {}: {}", path.string(), std::strerror(reason));
    }
    engine::log::to_file(path / "hollowgate.log");
    return DataFolder{path, lock};
}

DataFolder::DataFolder(DataFolder&& other) noexcept : path_(std::move(other.path_)), lock_(other.lock_) {
    // Marks the source as empty, so its destructor neither redirects the log nor closes the
    // descriptor, which would drop the lock.
    other.lock_ = -1;
}

DataFolder::~DataFolder() {
    if (lock_ < 0) return;
    engine::log::to_file({});
    ::close(lock_);
}

}  // namespace hg::app
