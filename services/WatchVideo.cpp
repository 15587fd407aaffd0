#include "services/WatchVideo.h"

#include "core/PreferenceManager.h"
#include "engine/ui/Text.h"
#include "services/bannerads.h"

namespace hg {

void WatchVideo::onClick() { Showreward(); }

void WatchVideo::Showreward() {
    engine::Ref<WatchVideo> self{this};
    start_routine(wait_and_show_rewarded([self](bool completed, const std::string& advertiser) {
        if (self) self->CompleteMethod(completed, advertiser);
    }));
}

void WatchVideo::CompleteMethod(bool completed, const std::string& advertiser) {
    log_rewarded_closed(completed, advertiser);
    if (completed) AddCoin();
}

// On the coins the player is shown, so a fresh installation's five grow to seven.
void WatchVideo::AddCoin() {
    PreferenceManager::incrementPlayerCoins(coins_per_video);
    reloadCoins();
}

void WatchVideo::reloadCoins() {
    if (auto* label = coinCurrency.get()) label->text = std::to_string(PreferenceManager::getPlayerCoins());
}

}  // namespace hg
