/*
 * Works on static state that the scenes share: the pause flag, the time scale, the sound switches
 * and the player reference. Pausing changes the flag, GAME_TIMESCALE and the engine's time scale
 * together, and routines that call sync wait until GAME_TIMESCALE is back at 1. One-shot sounds go
 * through the object pool, where a voice copies the clip, plays it and recycles itself.
 */
#include "core/Methods.h"

#include <numeric>

#include "core/Constants.h"
#include "core/ObjectPool.h"
#include "core/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"

namespace hg {

namespace {

// A pooled source that plays one clip and goes back to the pool when the clip has ended.
class PooledVoice : public engine::Component {
public:
    void play(const engine::AudioSource& sound) {
        auto* source = object().get_component<engine::AudioSource>();
        source->clip = sound.clip;
        source->volume = sound.volume;
        // The voice is recycled after one clip length, so it must not loop even if the source it
        // copies does.
        source->loop = false;
        source->play();
        start_routine(recycle_after(sound.clip.length));
    }

private:
    // Sounds run in real time, so a paused game still lets a voice finish.
    engine::Routine recycle_after(double seconds) {
        co_await engine::wait_real_seconds(seconds);
        ObjectPool::Recycle(object());
    }
};

// The pool keys its lists by template address. The static local keeps one address for the whole
// run; a template built on each call would never find the voices recycled earlier.
const engine::Template& pooled_voice_template() {
    static const engine::Template voice{"PooledVoice", [](engine::Engine& engine) -> engine::SceneObject& {
                                            auto& object = engine.create_object("PooledVoice");
                                            object.add_component<engine::AudioSource>();
                                            object.add_component<PooledVoice>();
                                            return object;
                                        }};
    return voice;
}

}  // namespace

// A source that is already playing is left alone, so repeated calls don't restart its clip.
void Methods::playSound(engine::AudioSource* source) {
    if (!PreferenceManager::getSoundStatus() || !source || !isSoundEnabled || source->is_playing()) return;
    source->play();
}

void Methods::stopSound(engine::AudioSource* source) {
    if (source) source->stop();
}

void Methods::playMusic(engine::AudioSource* source) {
    if (source && isMusicEnabled) source->play();
}

void Methods::stopMusic(engine::AudioSource* source) {
    if (source) source->stop();
}

void Methods::playPoolSound(engine::SceneObject* object) {
    if (!PreferenceManager::getSoundStatus() || !object) return;
    auto* sound = object->get_component<engine::AudioSource>();
    if (!sound) return;
    const engine::Template& voice = pooled_voice_template();
    // Registering comes first, because Spawn pools only templates it knows; without it each voice
    // would be created anew and destroyed on Recycle. Doing it for each sound keeps the existing
    // list.
    ObjectPool::CreatePool(voice);
    ObjectPool::Spawn<PooledVoice>(voice, object->transform().position())->play(*sound);
}

// Returns the state after the call, so true whether or not the game was already paused; resumeGame
// likewise returns false.
bool Methods::pauseGame() {
    if (!isPausedVar) {
        isPausedVar = true;
        // sync tests GAME_TIMESCALE while the engine runs on its own scale, so the two must change
        // together.
        GAME_TIMESCALE = 0.0f;
        engine::Engine::current().time().set_time_scale(0.0f);
    }
    return isPausedVar;
}

bool Methods::resumeGame() {
    if (isPausedVar) {
        isPausedVar = false;
        GAME_TIMESCALE = 1.0f;
        engine::Engine::current().time().set_time_scale(1.0f);
    }
    return isPausedVar;
}

bool Methods::isPaused() { return isPausedVar; }

std::optional<engine::RoutineHandle> Methods::sync(engine::Component& component) {
    // pauseGame and resumeGame store exactly 0 and 1, so the exact comparison holds.
    if (GAME_TIMESCALE == 1.0f || !component.object().active_in_hierarchy()) return std::nullopt;
    return component.start_routine(wait_until_resumed());
}

engine::Routine Methods::wait_until_resumed() {
    // No physics step comes while the time scale is 0, so this holds until the game resumes.
    while (GAME_TIMESCALE != 1.0f) co_await engine::next_physics_step();
    co_await engine::end_of_frame();
}

int Methods::getRandomNumber(int n) { return engine::Engine::current().random().range(0, n); }

int Methods::getRandomNumber(int min, int max) {
    // Draws an offset and shifts it: min 5 and max 8 ask for range(0, 3) and add 5.
    return min + engine::Engine::current().random().range(0, max - min);
}

// The span selects the template that does the swaps; passing `list` itself would call this
// overload again without end.
void Methods::Shuffle(std::vector<int>& list) { Shuffle(std::span<int>(list)); }

// The distribution includes both ends, so i = 3 gives 0, 1, 2 or 3. Shuffle needs i itself among
// them, since an item must be able to keep its place for all orders to be equally likely.
std::size_t Methods::random_index_up_to(std::size_t i) {
    return std::uniform_int_distribution<std::size_t>(0, i)(engine::Engine::current().random().generator());
}

int Methods::calculateSum(std::span<const int> values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

void Methods::UpdateText(engine::Text* label, std::string_view text) {
    if (label) label->text = text;
}

void Methods::UpdateText(engine::Text3D* label, std::string_view text) {
    if (label) label->text = text;
}

// Searches by tag only while the held reference is empty, and returns null if no object has the
// tag.
engine::SceneObject* Methods::getPlayer() {
    if (!playerObj) playerObj = engine::Engine::current().find_with_tag(Constants::T_PLAYER);
    return playerObj.get();
}

}  // namespace hg
