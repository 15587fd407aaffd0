/*
 * Works on the state that scenes share: it clears run counters in both Constants and LMC, finds
 * sounds by name in the current scene, wraps text by character count and names the selected mode.
 * The sound lookup keeps no pointer between calls, so each call searches the scene as it stands.
 */
#include "core/Constants.h"

#include <algorithm>
#include <utility>

#include "core/LMC.h"
#include "core/PreferenceManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

namespace {

// Characters, not bytes: a UTF-8 continuation byte starts none.
std::size_t character_count(std::string_view text) {
    // Continuation bytes have the top bits 10, so the mask leaves 0x80: the bytes C3 A9 form one
    // character and count as 1.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void Constants::reset() {
    isGameOver = false;
    kill_count_copCar = 0;
    kill_count_copter = 0;
    kill_count_rocket = 0;
    kill_count_soldier = 0;
    killBonus = 0;
    currentCoin = 0;
    currentCash = 0;
    stageBonus = 0;
    LMC::g_enemiesEscaped = 0;
    LMC::totalEnemyUnitsInScene = 0;
    LMC::gameplayOver = false;
}

engine::AudioSource* Constants::getAudioFromContainer(std::string_view id) {
    engine::SceneObject* container = engine::Engine::current().find_with_tag(sound_container_tag);
    if (!container) {
        engine::log::warn("No object tagged {} for sound {}", sound_container_tag, id);
        return nullptr;
    }
    engine::SceneObject* holder = container->find_child(id);
    auto* source = holder ? holder->get_component<engine::AudioSource>() : nullptr;
    if (!source) engine::log::warn("The sound container holds no audio source named {}", id);
    return source;
}

int Constants::getPlayerXp() { return PreferenceManager::getXP(); }

// With length 5, "ab cd ef" becomes "ab", then "cd ef": " ab cd" has 6 characters and forces a
// break. A word longer than the limit gets its own line uncut.
std::string Constants::ResolveTextSize(std::string_view input, int lineLength) {
    std::string finished;
    std::string line;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = input.find(' ', start);
        const std::string_view word = input.substr(start, end == std::string_view::npos ? end : end - start);
        std::string candidate = line + ' ' + std::string(word);
        if (std::cmp_greater(character_count(candidate), lineLength)) {
            finished += line + '\n';
            line = word;
        } else {
            line = std::move(candidate);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Never empty: the first word left either a leading space or a line feed.
    return (finished + line).substr(1);
}

// Any mode other than SURVIVAL yields "Escape".
std::string Constants::Return_Game_Mode() {
    return SelectedGameMode == GAME_MODE::SURVIVAL ? "Survival" : "Escape";
}

}  // namespace hg
