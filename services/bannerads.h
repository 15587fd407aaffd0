#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/services/AdvertService.h"

namespace hg {

// The advert entry point of a scene, on the object named "adsmanager".
class bannerads : public engine::Component {
public:
    static constexpr const char* object_name = "adsmanager";

    // The scene's entry point; none (with a log line naming `who`) when the scene lacks it.
    static bannerads* find(engine::Engine& engine, const char* who);

    void Showinterstial();
    void InterstitialClosed(const std::string& advertiser);

private:
    engine::Routine WaitForAd();
};

// The wait-and-show routine of every rewarded request: asks each frame until a video is ready,
// then shows one with `done`. It has no time limit and ends with its owner.
engine::Routine wait_and_show_rewarded(engine::AdvertService::RewardedDone done);

// The line every rewarded completion writes first.
void log_rewarded_closed(bool completed, const std::string& advertiser);

}  // namespace hg
