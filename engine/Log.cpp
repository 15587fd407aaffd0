/*
 * Sends each message through one shared logger to a changing set of sinks. The console is there
 * from the start; to_file and capture attach a file and a memory buffer, and detach the old sink
 * before they replace it. Messages pass through write, which bounds their length.
 */
#include "engine/Log.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace hg::engine::log {

namespace {

constexpr std::size_t recent_lines = 512;

struct Sinks {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> recent;
    std::shared_ptr<spdlog::sinks::sink> file;
    std::shared_ptr<spdlog::logger> logger;

    Sinks() {
        // Limits the console alone; the logger itself lets debug lines through to the other sinks.
        // The logger's pattern reaches only the sinks it has now, so those attached later set
        // their own.
        console->set_level(spdlog::level::warn);
        logger = std::make_shared<spdlog::logger>("hollowgate", console);
        logger->set_level(spdlog::level::debug);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->flush_on(spdlog::level::warn);
    }
};

Sinks& sinks() {
    static Sinks instance;
    return instance;
}

}  // namespace

spdlog::logger& get() { return *sinks().logger; }

void to_file(const std::filesystem::path& file) {
    auto& logger_sinks = sinks().logger->sinks();
    // Detach before the reset: the old sink is found by its pointer.
    std::erase(logger_sinks, sinks().file);
    sinks().file.reset();
    if (file.empty()) return;
    try {
        sinks().file =
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), file_bytes, older_files);
        sinks().file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        logger_sinks.push_back(sinks().file);
    } catch (const spdlog::spdlog_ex& failure) {
        // The failed sink was never attached, so this warning goes to the remaining ones.
        warn("cannot write the log file {}: {}", file.string(), failure.what());
    }
}

void set_stderr_level(spdlog::level::level_enum level) { sinks().console->set_level(level); }

void capture() {
    if (sinks().recent) return;
    sinks().recent = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(recent_lines);
    sinks().recent->set_pattern("%v");
    sinks().logger->sinks().push_back(sinks().recent);
}

std::vector<std::string> recent() {
    if (!sinks().recent) return {};
    std::vector<std::string> lines = sinks().recent->last_formatted();
    for (auto& line : lines)
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return lines;
}

void clear_recent() {
    if (!sinks().recent) return;
    auto& logger_sinks = sinks().logger->sinks();
    std::erase(logger_sinks, sinks().recent);
    // capture() does nothing while a buffer is set, so it must be dropped first.
    sinks().recent.reset();
    capture();
}

void write(spdlog::level::level_enum level, std::string message) {
    if (message.size() > longest_message) {
        // If a two-byte character fills bytes 1999 and 2000, end steps back to 1999 and the whole
        // character is cut; a 2001-byte message then reports 2 more bytes.
        std::size_t end = longest_message;
        // Never end inside a character.
        while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
        const std::size_t cut = message.size() - end;
        message.resize(end);
        message += fmt::format(" [... {} more bytes]", cut);
    }
    get().log(level, "{}", message);
}

}  // namespace hg::engine::log
