#include "services/bannerads.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

bannerads* bannerads::find(engine::Engine& engine, const char* who) {
    engine::SceneObject* holder = engine.find(object_name);
    bannerads* ads = holder ? holder->get_component<bannerads>() : nullptr;
    if (!ads)
        engine::log::warn("{}: no \"{}\" with bannerads in the scene; its adverts are skipped", who,
                          object_name);
    return ads;
}

void bannerads::Showinterstial() { start_routine(WaitForAd()); }

void bannerads::InterstitialClosed(const std::string& advertiser) {
    engine::log::info("Interstitial closed from: {} -> Resume Game ", advertiser);
}

engine::Routine bannerads::WaitForAd() {
    auto& adverts = engine().adverts();
    while (!adverts.interstitial_ready()) co_await engine::next_frame();
    engine::Ref<bannerads> self{this};
    adverts.show_interstitial([self](const std::string& advertiser) {
        if (self) self->InterstitialClosed(advertiser);
    });
}

engine::Routine wait_and_show_rewarded(engine::AdvertService::RewardedDone done) {
    auto& adverts = engine::Engine::current().adverts();
    while (!adverts.rewarded_ready()) co_await engine::next_frame();
    adverts.show_rewarded(std::move(done));
}

void log_rewarded_closed(bool completed, const std::string& advertiser) {
    engine::log::info("Closed rewarded from: {} -> Completed {}", advertiser, completed ? "True" : "False");
}

}  // namespace hg
