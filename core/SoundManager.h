#pragma once

#include "core/SharedState.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class AudioSource;
}

namespace hg {

// The game's named sound effects, one audio source each; lives for the whole process.
class SoundManager : public engine::Component {
public:
    enum class Sound {
        StabbingSound = 0,
        HitEffect = 1,
        TickTickSound = 2,
        BodayFallingSound = 3,
        NeckBreakingSound = 4,
        ButtonPressedSound = 5,
        RevivePlayerSound = 6,
        UnlockSurvivalSound = 7,
        DoorOpenSound = 8,
        FIREWORK = 9
    };

    static inline engine::Ref<SoundManager>& INSTANCE = shared_state.SoundManager_INSTANCE;

    engine::AudioSource* StabbingSound = nullptr;
    engine::AudioSource* HitEffect = nullptr;
    engine::AudioSource* TickTickSound = nullptr;
    engine::AudioSource* BodayFallingSound = nullptr;
    engine::AudioSource* NeckBreakingSound = nullptr;
    engine::AudioSource* ButtonPressedSound = nullptr;
    engine::AudioSource* RevivePlayerSound = nullptr;
    engine::AudioSource* UnlockSurvivalSound = nullptr;
    engine::AudioSource* DoorOpenSound = nullptr;
    engine::AudioSource* FireWork = nullptr;

    // None when no sound manager is loaded; callers then skip their sound.
    static SoundManager* GetInstance();

    void start() override;
    void Play(Sound sound);
    void StopSound(Sound sound);
    void StopAllSounds();

private:
    engine::AudioSource* source_of(Sound sound) const;
};

}  // namespace hg
