/*
 * Writes far more than the log may keep and checks that the files on disk stay within their limit,
 * then logs one huge value and checks how it is shortened. The first test reads real files in a
 * temporary directory, the second the lines that log::recent returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Log.h"
#include "support/TempDir.h"

namespace hg::engine {
namespace {

// Sets files afresh and counts only names with the log's prefix, so other files in the directory
// do not matter.
std::uintmax_t bytes_of_log_files(const std::filesystem::path& dir, int& files) {
    std::uintmax_t bytes = 0;
    files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("hollowgate")) {
            bytes += entry.file_size();
            ++files;
        }
    return bytes;
}

std::string last_line(const std::filesystem::path& file) {
    std::ifstream in{file};
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
}

TEST(Log, TheFileStartsOverAtItsSizeKeepingAFewMegabytesInAll) {
    hg::testing::TempDir dir;
    log::to_file(dir / "hollowgate.log");
    const std::string filler(1000, 'x');
    // Five times what may be kept in all. Each line is longer than the filler, so the files are
    // sure to start over several times.
    const std::size_t lines = 5 * (log::older_files + 1) * log::file_bytes / filler.size();
    for (std::size_t i = 0; i < lines; ++i) log::info("line {} {}", i, filler);
    log::info("the last line");
    // Buffered lines must reach the disk before sizes and last lines are read.
    log::get().flush();
    log::to_file({});
    int files = 0;
    const std::uintmax_t bytes = bytes_of_log_files(dir.path(), files);
    EXPECT_LE(bytes, (log::older_files + 1) * log::file_bytes);
    EXPECT_EQ(files, static_cast<int>(log::older_files + 1));
    EXPECT_NE(last_line(dir / "hollowgate.log").find("the last line"), std::string::npos);
    EXPECT_NE(last_line(dir / "hollowgate.1.log").find(filler), std::string::npos);
}

TEST(Log, ALongValueIsCutWithANoteOfWhatWasLeftOut) {
    log::capture();
    log::clear_recent();
    const std::string unreadable(4 * 1024 * 1024, 'z');
    log::warn("Stored date \"{}\" is unreadable", unreadable);
    const auto lines = log::recent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(lines[0].size(), log::longest_message + 40);
    EXPECT_TRUE(lines[0].starts_with("Stored date \"zzz"));
    // The message's full length: 4194304 bytes of value and 28 of surrounding text. The note must
    // count what was cut from the whole message, not from the value alone.
    const std::size_t whole = unreadable.size() + std::string{"Stored date \"\" is unreadable"}.size();
    EXPECT_NE(lines[0].find(std::to_string(whole - log::longest_message) + " more bytes"), std::string::npos)
        << lines[0].substr(log::longest_message - 10);
}

}  // namespace
}  // namespace hg::engine
