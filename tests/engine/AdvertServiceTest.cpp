/*
 * Tests that platform services are absent until installed and that a fake advert service closes
 * its adverts on the right clock. The fixture hands the fake to the engine and keeps a plain
 * pointer to it, so tests can set its behaviour directly and also ask through engine.adverts();
 * results come back through callbacks while the engine runs frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <memory>

#include "engine/Engine.h"
#include "tests/support/FakeAdvertService.h"

namespace hg::engine {
namespace {

using testing::FakeAdvertService;

TEST(PlatformServices, NoneIsThereUntilTheHostInstallsIt) {
    Engine engine;
    EXPECT_EQ(engine.adverts(), nullptr);
    EXPECT_EQ(engine.games(), nullptr);
    EXPECT_EQ(engine.notifications(), nullptr);
    EXPECT_EQ(engine.urls(), nullptr);
    EXPECT_EQ(engine.purchases(), nullptr);
}

class AdvertServiceTest : public ::testing::Test {
protected:
    AdvertServiceTest() {
        auto installed = std::make_unique<FakeAdvertService>(engine);
        // Taken before the move below, which leaves installed empty; the pointer stays good as
        // long as the engine keeps the service.
        fake_ = installed.get();
        engine.set_adverts(std::move(installed));
    }
    FakeAdvertService& fake() { return *fake_; }

    Engine engine;
    FakeAdvertService* fake_ = nullptr;
    std::optional<bool> completed;
    std::string advertiser;
};

TEST_F(AdvertServiceTest, ARewardedVideoClosesAfterItsTimeAndTellsHowItEnded) {
    struct Case {
        bool completes;
        bool game_time;
    };
    for (auto [completes, game_time] : {Case{true, false}, {false, false}, {true, true}}) {
        completed.reset();
        fake().rewarded_completes = completes;
        fake().close_after_seconds = 1.0;
        fake().close_in_game_time = game_time;
        // The real-time cases run with the game stopped, so a close there proves that scaled time
        // is not being used.
        engine.time().set_time_scale(game_time ? 1.0f : 0.0f);
        fake().show_rewarded([this](bool done, const std::string& name) {
            completed = done;
            advertiser = name;
        });
        engine.run_for(0.9);
        EXPECT_FALSE(completed.has_value()) << completes << game_time;
        // The 0.9 s above is short of the 1.0 s set for closing; these 0.2 s bring the total to
        // 1.1 s.
        engine.run_for(0.2);
        ASSERT_TRUE(completed.has_value()) << completes << game_time;
        EXPECT_EQ(*completed, completes);
        EXPECT_EQ(advertiser, "FakeNetwork");
    }
    EXPECT_EQ(fake().rewarded_shown, 3);
}

TEST_F(AdvertServiceTest, AGameTimeAdvertWaitsWhileTheGameIsPaused) {
    fake().close_in_game_time = true;
    fake().close_after_seconds = 0.5;
    engine.time().set_time_scale(0.0f);
    bool closed = false;
    fake().show_interstitial([&closed](const std::string&) { closed = true; });
    engine.run_for(2.0);
    EXPECT_FALSE(closed);
    engine.time().set_time_scale(1.0f);
    // The 2 s spent paused count for nothing, so the whole 0.5 s must pass from here; 0.6 s covers
    // it.
    engine.run_for(0.6);
    EXPECT_TRUE(closed);
    EXPECT_EQ(fake().interstitials_shown, 1);
}

TEST_F(AdvertServiceTest, AVideoAskedForWhileNoneIsReadyClosesUnwatched) {
    fake().rewarded_is_ready = false;
    EXPECT_FALSE(engine.adverts()->rewarded_ready());
    fake().show_rewarded([this](bool done, const std::string&) { completed = done; });
    // Two frames are enough, since no video plays before the callback reports false.
    engine.run_frames(2);
    ASSERT_TRUE(completed.has_value());
    EXPECT_FALSE(*completed);
}

TEST_F(AdvertServiceTest, TheBannerIsAvailableOnlyWhileShown) {
    EXPECT_FALSE(engine.adverts()->banner_available());
    engine.adverts()->show_banner();
    EXPECT_TRUE(engine.adverts()->banner_available());
    engine.adverts()->hide_banner();
    EXPECT_FALSE(engine.adverts()->banner_available());
    EXPECT_EQ(fake().banner_shows, 1);
    EXPECT_EQ(fake().banner_hides, 1);
}

}  // namespace
}  // namespace hg::engine
