#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

// A button that pays coins for a rewarded video watched to its end.
class WatchVideo : public engine::Component {
public:
    static constexpr int coins_per_video = 2;

    engine::Ref<engine::Text> coinCurrency;

    void onClick();
    void Showreward();
    void CompleteMethod(bool completed, const std::string& advertiser);
    void AddCoin();
    void reloadCoins();
};

}  // namespace hg
