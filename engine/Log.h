#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace hg::engine {

// The game's log. Lines go to standard error (warnings and up) and, once a data folder is
// known, to hollowgate.log inside it. Tests keep the recent lines to read them back.
namespace log {

// A longer message is cut to this many bytes, with a note of how many more there were.
constexpr std::size_t longest_message = 2000;
// The log file starts over at this size, keeping this many older files beside it
// (hollowgate.1.log is the newer): a few megabytes in all, however long the game is played.
constexpr std::size_t file_bytes = 1024 * 1024;
constexpr std::size_t older_files = 2;

spdlog::logger& get();
// From now on the log goes to this file, instead of any earlier one; an empty path stops it.
void to_file(const std::filesystem::path& file);
void set_stderr_level(spdlog::level::level_enum level);
// Keeps every line from now on in memory for `recent()`.
void capture();
std::vector<std::string> recent();
void clear_recent();

void write(spdlog::level::level_enum level, std::string message);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(spdlog::level::info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(spdlog::level::warn, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(spdlog::level::err, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace log
}  // namespace hg::engine
