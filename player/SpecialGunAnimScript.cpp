/*
 * Maps a gun state to a clip name and plays that clip on the Animator of the same object,
 * beginning with Stop on awake.
 */
#include "player/SpecialGunAnimScript.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace hg {

void SpecialGunAnimScript::awake() { play_state(GunState::Stop); }

void SpecialGunAnimScript::play_state(GunState state) {
    auto* anim = object().get_component<engine::Animator>();
    if (!anim) return;
    switch (state) {
        case GunState::Fire:
            anim->play(fire_clip_name);
            break;
        case GunState::Stop:
            // The default name "None" stands for no stop clip, and then nothing new is played.
            if (stop_clip_name != "None") anim->play(stop_clip_name);
            break;
        case GunState::Reload:
            anim->play(reload_clip_name);
            break;
    }
}

}  // namespace hg
