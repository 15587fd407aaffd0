#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

class HudScript;

// A drop lying in the level: the player's pick-up volume credits it to the HUD once.
class Bonus : public engine::Component {
public:
    enum class BonusType { TIME = 0, HEALTH = 1, CASH = 2, BASEBAT = 3, KEY = 4, NONE = 5 };

    BonusType bonusType = BonusType::NONE;
    int value = 0;
    engine::Ref<HudScript> hud;
    bool isBonusAwarded = false;

    void awake() override;
    void start() override;
    void giveBonus();

private:
    void credit(HudScript& credited) const;
};

}  // namespace hg
