/*
 * Writes a stored progress number into a button's label once at start, with two flags choosing
 * which number, and offers a scale pulse that start() does not launch.
 */
#include "menus/ModeIni.h"

#include <algorithm>
#include <string>

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace hg {

namespace {
constexpr int last_episode1_level = 10;
constexpr int last_episode2_level = 20;
constexpr float pulse_scale = 1.05f;
constexpr float pulse_seconds = 0.5f;
}  // namespace

void ModeIni::start() {
    if (auto* label = Levelvalue.get()) label->text = std::to_string(shown_level());
}

int ModeIni::shown_level() const {
    if (isEscapeLevel) return PreferenceManager::getEscapeLevel();
    // The cap affects only the label: a stored level of 14 shows as 10 here and stays 14.
    if (IsFirstEpisode) return std::min(PreferenceManager::getRiotLevel(), last_episode1_level);
    return std::min(PreferenceManager::episode2_level(), last_episode2_level);
}

void ModeIni::Tweena() {
    engine().tweens().scale_local(object(), glm::vec3{pulse_scale}, pulse_seconds).ping_pong();
}

}  // namespace hg
