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
    void Showreward();
    void InterstitialClosed(const std::string& advertiser);
    void CompleteMethod(bool completed, const std::string& advertiser);
};

// The wait-and-show routines of every advert request: they ask each frame until an advert of
// their kind is ready, then show one with the callback. They have no time limit and end with
// their owner; without an advert service they say so and end.
engine::Routine wait_and_show_interstitial(engine::AdvertService::InterstitialClosed closed);
engine::Routine wait_and_show_rewarded(engine::AdvertService::RewardedDone done);

// Whether a rewarded video could be shown at once.
bool rewarded_video_ready(engine::Engine& engine);

// The line every rewarded completion writes first.
void log_rewarded_closed(bool completed, const std::string& advertiser);

}  // namespace hg
