#pragma once

#include "core/BonusType.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

class LevelHud;

// A drop lying in the level: the player's pick-up volume credits it to the HUD once.
class Bonus : public engine::Component {
public:
    using BonusType = hg::BonusType;

    BonusType bonusType = BonusType::NONE;
    int value = 0;
    engine::Ref<LevelHud> hud;
    bool isBonusAwarded = false;

    void awake() override;
    void start() override;
    void giveBonus();

private:
    void credit(LevelHud& credited) const;
};

}  // namespace hg
