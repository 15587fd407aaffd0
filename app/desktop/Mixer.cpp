#include "app/desktop/Mixer.h"

#include <algorithm>

#include "app/desktop/ClipSynth.h"
#include "engine/Engine.h"

namespace hg::app::desktop {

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
    for (float& mixed : out) mixed = std::clamp(mixed, -1.0f, 1.0f);
}

}  // namespace hg::app::desktop
