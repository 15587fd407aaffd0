#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/ClipSynth.h"
#include "support/TempDir.h"

namespace hg::app::desktop {
namespace {

constexpr int sample_rate = 48000;

// The real program in a virtual display on a fresh data folder, its sound going through SDL's
// disk driver into `recording`: raw mono 32-bit floats at the rate the game opens its device with.
// The picture at the end makes the run count simulated time, so the fight's blows land at the
// same moments of the game however fast the machine draws; the sound around them plays on.
int record(const std::filesystem::path& data_dir, const std::filesystem::path& recording, double seconds,
           const std::filesystem::path& log) {
    std::ostringstream command;
    command << "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='"
            << recording.string() << "' xvfb-run -a -s '-screen 0 1280x720x24' '" << HG_HOLLOWGATE_BINARY
            << "' --data-dir '" << data_dir.string()
            << "' --mode riot --level 1 --autoplay --seed 7 --seconds " << seconds << " --screenshot '"
            << (data_dir.parent_path() / "last.png").string() << "' >'" << log.string() << "' 2>&1";
    return std::system(command.str().c_str());
}

std::vector<float> samples_of(const std::filesystem::path& recording) {
    std::ifstream in{recording, std::ios::binary};
    const std::string bytes{std::istreambuf_iterator<char>{in}, {}};
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in{file};
    return {std::istreambuf_iterator<char>{in}, {}};
}

float loudest(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// How closely the recording from `at` on has the shape of `pattern`, 1 for the same shape at any
// loudness; other sounds mixed over it lower it.
float likeness(const std::vector<float>& recording, std::size_t at, const std::vector<float>& pattern) {
    double both = 0.0, heard = 0.0, wanted = 0.0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        both += double{recording[at + i]} * pattern[i];
        heard += double{recording[at + i]} * recording[at + i];
        wanted += double{pattern[i]} * pattern[i];
    }
    return heard > 0.0 ? static_cast<float>(both / std::sqrt(heard * wanted)) : 0.0f;
}

// The blows of the fight: places that rise louder than the music alone ever gets and that, over
// the first hundredth of a second of the rise, have the shape of the hit's thud.
int blows_heard(const std::vector<float>& recording, float music_peak) {
    std::vector<float> thud = synthesise(ClipKind::Thud, 0.3f, sample_rate);
    thud.resize(sample_rate / 100);
    const std::size_t search_back = sample_rate / 20;
    int blows = 0;
    std::size_t at = search_back;
    while (at + thud.size() < recording.size()) {
        if (std::abs(recording[at]) <= music_peak * 1.3f) {
            ++at;
            continue;
        }
        float best = 0.0f;
        for (std::size_t start = at - search_back; start <= at; ++start)
            best = std::max(best, likeness(recording, start, thud));
        blows += best > 0.9f;
        at += sample_rate / 4;
    }
    return blows;
}

// A fresh installation's first fight: the music plays from the start, and the blows of the fight
// are heard over it.
TEST(DesktopAudio, AFreshInstallationsFirstFightIsHeard) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    hg::testing::TempDir dir;
    // The inmate's first blows of the first riot level land at 10.4 and 11.1 s.
    ASSERT_EQ(record(dir / "data", dir / "sound.raw", 12.0, dir / "run.log"), 0) << contents(dir / "run.log");
    const std::vector<float> recording = samples_of(dir / "sound.raw");
    ASSERT_GT(recording.size(), std::size_t{sample_rate} * 2) << contents(dir / "run.log");

    const float music_peak = loudest(synthesise(ClipKind::Music, 8.0f, sample_rate));
    const std::vector<float> opening(recording.begin(), recording.begin() + sample_rate * 2);
    EXPECT_GT(loudest(opening), music_peak * 0.5f) << "the music from the start";
    EXPECT_GT(loudest(recording), music_peak * 1.5f) << "something louder than the music";
    EXPECT_GE(blows_heard(recording, music_peak), 2);
}

}  // namespace
}  // namespace hg::app::desktop
