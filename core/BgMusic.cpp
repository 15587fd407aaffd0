/*
 * Only the start that brings `objectCounts` to one plays the music and keeps its object across
 * scenes.
 */
#include "core/BgMusic.h"

#include "engine/AudioSource.h"
#include "engine/SceneObject.h"

namespace hg {

void BgMusic::start() {
    if (++objectCounts != 1) return;
    mute = false;
    if (auto* music = object().get_component<engine::AudioSource>()) music->play();
    object().keep_across_scenes();
}

}  // namespace hg
