/*
 * Each call runs two tweens in a row on one gun's local z, the kick and then the way home, with
 * distances and times fixed per gun.
 */
#include "player/GunAnimScript.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace hg {

void GunAnimScript::Gun1Call() { recoil(Gun1Parent.get(), -0.0377f, 0.35f, 0.0f, 0.15f); }

void GunAnimScript::Gun2Call() { recoil(Gun2Parent.get(), 1.85f, 0.13f, 1.9f, 0.15f); }

void GunAnimScript::Gun4Call() { recoil(&object(), -0.07259f, 0.35f, -0.07119f, 0.15f); }

void GunAnimScript::recoil(engine::SceneObject* gun, float back, float back_seconds, float home,
                           float home_seconds) {
    if (!gun) return;
    // The kick may outlive the gun, so the callback holds a Ref and looks it up again.
    engine::Ref<engine::SceneObject> target{gun};
    engine::Tweens& tweens = engine().tweens();
    tweens.move_local_z(*gun, back, back_seconds).on_complete([&tweens, target, home, home_seconds] {
        if (auto* moved = target.get()) tweens.move_local_z(*moved, home, home_seconds);
    });
}

}  // namespace hg
