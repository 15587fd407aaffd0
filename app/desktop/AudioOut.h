#pragma once

#include <vector>

#include <SDL.h>

#include "app/desktop/Mixer.h"

namespace hg::app::desktop {

// The sound device. Each frame it tops up SDL's queue with a few frames' worth of the mix, so
// the game's thread does all the mixing and sound lags the picture by no more than that.
class AudioOut {
public:
    AudioOut();
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    void play(engine::Engine& engine);

private:
    static constexpr int sample_rate = 48000;

    SDL_AudioDeviceID device_ = 0;
    Mixer mixer_{sample_rate};
    std::vector<float> buffer_;
};

}  // namespace hg::app::desktop
