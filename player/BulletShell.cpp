/*
 * Creates a shell from the template at its own position when the animation message arrives, then
 * pushes it along the shell's forward axis.
 */
#include "player/BulletShell.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Rigidbody.h"

namespace hg {

void BulletShell::awake() {
    register_message("Bullet", [this] { Bullet(); });
}

// Replaces whatever speed was set before start.
void BulletShell::start() { speed = ejection_speed; }

void BulletShell::Bullet() {
    if (!bulletShell) {
        engine::log::warn("BulletShell on {} has no shell template", object().name());
        return;
    }
    // The rotation is a fixed quarter turn about y, not this object's own.
    engine::SceneObject& shell = engine().instantiate(*bulletShell, transform().position(),
                                                      engine::quat_from_euler_degrees({0.0f, 90.0f, 0.0f}));
    if (auto* body = shell.get_component<engine::Rigidbody>())
        body->add_force(shell.transform().forward() * speed);
}

}  // namespace hg
