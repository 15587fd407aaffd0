#include "core/AudioManager.h"

#include "core/PreferenceManager.h"
#include "engine/Engine.h"

namespace hg {

namespace {

constexpr float full_volume = 1.0f;

}  // namespace

// The handlers run once here whatever the sliders held before, so the stored volumes are heard
// as soon as the menu opens.
void AudioManager::start() {
    if (auto* slider = musicSlider.get())
        slider->set_value_without_notify(stored_volume(PreferenceManager::K_MusicVolume));
    if (auto* slider = soundSlider.get())
        slider->set_value_without_notify(stored_volume(PreferenceManager::K_SoundVolume));
    MusicControl();
    SoundControl();
    // A disabled source stays silent even when the music component plays it at its start.
    if (auto* song = bgSong.get()) song->set_enabled(PreferenceManager::getMusicStatus());
}

void AudioManager::MusicControl() {
    auto* slider = musicSlider.get();
    if (!slider) return;
    const float volume = slider->value();
    if (auto* song = bgSong.get()) song->volume = volume;
    PreferenceManager::set_music_volume(volume);
}

void AudioManager::SoundControl() {
    auto* slider = soundSlider.get();
    if (!slider) return;
    const float volume = slider->value();
    engine::AudioListener::volume = volume;
    PreferenceManager::set_sound_volume(volume);
}

void AudioManager::apply_music_switch(bool on) {
    auto* song = bgSong.get();
    if (!song) return;
    song->set_enabled(on);
    if (on && !song->is_playing()) song->play();
}

// A new installation starts at full volume rather than silent.
float AudioManager::stored_volume(std::string_view key) const {
    return engine().settings().get_float(key, full_volume);
}

}  // namespace hg
