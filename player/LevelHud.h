#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

// The gameplay HUD as the objects of a level below it see it: the spawner hands it the
// mission, pick-ups credit it, the inmate's health reports hits and death, the partner and the
// kill counter end the level. `HudScript` is the one implementation; it sits on the object
// tagged "Hud".
class LevelHud : public engine::Component {
public:
    int collectedCash = 0;
    int timeToComplete = 60;
    engine::Ref<engine::Text> txtCash;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::SceneObject> SneakRunTimeButton;

    virtual void setMissionDetailText(const std::string& txt) = 0;
    virtual void setLevelNoOnMissionScreen(const std::string& txt) = 0;
    virtual void onCashPicked(int val) = 0;
    virtual void onHealthPicked(int val) = 0;
    virtual void onTimePicked(int val) = 0;
    virtual void onPlayerHit(float health, float MaxHealth) = 0;
    virtual void enableReviveScreen() = 0;
    virtual void gameOver() = 0;
    virtual void lvlComplete(bool isescapelevel) = 0;
    virtual bool getLevelOver() const = 0;
};

}  // namespace hg
