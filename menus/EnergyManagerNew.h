#pragma once

#include <chrono>

#include "engine/DateTime.h"
#include "services/SingeltonBase.h"

namespace hg {

// The persistent energy meter that pays for level starts. It refills over real time: while
// the game runs, and for the time the application was paused or closed.
class EnergyManagerNew : public SingeltonBase<EnergyManagerNew> {
public:
    float totalEnergy = 10.0f;
    float secondsToFillEnergy = 6000.0f;
    float energyPerLevel = 1.0f;
    float currentEnergy = 10.0f;
    float time = 0.0f;
    engine::DateTime timeAtAppClose{};

    float CurrentEnergy();
    void set_CurrentEnergy(float energy);
    engine::DateTime TimeAtAppClose();
    void set_TimeAtAppClose(engine::DateTime close);

    bool HasEnoughEnergy(float v);
    void DeductEnergy(float v);
    void RefillEnergy();
    void AddEnergy(float v);
    bool IsEnergyFull();
    float EnergyPercentage() const;
    float SecsToMaxEnergy();
    std::chrono::seconds TimeSpanToMaxEnergy();

    void start() override;
    void update() override;
    void on_application_pause(bool paused) override;
    void on_application_quit() override;

private:
    float refill_rate() const { return totalEnergy / secondsToFillEnergy; }
    void add_capped(float energy);
    void add_time_away();
};

}  // namespace hg
