#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdvertService.h"

namespace hg::engine {
class Engine;
}

namespace hg::testing {

// The advert service of tests: the test says whether adverts are ready, whether a video is
// watched to its end and how long an advert stays up (real time by default, since a video plays
// over a paused game), and reads back what was asked for.
class FakeAdvertService : public engine::AdvertService {
public:
    explicit FakeAdvertService(engine::Engine& engine) : engine_(engine) {}

    bool interstitial_is_ready = true;
    bool rewarded_is_ready = true;
    bool banner_is_available = true;
    bool rewarded_completes = true;
    double close_after_seconds = 0.0;
    bool close_in_game_time = false;
    std::string advertiser = "FakeNetwork";

    int interstitials_shown = 0;
    int rewarded_shown = 0;
    int banner_shows = 0;
    int banner_hides = 0;
    bool banner_showing = false;

    // Runs what waits for the configuration, and what asks for it later.
    void finish_configuration();

    void when_configured(std::function<void()> loaded) override;
    bool interstitial_ready() const override { return interstitial_is_ready; }
    void show_interstitial(InterstitialClosed closed) override;
    bool rewarded_ready() const override { return rewarded_is_ready; }
    void show_rewarded(RewardedDone done) override;
    bool banner_available() const override { return banner_is_available && banner_showing; }
    void show_banner() override;
    void hide_banner() override;

private:
    // Calls `close` once the advert has been up for its time, on the main loop.
    void close_later(std::function<void()> close);

    engine::Engine& engine_;
    bool configured_ = false;
    std::vector<std::function<void()>> waiting_for_configuration_;
};

}  // namespace hg::testing
