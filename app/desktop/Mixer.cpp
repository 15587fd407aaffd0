#include "app/desktop/Mixer.h"

#include <cmath>

#include "app/desktop/ClipSynth.h"
#include "engine/Engine.h"

namespace hg::app::desktop {

namespace {

// Below the knee the mix passes as it is; above it, sounds that pile up on one blow are bent
// smoothly under full scale rather than cut flat, which is heard as a crackle.
constexpr float knee = 0.8f;

float limited(float mixed) {
    const float size = std::abs(mixed);
    if (size <= knee) return mixed;
    return std::copysign(knee + (1.0f - knee) * std::tanh((size - knee) / (1.0f - knee)), mixed);
}

}  // namespace

const std::vector<float>& Mixer::clip(const engine::AudioClip& clip) {
    auto& made = clips_[{clip.name, clip.length}];
    if (!made)
        made =
            std::make_unique<std::vector<float>>(synthesise(clip_kind(clip.name), clip.length, sample_rate_));
    return *made;
}

void Mixer::follow(engine::Engine& engine) {
    std::map<const engine::AudioSource*, Voice> kept;
    for (engine::AudioSource* source : engine.find_objects_of_type<engine::AudioSource>()) {
        if (!source->is_playing()) continue;
        auto found = voices_.find(source);
        Voice voice = found != voices_.end() ? found->second : Voice{};
        if (!voice.source || voice.plays != source->plays()) {
            voice = Voice{.source = source, .plays = source->plays(), .samples = &clip(source->clip)};
        }
        voice.volume = source->audible_volume();
        voice.loop = source->loop;
        kept.emplace(source, voice);
    }
    voices_ = std::move(kept);
}

void Mixer::mix(std::span<float> out) {
    for (auto& [source, voice] : voices_) {
        const std::vector<float>& samples = *voice.samples;
        if (samples.empty()) continue;
        for (float& mixed : out) {
            if (voice.position >= samples.size()) {
                if (!voice.loop) break;
                voice.position = 0;
            }
            mixed += samples[voice.position++] * voice.volume;
        }
    }
    for (float& mixed : out) mixed = limited(mixed);
}

}  // namespace hg::app::desktop
