/*
 * Opens a mono float device without a callback, so SDL plays what is queued, and each play() fills
 * the queue back up to 2400 samples, 50 ms at 48000 a second.
 */
#include "app/desktop/AudioOut.h"

#include <algorithm>

#include "engine/Log.h"

namespace hg::app::desktop {

namespace {

// About three frames at 60 per second.
constexpr Uint32 queued_samples = 2400;

}  // namespace

AudioOut::AudioOut() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log::warn("no sound: {}", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        engine::log::warn("no sound device: {}", SDL_GetError());
        return;
    }
    // SDL opens devices paused, so nothing would sound without this.
    SDL_PauseAudioDevice(device_, 0);
}

AudioOut::~AudioOut() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::play(engine::Engine& engine) {
    // The mixer keeps following the game even with no device.
    mixer_.follow(engine);
    if (device_ == 0) return;
    const Uint32 queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued >= queued_samples) return;
    // Only the shortfall is mixed: with 1600 samples still queued, 800 are added.
    buffer_.assign(queued_samples - queued, 0.0f);
    mixer_.mix(buffer_);
    if (SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float))) != 0)
        engine::log::warn("sound queue failed: {}", SDL_GetError());
}

}  // namespace hg::app::desktop
