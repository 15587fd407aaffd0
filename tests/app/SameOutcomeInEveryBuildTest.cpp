#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/TempDir.h"

// Only a build other than the default one has a program to compare with.
#ifdef HG_DEFAULT_BUILD_HOLLOWGATE

namespace hg::app {
namespace {

struct Play {
    const char* mode;
    int level;
    int seed;
};

void PrintTo(const Play& play, std::ostream* out) {
    *out << play.mode << " " << play.level << " " << play.seed;
}

// The outcome line of one headless run of the program. Stored progress changes how a level
// plays (the first riot levels keep the inmate alive), so every run starts from a fresh data folder.
std::string outcome_of(const std::string& program, const Play& play) {
    hg::testing::TempDir data;
    const std::string command = "'" + program + "' --headless --data-dir '" + data.path().string() +
                                "' --mode " + play.mode + " --level " + std::to_string(play.level) +
                                " --autoplay --seed " + std::to_string(play.seed) + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> out{popen(command.c_str(), "r"), pclose};
    if (!out) return "cannot run " + program;
    std::string printed;
    char chunk[4096];
    while (std::fgets(chunk, sizeof chunk, out.get())) printed += chunk;
    const auto start = printed.find("outcome ");
    if (start == std::string::npos) return "no outcome line from " + program;
    return printed.substr(start, printed.find('\n', start) - start);
}

// A run's outcome depends only on its seed and inputs, so the sanitized build ends every play
// of the table exactly as the default build does. CI builds and tests the default preset first.
class SameOutcomeInEveryBuild : public ::testing::TestWithParam<Play> {};

TEST_P(SameOutcomeInEveryBuild, AsInTheDefaultBuild) {
    ASSERT_TRUE(std::filesystem::exists(HG_DEFAULT_BUILD_HOLLOWGATE))
        << HG_DEFAULT_BUILD_HOLLOWGATE << " is missing: build the default preset first";
    const std::string here = outcome_of(HG_HOLLOWGATE_BINARY, GetParam());
    ASSERT_TRUE(here.starts_with("outcome ")) << here;
    EXPECT_EQ(here, outcome_of(HG_DEFAULT_BUILD_HOLLOWGATE, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, SameOutcomeInEveryBuild,
                         ::testing::Values(Play{"riot", 1, 7}, Play{"riot", 4, 1234}, Play{"riot", 7, 42},
                                           Play{"riot", 10, 7}, Play{"survival", 1, 42},
                                           Play{"escape", 1, 7}));

}  // namespace
}  // namespace hg::app

#endif
