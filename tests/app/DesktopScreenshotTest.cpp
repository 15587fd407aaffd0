#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <stb_image.h>

#include "support/TempDir.h"

namespace hg::app {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

Picture load(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) return {};
    picture.rgb.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return picture;
}

std::size_t distinct_colours(const Picture& picture) {
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3)
        colours.insert(picture.rgb[i] << 16 | picture.rgb[i + 1] << 8 | picture.rgb[i + 2]);
    return colours.size();
}

double share_of_changed_pixels(const Picture& a, const Picture& b) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3)
        changed += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2];
    return static_cast<double>(changed) / static_cast<double>(a.rgb.size() / 3);
}

bool have_xvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// The real program in a virtual display with Mesa's software OpenGL, as CI has it. The display
// stack (D-Bus, the GL driver) keeps allocations until exit, so a sanitized build checks this
// run for memory errors but not for leaks; every other test still checks ours.
int screenshot(const std::filesystem::path& data_dir, const std::filesystem::path& file,
               const std::string& play, double seconds, const std::filesystem::path& log) {
    std::ostringstream command;
    command << "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "
               "'-screen 0 1280x720x24' '"
            << HG_HOLLOWGATE_BINARY << "' --data-dir '" << data_dir.string() << "' --mode riot --level 1 "
            << play << " --seconds " << seconds << " --screenshot '" << file.string() << "' >'"
            << log.string() << "' 2>&1";
    return std::system(command.str().c_str());
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in{file};
    return {std::istreambuf_iterator<char>{in}, {}};
}

// The mission screen of the first riot level, then the same level a few seconds into the
// autopilot's play.
TEST(DesktopScreenshots, TheWindowDrawsTheMissionScreenAndThenThePlay) {
    if (!have_xvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    hg::testing::TempDir dir;
    const auto early = dir / "mission.png", later = dir / "play.png";
    ASSERT_EQ(screenshot(dir.path(), early, "", 1.0, dir / "mission.log"), 0)
        << contents(dir / "mission.log");
    ASSERT_EQ(screenshot(dir.path(), later, "--autoplay", 5.0, dir / "play.log"), 0)
        << contents(dir / "play.log");

    for (const auto& file : {early, later}) {
        const Picture picture = load(file);
        EXPECT_EQ(picture.width, 1280) << file;
        EXPECT_EQ(picture.height, 720) << file;
        EXPECT_GT(distinct_colours(picture), 1000u) << file;
    }
    EXPECT_GT(share_of_changed_pixels(load(early), load(later)), 0.01);
}

}  // namespace
}  // namespace hg::app
