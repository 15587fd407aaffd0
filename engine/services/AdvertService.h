#pragma once

#include <functional>
#include <string>

namespace hg::engine {

// The platform's adverts: full-screen interstitials, rewarded videos and a top banner. Its
// callbacks arrive on the engine's main loop, one per advert shown.
class AdvertService {
public:
    // `completed`: the video was watched to its end; `advertiser`: the network that served it.
    using RewardedDone = std::function<void(bool completed, const std::string& advertiser)>;
    using InterstitialClosed = std::function<void(const std::string& advertiser)>;

    virtual ~AdvertService() = default;

    // `loaded` runs once the service's configuration is there: at once when it already is.
    virtual void when_configured(std::function<void()> loaded) = 0;
    virtual bool interstitial_ready() const = 0;
    // Asked for while none is ready, the advert closes at once unseen.
    virtual void show_interstitial(InterstitialClosed closed) = 0;
    virtual bool rewarded_ready() const = 0;
    // Asked for while none is ready, the video closes at once unwatched.
    virtual void show_rewarded(RewardedDone done) = 0;
    virtual bool banner_available() const = 0;
    // At the top of the screen, as wide as the screen, its height chosen by the service.
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
};

}  // namespace hg::engine
