/*
 * Plays and stops named effects by mapping each enum value to an audio source pointer held by the
 * component. Callers fetch the shared instance, then name a sound; Play and StopSound both resolve
 * it through source_of. A null source is tolerated in both: playing logs a warning, stopping does
 * nothing.
 */
#include "core/SoundManager.h"

#include <array>
#include <string>

#include "core/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

namespace {

// Indexed by the enum's numeric value, so the order here must follow Sound.
constexpr std::array<const char*, 10> sound_names{"StabbingSound",     "HitEffect",
                                                  "TickTickSound",     "BodayFallingSound",
                                                  "NeckBreakingSound", "ButtonPressedSound",
                                                  "RevivePlayerSound", "UnlockSurvivalSound",
                                                  "DoorOpenSound",     "FIREWORK"};

// A value past the table still gets a printable label: 10 becomes "sound 10".
std::string name_of(SoundManager::Sound sound) {
    const auto index = static_cast<std::size_t>(sound);
    return index < sound_names.size() ? sound_names[index] : "sound " + std::to_string(index);
}

}  // namespace

SoundManager* SoundManager::GetInstance() {
    // Searches only while the reference is empty, so later calls reuse the object found first.
    if (!INSTANCE) INSTANCE = engine::Engine::current().find_object_of_type<SoundManager>();
    return INSTANCE.get();
}

// Keeps the owning object alive when another scene loads.
void SoundManager::start() { object().keep_across_scenes(); }

void SoundManager::Play(Sound sound) {
    // The settings' sound switch silences these effects too, not only those played through Methods.
    if (!PreferenceManager::getSoundStatus()) return;
    engine::AudioSource* source = source_of(sound);
    if (!source) {
        engine::log::warn("SoundManager on {}: no source for {}, not played", object().name(),
                          name_of(sound));
        return;
    }
    // A firework display runs long; a second call must not cut it short.
    if (sound == Sound::FIREWORK && source->is_playing()) return;
    source->play();
}

void SoundManager::StopSound(Sound sound) {
    // The sound setting is not consulted here, so an effect already running can be stopped after
    // sounds are switched off.
    if (engine::AudioSource* source = source_of(sound)) source->stop();
}

void SoundManager::StopAllSounds() {
    // Just these three are stopped; the other effects, fireworks among them, play on.
    for (Sound sound : {Sound::StabbingSound, Sound::HitEffect, Sound::TickTickSound}) StopSound(sound);
}

engine::AudioSource* SoundManager::source_of(Sound sound) const {
    switch (sound) {
        case Sound::StabbingSound:
            return StabbingSound;
        case Sound::HitEffect:
            return HitEffect;
        case Sound::TickTickSound:
            return TickTickSound;
        case Sound::BodayFallingSound:
            return BodayFallingSound;
        case Sound::NeckBreakingSound:
            return NeckBreakingSound;
        case Sound::ButtonPressedSound:
            return ButtonPressedSound;
        case Sound::RevivePlayerSound:
            return RevivePlayerSound;
        case Sound::UnlockSurvivalSound:
            return UnlockSurvivalSound;
        case Sound::DoorOpenSound:
            return DoorOpenSound;
        case Sound::FIREWORK:
            return FireWork;
    }
    // Reached only by a value outside the enum; callers treat it like an unassigned source.
    return nullptr;
}

}  // namespace hg
