#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

namespace hg::engine {

// The game's log. Lines go to standard error (warnings and up) and, once a data folder is
// known, to hollowgate.log inside it. Tests keep the recent lines to read them back.
namespace log {

spdlog::logger& get();
void to_file(const std::filesystem::path& file);
void set_stderr_level(spdlog::level::level_enum level);
// Keeps every line from now on in memory for `recent()`.
void capture();
std::vector<std::string> recent();
void clear_recent();

template <class... Args>
void info(spdlog::format_string_t<Args...> format, Args&&... args) {
    get().info(format, std::forward<Args>(args)...);
}
template <class... Args>
void warn(spdlog::format_string_t<Args...> format, Args&&... args) {
    get().warn(format, std::forward<Args>(args)...);
}
template <class... Args>
void error(spdlog::format_string_t<Args...> format, Args&&... args) {
    get().error(format, std::forward<Args>(args)...);
}

}  // namespace log
}  // namespace hg::engine
