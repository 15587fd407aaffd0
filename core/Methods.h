#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SharedState.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class AudioSource;
class Text;
class Text3D;
}  // namespace hg::engine

namespace hg {

struct LevelData;

// The static operations every scene uses for sound, pausing, random numbers and lookups.
class Methods {
public:
    static inline bool& isPausedVar = shared_state.methods.isPausedVar;
    static inline float& GAME_TIMESCALE = shared_state.methods.GAME_TIMESCALE;
    static inline bool& isSoundEnabled = shared_state.methods.isSoundEnabled;
    static inline bool& isMusicEnabled = shared_state.methods.isMusicEnabled;
    static inline engine::Ref<engine::SceneObject>& playerObj = shared_state.methods.playerObj;

    static void playSound(engine::AudioSource* source);
    static void stopSound(engine::AudioSource* source);
    static void playMusic(engine::AudioSource* source);
    static void stopMusic(engine::AudioSource* source);
    // Plays the clip of the object's audio source on a pooled one-shot source at the object's
    // position, so repeated calls overlap instead of cutting each other off.
    static void playPoolSound(engine::SceneObject* object);

    static bool pauseGame();
    static bool resumeGame();
    static bool isPaused();
    // A started wait on the component that ends once the game runs again; none when the game
    // runs or the component's object is inactive. Loops do `if (auto w = sync(*this)) co_await *w;`.
    static std::optional<engine::RoutineHandle> sync(engine::Component& component);

    static int getRandomNumber(int n);
    static int getRandomNumber(int min, int max);

    static void Shuffle(std::vector<int>& list);
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(std::span<T>(list));
    }
    template <class T, std::size_t N>
    static void Shuffle(T (&array)[N]) {
        Shuffle(std::span<T>(array));
    }
    template <class T>
    static void Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i-- > 1;) std::swap(items[i], items[random_index_up_to(i)]);
    }

    static int calculateSum(std::span<const int> values);

    static void UpdateText(engine::Text* label, std::string_view text);
    static void UpdateText(engine::Text3D* label, std::string_view text);

    static engine::SceneObject* getPlayer();

    // Defined with the level records.
    static std::optional<LevelData> loadAndGetLevelData(int epi, int lvl);

private:
    // Uniform in 0..i, from the engine's generator so a seeded run repeats.
    static std::size_t random_index_up_to(std::size_t i);
    static engine::Routine wait_until_resumed();
};

}  // namespace hg
