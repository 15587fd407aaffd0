/*
 * Schedules a local notice for the moment the energy meter fills while the game is in the
 * background, and withdraws it when the game returns. A pause asks the meter for the time left and
 * passes it to AppExit; a resume runs AppResume. Both share pending_, the id of the one notice
 * that may be outstanding.
 */
#include "menus/FuelPushServiceHandler.h"

#include <cmath>

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "menus/EnergyManagerNew.h"

namespace hg {

namespace {

constexpr const char* notice_title = "Hollow Gate";
constexpr const char* notice_body = "Your energy is full. The guards are waiting.";

}  // namespace

void FuelPushServiceHandler::start() {
    object().keep_across_scenes();
    if (!engine().find_with_tag(object_tag))
        engine::log::warn("FuelPushServiceHandler: no object tagged \"{}\"", object_tag);
}

void FuelPushServiceHandler::on_application_pause(bool paused) {
    if (!paused) {
        engine::log::info("OnApplicationResume");
        AppResume();
        return;
    }
    if (PreferenceManager::getNotificationStatus()) AppExit(time_to_full_energy_ms());
}

// The time really left to a full meter, so the notice comes when the energy is there.
std::int64_t FuelPushServiceHandler::time_to_full_energy_ms() {
    const float seconds = EnergyManagerNew::Instance().SecsToMaxEnergy();
    // Whole seconds only: 90.7 s becomes 90000 ms.
    return static_cast<std::int64_t>(std::trunc(seconds)) * 1000;
}

void FuelPushServiceHandler::AppExit(std::int64_t timeToNotify) {
    // Withdraws the notice of an earlier pause first; overwriting pending_ would lose its id, and
    // it could no longer be cancelled.
    AppResume();
    if (timeToNotify <= 0) return;
    engine::NotificationService* notices = engine().notifications();
    if (!notices) {
        engine::log::info("no notification service here; the energy-full notice in {} s is not scheduled",
                          timeToNotify / 1000);
        return;
    }
    pending_ = notices->schedule(notice_title, notice_body, timeToNotify);
    if (!pending_) engine::log::warn("the energy-full notice could not be scheduled");
}

void FuelPushServiceHandler::AppResume() {
    if (!pending_) return;
    if (auto* notices = engine().notifications()) notices->cancel(*pending_);
    pending_.reset();
}

}  // namespace hg
