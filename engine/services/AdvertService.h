#pragma once

#include <functional>
#include <string>

namespace hg::engine {

class Engine;

// The platform's adverts: full-screen interstitials, rewarded videos and a top banner. Its
// callbacks arrive on the engine's main loop, one per advert shown.
class AdvertService {
public:
    // `completed`: the video was watched to its end; `advertiser`: the network that served it.
    using RewardedDone = std::function<void(bool completed, const std::string& advertiser)>;
    using InterstitialClosed = std::function<void(const std::string& advertiser)>;

    virtual ~AdvertService() = default;

    virtual bool interstitial_ready() const = 0;
    virtual void show_interstitial(InterstitialClosed closed) = 0;
    virtual bool rewarded_ready() const = 0;
    virtual void show_rewarded(RewardedDone done) = 0;
    virtual bool banner_available() const = 0;
    // At the top of the screen, as wide as the screen, its height chosen by the service.
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
};

// The service of tests and headless runs: the test says whether adverts are ready, whether a
// video is watched to its end and how long an advert stays up (real time by default, since a
// video plays over a paused game), and reads back what was asked for.
class FakeAdvertService : public AdvertService {
public:
    explicit FakeAdvertService(Engine& engine) : engine_(engine) {}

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

    Engine& engine_;
};

}  // namespace hg::engine
