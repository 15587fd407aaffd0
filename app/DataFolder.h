#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace hg::app {

// A run's hold on its data folder: the folder is made if missing and locked while the run
// lasts, so that a second game cannot mix its progress in; the log goes to hollowgate.log in
// it. The lock is the kernel's (flock on the folder itself), so it ends with the process
// however the process ends, and it needs no file of its own in a folder that may be read-only.
class DataFolder {
public:
    // None when the folder cannot be made or another game holds it; `failure` says why.
    static std::optional<DataFolder> take(const std::filesystem::path& path, std::string& failure);
    ~DataFolder();
    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&&) = delete;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::filesystem::path settings_file() const { return path_ / "settings.db"; }

private:
    DataFolder(std::filesystem::path path, int lock) : path_(std::move(path)), lock_(lock) {}

    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace hg::app
