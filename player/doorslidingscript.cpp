#include "player/doorslidingscript.h"

#include <glm/glm.hpp>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace hg {

void doorslidingscript::start() { player.reset(engine().find_with_tag(Constants::BRASK_TAG_PLAYER)); }

// Measured across the floor: a sunk door is 5 m below everyone.
void doorslidingscript::update() {
    auto* inmate = player.get();
    if (!inmate) return;
    glm::vec3 apart = inmate->transform().position() - transform().position();
    apart.y = 0.0f;
    if (glm::length(apart) > close_distance) slide_to(closed_height, close_seconds);
}

void doorslidingscript::slide_open() { slide_to(open_height, open_seconds); }

// A door already on its way keeps its tween rather than starting it again every frame.
void doorslidingscript::slide_to(float height, float seconds) {
    if (heading_to_ == height) return;
    heading_to_ = height;
    engine().tweens().cancel(object());
    engine().tweens().move_local_y(object(), height, seconds);
}

}  // namespace hg
