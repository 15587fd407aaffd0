#include "core/AudioManager.h"

#include "core/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/ui/Slider.h"

namespace hg {

void AudioManager::start() {
    if (musicSlider) musicSlider->set_value(PreferenceManager::music_volume());
    if (soundSlider) soundSlider->set_value(PreferenceManager::sound_volume());
}

void AudioManager::MusicControl() {
    if (!musicSlider) return;
    float volume = musicSlider->value();
    if (bgSong) bgSong->volume = volume;
    PreferenceManager::set_music_volume(volume);
}

void AudioManager::SoundControl() {
    if (!soundSlider) return;
    float volume = soundSlider->value();
    engine::AudioListener::volume = volume;
    PreferenceManager::set_sound_volume(volume);
}

}  // namespace hg
