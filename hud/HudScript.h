#pragma once

#include <string>

#include "engine/Component.h"

namespace hg {

// Runs a gameplay level from its mission screen to its result panel.
class HudScript : public engine::Component {
public:
    int timeToComplete = 60;
    int collectedCash = 0;
    bool missionStarted = false;
    bool levelOver = false;

    void setMissionDetailText(const std::string& txt);
    void setLevelNoOnMissionScreen(const std::string& txt);
    void onCashPicked(int val);
    void onHealthPicked(int val);
    void onTimePicked(int val);
    void onPlayerHit(float health, float MaxHealth);
    void enableReviveScreen();
    void gameOver();
    void lvlComplete(bool isescapelevel);
    void setLevelOver() { levelOver = true; }
    bool getLevelOver() const { return levelOver; }
};

}  // namespace hg
