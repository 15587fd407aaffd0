#include "menus/EnergyManagerNew.h"

#include <algorithm>
#include <cmath>

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

namespace {
constexpr float fresh_installation_energy = 10.0f;
}

// Whatever the store holds, the meter reads within its bounds; a stored value that is no number
// reads as full, as a missing one does.
float EnergyManagerNew::CurrentEnergy() {
    const float stored = PreferenceManager::current_energy();
    currentEnergy = std::isnan(stored) ? totalEnergy : std::max(0.0f, std::min(stored, totalEnergy));
    return currentEnergy;
}

void EnergyManagerNew::set_CurrentEnergy(float energy) {
    currentEnergy = energy;
    PreferenceManager::set_current_energy(energy);
}

engine::DateTime EnergyManagerNew::TimeAtAppClose() {
    timeAtAppClose = PreferenceManager::time_app_close();
    return timeAtAppClose;
}

void EnergyManagerNew::set_TimeAtAppClose(engine::DateTime close) {
    timeAtAppClose = close;
    PreferenceManager::set_time_app_close(close);
}

bool EnergyManagerNew::HasEnoughEnergy(float v) { return v <= CurrentEnergy(); }

void EnergyManagerNew::DeductEnergy(float v) {
    const float energy = CurrentEnergy();
    if (v <= energy) set_CurrentEnergy(energy - v);
}

void EnergyManagerNew::RefillEnergy() { set_CurrentEnergy(totalEnergy); }

void EnergyManagerNew::AddEnergy(float v) { add_capped(v); }

bool EnergyManagerNew::IsEnergyFull() { return CurrentEnergy() == totalEnergy; }

float EnergyManagerNew::EnergyPercentage() const { return currentEnergy / totalEnergy; }

float EnergyManagerNew::SecsToMaxEnergy() {
    return (totalEnergy - CurrentEnergy()) * (secondsToFillEnergy / totalEnergy);
}

std::chrono::seconds EnergyManagerNew::TimeSpanToMaxEnergy() {
    return std::chrono::seconds{static_cast<std::chrono::seconds::rep>(SecsToMaxEnergy())};
}

void EnergyManagerNew::start() {
    engine::log::info("EMN >> Start");
    if (PreferenceManager::first_time_energy_set() == 0) {
        set_CurrentEnergy(fresh_installation_energy);
        PreferenceManager::set_first_time_energy_set(1);
    } else {
        add_time_away();
    }
    time = static_cast<float>(engine().time().time());
}

// Whole steps of a little over a second each: the refill follows game time, so a paused
// level (time scale 0) refills nothing. Each step also marks the close time, so a process
// killed without a pause or quit does not pay its own play time again at the next start.
void EnergyManagerNew::update() {
    const auto now = static_cast<float>(engine().time().time());
    if (currentEnergy < totalEnergy && now - time > 1.0f) {
        time = now;
        add_capped(refill_rate());
        set_TimeAtAppClose(engine().time().now());
    }
}

void EnergyManagerNew::on_application_pause(bool paused) {
    engine::log::info("EMN >> OnApplicationPause {}", paused ? "True" : "False");
    if (paused)
        set_TimeAtAppClose(engine().time().now());
    else
        add_time_away();
}

void EnergyManagerNew::on_application_quit() {
    engine::log::info("EMN >> OnApplicationQuit");
    set_TimeAtAppClose(engine().time().now());
}

void EnergyManagerNew::add_capped(float energy) {
    set_CurrentEnergy(std::min(CurrentEnergy() + energy, totalEnergy));
}

// A clock set back since the close gives no time away rather than a debt of energy.
void EnergyManagerNew::add_time_away() {
    const double away =
        std::max(0.0, std::chrono::duration<double>(engine().time().now() - TimeAtAppClose()).count());
    add_capped(static_cast<float>(away) * refill_rate());
}

}  // namespace hg
