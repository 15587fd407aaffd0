/*
 * Turns a clip's name into a kind of sound and a kind into samples, computed from sines, noise and
 * decay curves. clip_kind takes the first word list that matches; synthesise then asks sample()
 * for one value per step of time and fades both ends. The noise starts from the same state on each
 * call, so equal arguments give equal sounds.
 */
#include "app/desktop/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace hg::app::desktop {

namespace {

constexpr float two_pi = 2.0f * std::numbers::pi_v<float>;
// A clip the game says is longer than this is a loop of this much sound.
constexpr float longest_clip = 16.0f;

// The state wraps at 32 bits, as unsigned arithmetic does. Its top 24 bits, which a float holds
// exactly, are scaled to -1 up to just under 1: a shifted value of 2^23 gives 0.
struct Noise {
    std::uint32_t state = 0x9e3779b9u;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

std::string lowercase(std::string_view text) {
    std::string lower{text};
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

float default_length(ClipKind kind) {
    switch (kind) {
        case ClipKind::Click:
            return 0.06f;
        case ClipKind::Tick:
            return 0.08f;
        case ClipKind::Thud:
            return 0.35f;
        case ClipKind::Whoosh:
            return 0.4f;
        case ClipKind::Step:
            return 0.09f;
        case ClipKind::Voice:
            return 0.3f;
        case ClipKind::Music:
            return 8.0f;
        case ClipKind::Chime:
            return 0.6f;
    }
    // Reached only by a value outside the enum.
    return 0.5f;
}

// `t` is in seconds from the start. Only the voice and the whoosh stretch to `length`; the others
// run at their own pace and are simply cut off. Each noisy kind advances the generator, so samples
// must be asked for once each and in order.
float sample(ClipKind kind, float t, float length, Noise& noise) {
    switch (kind) {
        case ClipKind::Click:
            return std::sin(two_pi * 1800.0f * t) * std::exp(-t * 90.0f) * 0.6f;
        case ClipKind::Tick:
            return (std::sin(two_pi * 2600.0f * t) * 0.5f + noise.next() * 0.2f) * std::exp(-t * 70.0f);
        case ClipKind::Thud: {
            // The pitch term drops from 145 at the start towards 55.
            const float pitch = 55.0f + 90.0f * std::exp(-t * 18.0f);
            return (std::sin(two_pi * pitch * t) * 0.6f + noise.next() * 0.2f * std::exp(-t * 40.0f)) *
                   std::exp(-t * 9.0f);
        }
        case ClipKind::Step:
            return noise.next() * std::exp(-t * 60.0f) * 0.18f +
                   std::sin(two_pi * 90.0f * t) * std::exp(-t * 50.0f) * 0.12f;
        case ClipKind::Voice: {
            // A buzz of a falling pitch through its first harmonics, as a throat gives it.
            const float share = t / length;
            const float pitch = 170.0f - 60.0f * share;
            float buzz = 0.0f;
            for (int harmonic = 1; harmonic <= 6; ++harmonic)
                buzz += std::sin(two_pi * pitch * static_cast<float>(harmonic) * t) /
                        static_cast<float>(harmonic);
            // Loudness rises over the first 20 ms, then falls evenly to zero. Halfway through a
            // 0.3 s voice the pitch is 140 and the swell 0.5.
            const float swell = std::min(1.0f, t / 0.02f) * (1.0f - share);
            return buzz * swell * 0.22f;
        }
        case ClipKind::Whoosh: {
            const float share = t / length;
            // Half a sine wave over the whole length: silent at both ends and loudest in the
            // middle.
            return noise.next() * std::sin(std::numbers::pi_v<float> * share) * 0.35f;
        }
        case ClipKind::Music: {
            // Eighth notes at 120 beats a minute over a minor pentatonic, a bass note every bar.
            static constexpr std::array<float, 8> notes{220.0f, 261.6f, 293.7f, 329.6f,
                                                        392.0f, 329.6f, 293.7f, 261.6f};
            // At t = 2.6 this is eighth 10, 0.1 s into its note: the lead plays entry 2, 293.7,
            // and the bass is in its second bar, at 98. The pattern repeats every 4 seconds, so
            // the default 8 and the longest 16 both hold whole rounds.
            const int eighth = static_cast<int>(t / 0.25f);
            const float in_note = t - static_cast<float>(eighth) * 0.25f;
            const float lead = std::sin(two_pi * notes[static_cast<std::size_t>(eighth) % notes.size()] * t) *
                               std::exp(-in_note * 6.0f) * 0.18f;
            const float bass_pitch = (eighth / 8) % 2 == 0 ? 110.0f : 98.0f;
            const float bass = std::sin(two_pi * bass_pitch * t) * 0.16f;
            return lead + bass;
        }
        case ClipKind::Chime:
            return (std::sin(two_pi * 880.0f * t) + 0.5f * std::sin(two_pi * 1320.0f * t)) *
                   std::exp(-t * 6.0f) * 0.3f;
    }
    return 0.0f;
}

}  // namespace

// Order decides when several words match: "ButtonDoor" is a click because buttons are tried before
// doors. Words match anywhere in the name, so "stick" counts as a tick. Case does not matter.
ClipKind clip_kind(std::string_view clip_name) {
    const std::string name = lowercase(clip_name);
    auto has = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(
            words, [&](std::string_view word) { return name.find(word) != std::string::npos; });
    };
    if (has({"music", "bgm", "loop", "theme"})) return ClipKind::Music;
    if (has({"tick", "clock", "timer"})) return ClipKind::Tick;
    if (has({"footstep", "step"})) return ClipKind::Step;
    if (has({"voice", "attack", "death", "grunt"})) return ClipKind::Voice;
    if (has({"click", "button", "press", "tap"})) return ClipKind::Click;
    if (has({"whoosh", "swing", "swoosh", "kick", "throw"})) return ClipKind::Whoosh;
    if (has({"hit", "punch", "fall", "thud", "stab", "neck", "bang", "explo", "door", "shot", "fire"}))
        return ClipKind::Thud;
    return ClipKind::Chime;
}

std::vector<float> synthesise(ClipKind kind, float seconds, int sample_rate) {
    // The cap applies to given lengths too: 30 seconds asked for gives 16.
    const float length = std::min(seconds > 0.0f ? seconds : default_length(kind), longest_clip);
    const auto count = static_cast<std::size_t>(length * static_cast<float>(sample_rate));
    std::vector<float> samples(count);
    Noise noise;
    // At 48000 samples a second the fade is 192 samples, so sample 96 is at half strength. The
    // first sample is exactly zero and the last is 1/192 of its value.
    const float fade = 0.004f * static_cast<float>(sample_rate);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sample_rate);
        // Short fades at both ends keep the start and the end free of clicks.
        const float edge =
            std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(count - i) / fade});
        // The loudest formula, the thud, reaches at most 0.8, so the clamp guards the promised
        // range against louder ones added later.
        samples[i] = std::clamp(sample(kind, t, length, noise) * edge, -1.0f, 1.0f);
    }
    return samples;
}

}  // namespace hg::app::desktop
