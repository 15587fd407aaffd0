#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Engine;
}

namespace hg::app::desktop {

// Mixes every playing audio source of the game into one mono stream. The engine keeps time for
// the sources; the mixer follows them each frame: a new play starts a voice from the clip's
// start, a stopped or finished source falls silent, and each voice sounds at its source's
// audible volume (its own under the listener's).
class Mixer {
public:
    explicit Mixer(int sample_rate) : sample_rate_(sample_rate) {}

    void follow(engine::Engine& engine);
    // Adds the next samples of every voice into `out`, which the caller cleared.
    void mix(std::span<float> out);
    std::size_t voices() const { return voices_.size(); }

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        int plays = 0;
        const std::vector<float>* samples = nullptr;
        std::size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
    };

    const std::vector<float>& clip(const engine::AudioClip& clip);

    int sample_rate_;
    std::map<const engine::AudioSource*, Voice> voices_;
    std::map<std::pair<std::string, float>, std::unique_ptr<std::vector<float>>> clips_;
};

}  // namespace hg::app::desktop
