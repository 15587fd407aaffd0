#pragma once

#include <string>
#include <utility>

#include "engine/Component.h"

namespace hg {

// A progress timer that fills over `maxSecToCompleteTimer` seconds of play and keeps its
// progress in the store under its `id`.
class GenericTimer : public engine::Component {
public:
    float timerValue = 0.0f;
    float timerValuePreviousSession = 0.0f;
    float maxSecToCompleteTimer = 600.0f;
    float maxTimerValue = 100.0f;
    std::string id = "null";
    float secondsPlayed = 0.0f;

    const std::string& ID() const { return id; }
    void set_ID(std::string name) { id = std::move(name); }
    float TimerValue() const { return timerValue * maxTimerValue; }
    float TimerValueMax() const { return maxTimerValue; }
    float TimerPercentage() const { return timerValue; }
    float RemainingSeconds() const { return (1.0f - timerValue) * maxSecToCompleteTimer; }
    void FillTimer();

    void awake() override;
    void start() override;
    void update() override;
    void on_application_pause(bool paused) override;
    void on_application_quit() override;

private:
    void resume();
    void store_progress();
    void play_for(float seconds);
};

}  // namespace hg
