/*
 * Showing an advert counts the request and hands its callback to close_later, which puts a
 * ShownAdvert on an object of its own in the engine. That component's routine waits out the set
 * time, runs the callback and destroys the object, so results arrive from the main loop and not
 * inside the show call.
 */
#include "tests/support/FakeAdvertService.h"

#include <utility>

#include "engine/Engine.h"

namespace hg::testing {

namespace {

// An advert on screen: it closes after its time, even across scene switches, and goes away.
class ShownAdvert : public engine::Component {
public:
    std::function<void()> close;
    double seconds = 0.0;
    bool game_time = false;

    void start() override { start_routine(stay_then_close()); }

private:
    engine::Routine stay_then_close() {
        if (game_time)
            co_await engine::wait_seconds(seconds);
        else
            co_await engine::wait_real_seconds(seconds);
        if (close) close();
        engine().destroy(object());
    }
};

}  // namespace

void FakeAdvertService::finish_configuration() {
    configured_ = true;
    // The flag is set and the list moved out before the loop, so a callback that calls
    // when_configured again runs at once and does not grow the list being walked.
    auto waiting = std::move(waiting_for_configuration_);
    for (auto& loaded : waiting) loaded();
}

void FakeAdvertService::when_configured(std::function<void()> loaded) {
    if (configured_)
        loaded();
    else
        waiting_for_configuration_.push_back(std::move(loaded));
}

void FakeAdvertService::show_interstitial(InterstitialClosed closed) {
    ++interstitials_shown;
    // The name is copied now, so a later change of advertiser does not alter what this advert
    // reports.
    close_later([closed = std::move(closed), name = advertiser] {
        if (closed) closed(name);
    });
}

void FakeAdvertService::show_rewarded(RewardedDone done) {
    ++rewarded_shown;
    // The outcome is fixed when the video is shown; changing the flags while it is up has no
    // effect on it.
    const bool completed = rewarded_is_ready && rewarded_completes;
    close_later([done = std::move(done), completed, name = advertiser] {
        if (done) done(completed, name);
    });
}

void FakeAdvertService::show_banner() {
    ++banner_shows;
    banner_showing = true;
}

void FakeAdvertService::hide_banner() {
    ++banner_hides;
    banner_showing = false;
}

void FakeAdvertService::close_later(std::function<void()> close) {
    auto& holder = engine_.create_object("(advert)");
    holder.keep_across_scenes();
    auto& shown = holder.add_component<ShownAdvert>();
    shown.close = std::move(close);
    shown.seconds = close_after_seconds;
    shown.game_time = close_in_game_time;
}

}  // namespace hg::testing
