/*
 * Runs the desktop's own adverts inside an engine and checks when one may be shown, closed and
 * paid for. One advert is up at a time, and its end is reported through the callback given when it
 * was asked for. In most of these tests time moves only as the engine is run, so the waits are
 * game time and cost little real time. The last test starts the whole program instead and reads
 * its log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <fstream>
#include <sstream>

#include "app/desktop/HouseAdvertService.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/RunHollowgate.h"
#include "support/TempDir.h"

namespace hg {
namespace {

using app::desktop::HouseAdvertService;
using app::desktop::HouseAdvertSettings;

class HouseAdvertTest : public ::testing::Test {
protected:
    std::string title() const {
        auto* label = engine.find("AdvertTitle");
        return label ? label->get_component<engine::Text>()->text : "";
    }
    bool up(const char* name) const { return engine.find(name) != nullptr; }

    engine::Engine engine;
    // Declared after the engine it works on, so it is destroyed first. The times are fixed here so
    // that the tests can wait just past them, as with 3.05 s for the 3 s before an interstitial
    // can be closed.
    HouseAdvertService adverts{engine,
                               HouseAdvertSettings{.interstitial_closable_after = 3.0, .video_seconds = 4.0}};
};

TEST_F(HouseAdvertTest, OneAdvertAtATimeEachForAnotherPartOfTheGame) {
    // Empty until the callback comes, which keeps "not closed yet" apart from "closed by an
    // advertiser with an empty name".
    std::optional<std::string> closed;
    adverts.show_interstitial([&](const std::string& advertiser) { closed = advertiser; });
    engine.run_frames(1);
    const std::string first = title();
    EXPECT_FALSE(adverts.interstitial_ready());
    EXPECT_FALSE(adverts.rewarded_ready());
    EXPECT_FALSE(up("AdvertCloseButton")) << "not closable yet";
    engine.run_for(3.05);
    ASSERT_TRUE(up("AdvertCloseButton"));
    engine.find("AdvertCloseButton")->get_component<engine::Button>()->click();
    EXPECT_EQ(closed, "Hollow Gate");
    EXPECT_TRUE(adverts.interstitial_ready());
    // A frame passes between the two cards, so that the title read next belongs to the new one.
    engine.run_frames(1);
    adverts.show_interstitial({});
    engine.run_frames(1);
    EXPECT_NE(title(), first) << "the next card shows another mode";
}

TEST_F(HouseAdvertTest, TheBackKeyIsTheAdvertsWhileOneIsUp) {
    EXPECT_FALSE(adverts.take_back_key()) << "none up: the game takes it";
    adverts.show_interstitial({});
    engine.run_frames(1);
    // The return value says whether the advert took the key, not whether it closed. During the
    // first 3 s the key is swallowed with no effect, so the game behind the advert does not act on
    // it.
    EXPECT_TRUE(adverts.take_back_key());
    EXPECT_TRUE(adverts.showing()) << "not closable yet";
    engine.run_for(3.05);
    EXPECT_TRUE(adverts.take_back_key());
    EXPECT_FALSE(adverts.showing());
    std::optional<bool> completed;
    adverts.show_rewarded([&](bool watched, const std::string&) { completed = watched; });
    // One second into a video of 4 s. Unlike the interstitial, it can be ended by the back key at
    // once, but then counts as not watched.
    engine.run_for(1.0);
    EXPECT_TRUE(adverts.take_back_key());
    // An empty optional does not equal false, so this also proves that the callback was called.
    EXPECT_EQ(completed, false) << "a video ended early pays nothing";
}

TEST_F(HouseAdvertTest, TheBannerStripComesAndGoes) {
    EXPECT_FALSE(adverts.banner_available());
    adverts.show_banner();
    EXPECT_TRUE(up("BannerStrip"));
    EXPECT_TRUE(adverts.banner_available());
    adverts.hide_banner();
    EXPECT_FALSE(adverts.banner_available());
    // The service's own answer changes at once, while the strip's object is looked up only after a
    // frame has run.
    engine.run_frames(1);
    EXPECT_FALSE(up("BannerStrip"));
}

TEST(HouseAdvertsWithNone, NothingIsReadyAndWhatIsAskedForClosesAtOnceUnseen) {
    engine::Engine engine;
    HouseAdvertService adverts{engine, HouseAdvertSettings{.has_adverts = false}};
    EXPECT_FALSE(adverts.interstitial_ready());
    EXPECT_FALSE(adverts.rewarded_ready());
    bool closed = false;
    std::optional<bool> completed;
    // Both callbacks have to come without a frame being run, so a caller that waits for an advert
    // to close goes on even when there is none.
    adverts.show_interstitial([&](const std::string&) { closed = true; });
    adverts.show_rewarded([&](bool watched, const std::string&) { completed = watched; });
    adverts.show_banner();
    EXPECT_TRUE(closed);
    EXPECT_EQ(completed, false);
    EXPECT_FALSE(adverts.banner_available());
    engine.run_frames(1);
    EXPECT_FALSE(engine.find("AdvertBackdrop"));
}

TEST(HouseAdvertsWithNone, TheCommandLineSwitchLeavesTheGameWithNothingToShow) {
    for (bool none : {false, true}) {
        // A new directory for each run, so the second run's log cannot contain lines from the
        // first.
        testing::TempDir dir;
        std::vector<std::string> arguments{"--headless", "--data-dir", dir.path().string(), "--seconds", "1"};
        if (none) arguments.push_back("--no-adverts");
        ASSERT_EQ(testing::run_hollowgate(arguments).exit_code, 0);
        std::ifstream log{dir / "hollowgate.log"};
        std::stringstream lines;
        lines << log.rdbuf();
        // Checked in both directions: the line must be there with the switch and absent without
        // it.
        EXPECT_EQ(lines.str().find("adverts: none to show (--no-adverts)") != std::string::npos, none);
    }
}

}  // namespace
}  // namespace hg
