/*
 * Derives playback from a start time alone: play() stamps the real-time clock, and the queries
 * compare the time since then with the clip's length. Nothing clears playing_ when a one-shot clip
 * runs out, so is_playing() is the test to use, not the flag.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg::engine {

float AudioListener::volume = AudioListener::default_volume;

void AudioSource::on_enable() {
    if (play_on_awake) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::play() {
    if (!is_active_and_enabled()) {
        log::warn("audio source on {} is inactive and cannot play \"{}\"", object().name(), clip.name);
        return;
    }
    playing_ = true;
    started_at_ = engine().time().real_time();
    ++plays_;
}

void AudioSource::stop() { playing_ = false; }

bool AudioSource::is_playing() const {
    // A clip without length counts as silent even when looped, which also spares playback_time()
    // an fmod by zero.
    if (!playing_ || clip.length <= 0.0f) return false;
    return loop || engine().time().real_time() - started_at_ < clip.length;
}

float AudioSource::playback_time() const {
    if (!is_playing()) return 0.0f;
    double elapsed = engine().time().real_time() - started_at_;
    return static_cast<float>(std::fmod(elapsed, clip.length));
}

float AudioSource::audible_volume() const {
    return std::clamp(volume, 0.0f, 1.0f) * std::clamp(AudioListener::volume, 0.0f, 1.0f);
}

}  // namespace hg::engine
