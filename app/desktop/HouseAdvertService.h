#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/services/AdvertService.h"

namespace hg::engine {
class Engine;
}

namespace hg::app::desktop {

struct HouseAdvertSettings {
    // False: the service has no advert to show, and says so whenever it is asked.
    bool has_adverts = true;
    double interstitial_closable_after = 3.0;
    double video_seconds = 10.0;
};

// Adverts of our own for the game's other modes and levels, drawn as full-screen cards above
// every canvas: an interstitial the player closes once its close button appears, a rewarded
// video that plays for its length with a countdown and pays only when watched to the end, and
// a banner strip at the top. They run on the engine's clock, so a headless run plays them in
// simulated time. One advert shows at a time, across scene switches.
class HouseAdvertService : public engine::AdvertService {
public:
    static constexpr const char* advertiser = "Hollow Gate";

    HouseAdvertService(engine::Engine& engine, HouseAdvertSettings settings);

    void when_configured(std::function<void()> loaded) override;
    bool interstitial_ready() const override;
    void show_interstitial(InterstitialClosed closed) override;
    bool rewarded_ready() const override;
    void show_rewarded(RewardedDone done) override;
    bool banner_available() const override;
    void show_banner() override;
    void hide_banner() override;

    // Whether an interstitial or a video is on screen.
    bool showing() const;
    // The back key while an advert is on screen is the advert's, as on a phone: it closes an
    // interstitial once it can be closed and ends a video unpaid. False when none is up.
    bool take_back_key();

private:
    struct Card {
        std::string title, line;
        glm::vec4 color;
    };

    const Card& next_card();

    engine::Engine& engine_;
    HouseAdvertSettings settings_;
    std::vector<Card> cards_;
    std::size_t next_card_ = 0;
    engine::Ref<engine::SceneObject> shown_;
    engine::Ref<engine::SceneObject> banner_;
};

}  // namespace hg::app::desktop
