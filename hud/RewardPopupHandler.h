#pragma once

#include <functional>
#include <string>

#include "core/LeaderBoardNewsBo.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Text3D;
}

namespace hg {

// The pop-up that tells the player about a reward from the online leaderboard's news. It
// slides with the panel mover on its own object.
class RewardPopupHandler : public engine::Component {
public:
    static constexpr int message_line_length = 50;
    static constexpr double category_rank_points = 3.0;

    engine::Ref<engine::SceneObject> CashGoldGun, CashGold, Cash, RP;
    engine::Ref<engine::Text3D> Title, Message;
    std::function<void()> popUpClosed;

    void SetUp(const LeaderBoardNewsBo& news, std::function<void()> onClose);
    void OnOKPressed();

    // "N0": whole number with thousands separators, "12,500".
    static std::string amount_text(double amount);

private:
    engine::SceneObject* reward_group(const LeaderBoardNewsBo& news) const;
};

}  // namespace hg
