/*
 * Shows the last and best survival results at start, first bringing the stored best up to date,
 * and offers a scale pulse on request.
 */
#include "menus/Survivalunlocked.h"

#include <string>

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace hg {

namespace {
constexpr float pulse_scale = 1.05f;
constexpr float pulse_seconds = 0.5f;
}  // namespace

void Survivalunlocked::start() {
    const int last = PreferenceManager::getSurvLast();
    // Must precede the labels: a last run of 40 against a best of 32 stores and shows 40.
    if (last > PreferenceManager::getSurvivalMax()) PreferenceManager::setSurvivalMax(last);
    if (auto* label = survmax.get()) label->text = std::to_string(PreferenceManager::getSurvivalMax());
    if (auto* label = survLast.get()) label->text = std::to_string(last);
}

void Survivalunlocked::Tweena() {
    engine().tweens().scale_local(object(), glm::vec3{pulse_scale}, pulse_seconds).ping_pong();
}

}  // namespace hg
