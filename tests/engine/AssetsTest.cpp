/*
 * Checks how assets load from a folder and how a record's values are held to their limits. The
 * fixture pairs a temporary folder with an Assets over it; a test puts something at the path
 * file_of gives, calls load_json and looks at both the result and the list of problems. A missing
 * asset gives no result and no problem, while one that can't be read gives a problem under
 * "(file)". The last test needs no folder: it parses its text directly and lets AssetReader fill a
 * Counted.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "support/TempDir.h"

namespace hg::engine {
namespace {

// A record with one number and one list, each with a limit.
struct Counted {
    int count = 1;
    std::vector<int> entries;

    void read_fields(AssetReader& reader) {
        // Both ends of the range are allowed: 0 and 9 pass, while -1 and 10 are reported.
        reader.read("count", count, Range<int>{0, 9});
        reader.read("entries", entries, 3);
    }
};

class AssetsTest : public ::testing::Test {
protected:
    std::filesystem::path file(const std::string& path) const { return assets.file_of(path); }
    void write(const std::string& path, const std::string& text) const {
        // An ofstream doesn't create folders, so the parent has to exist before the file is
        // opened.
        std::filesystem::create_directories(file(path).parent_path());
        std::ofstream{file(path)} << text;
    }
    // The one problem reading the asset found, as "<field>: <what>".
    std::string only_problem(const std::string& path) const {
        AssetProblems problems;
        EXPECT_FALSE(assets.load_json(path, problems)) << path;
        // Any other number of problems becomes a text that matches no expected one, so the
        // caller's check fails and shows the count.
        if (problems.found.size() != 1) return "found " + std::to_string(problems.found.size()) + " problems";
        return problems.found[0].field + ": " + problems.found[0].what;
    }

    hg::testing::TempDir dir;
    // Built from dir's path, so it must stay declared after dir.
    Assets assets{dir.path()};
};

TEST_F(AssetsTest, OnlyARegularFileOfLimitedSizeIsReadAndEveryFailureIsAProblemOfTheFile) {
    using Make = std::function<void(const std::filesystem::path&)>;
    struct Case {
        const char* path;
        Make make;
        const char* problem;
    };
    const Case cases[] = {
        {"Folder", [](const auto& at) { std::filesystem::create_directories(at); },
         "(file): not a regular file"},
        // Reading would wait for a writer for ever; the reader must refuse it unopened.
        {"Fifo", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         "(file): not a regular file"},
        {"Dangling",
         [](const auto& at) { std::filesystem::create_symlink(at.parent_path() / "nowhere", at); },
         "(file): a link to a missing file"},
        {"Huge",
         [](const auto& at) {
             // The text alone fills the limit, and the 12 bytes of JSON around it push the file
             // over.
             std::ofstream{at} << "{\"text\": \"" << std::string(Assets::max_file_size, 'x') << "\"}";
         },
         "(file): larger than 1048576 bytes, the limit of an asset"},
        {"TooLargeForADouble", [](const auto& at) { std::ofstream{at} << R"({"levelTime": 1e400})"; },
         "(file): not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        {"Truncated", [](const auto& at) { std::ofstream{at} << R"({"levelTime": )"; },
         "(file): not valid JSON: [json.exception.parse_error.101]"},
        {"../Outside", [](const auto&) {}, "(file): outside the assets folder"},
    };
    for (const auto& [path, make, problem] : cases) {
        // Creates the parent only, so that make can put a folder, a fifo or a link at the path
        // itself.
        std::filesystem::create_directories(file(path).parent_path());
        make(file(path));
        // Compares the beginning only, because the parser's message goes on after its error code.
        EXPECT_TRUE(only_problem(path).starts_with(problem)) << path << ": " << only_problem(path);
    }
}

TEST_F(AssetsTest, AMissingAssetIsNoneWithoutAProblemAndAFileAtTheSizeLimitIsRead) {
    AssetProblems problems;
    EXPECT_FALSE(assets.load_json("Missing", problems));
    EXPECT_TRUE(problems.found.empty());

    const std::string frame = "{\"text\": \"\"}";
    // The frame takes 12 bytes, so 1048576 - 12 = 1048564 letters bring the file to the limit
    // exactly.
    write("AtTheLimit", "{\"text\": \"" + std::string(Assets::max_file_size - frame.size(), 'x') + "\"}");
    ASSERT_EQ(std::filesystem::file_size(file("AtTheLimit")), Assets::max_file_size);
    auto json = assets.load_json("AtTheLimit", problems);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["text"].get<std::string>().size(), Assets::max_file_size - frame.size());
    EXPECT_TRUE(problems.found.empty());
}

TEST(AssetReaderLimits, ANumberOrAListBeyondItsLimitIsAnError) {
    struct Case {
        const char* text;
        const char* problem;  // none when the record reads cleanly
    };
    for (auto [text, problem] : {
             // The first entry names Case because the list's element type is deduced from it; the
             // others can then be bare braces.
             Case{R"({"count": 0, "entries": [1, 2, 3]})", nullptr},
             {R"({"count": 9, "entries": []})", nullptr},
             {R"({"count": -1})", "count: must be 0 or more"},
             {R"({"count": 10})", "count: must be 9 or less"},
             {R"({"count": 2147483647})", "count: must be 9 or less"},
             {R"({"count": "9"})", "count: expected a whole number"},
             {R"({"entries": [1, 2, 3, 4]})", "entries: at most 3 entries, not 4"},
         }) {
        AssetProblems problems;
        auto record = AssetReader::read_asset<Counted>(nlohmann::json::parse(text), problems);
        const std::vector<std::string> lines = problems.lines("f");
        if (!problem) {
            EXPECT_TRUE(record && lines.empty()) << text;
            continue;
        }
        // One bad field is enough to lose the whole record; no partly filled one comes back.
        EXPECT_FALSE(record) << text;
        EXPECT_EQ(lines, std::vector<std::string>{std::string{"f: "} + problem}) << text;
    }
}

}  // namespace
}  // namespace hg::engine
