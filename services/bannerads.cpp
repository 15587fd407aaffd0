/*
 * Requests interstitials and rewarded videos through coroutines that wait until the advert service
 * has one ready. A component starts such a routine with a callback, and the service receives that
 * callback when the advert is shown. The scene component here only logs the results; other
 * components can start the same routines with callbacks of their own.
 */
#include "services/bannerads.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

namespace {

engine::AdvertService* advert_service(const char* what) {
    engine::AdvertService* adverts = engine::Engine::current().adverts();
    if (!adverts) engine::log::warn("no advert service here; the {} is not shown", what);
    return adverts;
}

}  // namespace

bannerads* bannerads::find(engine::Engine& engine, const char* who) {
    engine::SceneObject* holder = engine.find(object_name);
    bannerads* ads = holder ? holder->get_component<bannerads>() : nullptr;
    // Covers both a missing object and an object without the component.
    if (!ads)
        engine::log::warn("{}: no \"{}\" with bannerads in the scene; its adverts are skipped", who,
                          object_name);
    return ads;
}

void bannerads::Showinterstial() {
    // The wait can last many frames and the callback comes later still, so it checks through a Ref
    // that the component still exists.
    engine::Ref<bannerads> self{this};
    start_routine(wait_and_show_interstitial([self](const std::string& advertiser) {
        if (self) self->InterstitialClosed(advertiser);
    }));
}

void bannerads::Showreward() {
    engine::Ref<bannerads> self{this};
    start_routine(wait_and_show_rewarded([self](bool completed, const std::string& advertiser) {
        if (self) self->CompleteMethod(completed, advertiser);
    }));
}

void bannerads::InterstitialClosed(const std::string& advertiser) {
    engine::log::info("Interstitial closed from: {} -> Resume Game ", advertiser);
}

void bannerads::CompleteMethod(bool completed, const std::string& advertiser) {
    // Pays no reward, unlike the method of the same name in WatchVideo.
    log_rewarded_closed(completed, advertiser);
}

// The callback is taken by value so that the coroutine keeps its own copy while suspended; a
// reference could dangle by the time an advert is ready.
engine::Routine wait_and_show_interstitial(engine::AdvertService::InterstitialClosed closed) {
    engine::AdvertService* adverts = advert_service("interstitial");
    if (!adverts) co_return;
    while (!adverts->interstitial_ready()) co_await engine::next_frame();
    adverts->show_interstitial(std::move(closed));
}

engine::Routine wait_and_show_rewarded(engine::AdvertService::RewardedDone done) {
    engine::AdvertService* adverts = advert_service("rewarded video");
    if (!adverts) co_return;
    while (!adverts->rewarded_ready()) co_await engine::next_frame();
    // Nothing suspends between the last readiness test and this call, so both happen in the same
    // frame.
    adverts->show_rewarded(std::move(done));
}

bool rewarded_video_ready(engine::Engine& engine) {
    engine::AdvertService* adverts = engine.adverts();
    return adverts && adverts->rewarded_ready();
}

void log_rewarded_closed(bool completed, const std::string& advertiser) {
    engine::log::info("Closed rewarded from: {} -> Completed {}", advertiser, completed ? "True" : "False");
}

}  // namespace hg
