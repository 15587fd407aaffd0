/*
 * Fills a timer from 0 to 1 over maxSecToCompleteTimer seconds and carries it over pauses and
 * restarts. Waking and resuming load the stored fraction and add the time since the game closed,
 * while pausing and quitting store it. Frame time goes through play_for, which caps the sum and
 * derives timerValue.
 */
#include "menus/GenericTimer.h"

#include <algorithm>
#include <chrono>

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

void GenericTimer::FillTimer() {
    secondsPlayed = maxSecToCompleteTimer;
    timerValue = 1.0f;
    PreferenceManager::setGenericTimerValue(id, 1.0f);
}

// Every build counts as the phone one here: without this a restart would start from 0 and
// overwrite the stored progress at the next pause.
void GenericTimer::awake() {
    engine::log::info("Hook for android");
    resume();
}

void GenericTimer::start() { object().keep_across_scenes(); }

void GenericTimer::update() { play_for(engine().time().delta()); }

void GenericTimer::on_application_pause(bool paused) {
    if (paused) {
        store_progress();
        return;
    }
    engine::log::info("OnApplicationResume");
    resume();
}

void GenericTimer::on_application_quit() { store_progress(); }

void GenericTimer::resume() {
    const float progress = PreferenceManager::getGenericTimerValue(id);
    timerValuePreviousSession = progress;
    // The store holds a fraction: 0.5 of 600 s gives 300 s, and 120 s away makes 420 s, or 0.7.
    secondsPlayed = progress * maxSecToCompleteTimer;
    const engine::DateTime closed = PreferenceManager::getGameCloseTime();
    if (closed != engine::min_date())
        secondsPlayed +=
            static_cast<float>(std::chrono::duration<double>(engine().time().now() - closed).count());
    // Adds no time, but caps a long absence and refreshes timerValue.
    play_for(0.0f);
}

void GenericTimer::store_progress() { PreferenceManager::setGenericTimerValue(id, timerValue); }

void GenericTimer::play_for(float seconds) {
    secondsPlayed = std::min(secondsPlayed + seconds, maxSecToCompleteTimer);
    timerValue = secondsPlayed / maxSecToCompleteTimer;
}

}  // namespace hg
