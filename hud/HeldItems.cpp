/*
 * Each frame carries the numbers of keys and time bombs held in Constants over to their HUD
 * groups.
 */
#include "hud/HeldItems.h"

#include <string>

#include "core/Constants.h"
#include "engine/ui/Text.h"

namespace hg {

namespace {

void show_count(engine::SceneObject* group, engine::Text* count, int held) {
    if (!group) return;
    // Switched only on a change, not set again every frame.
    if (group->active_self() != (held > 0)) group->set_active(held > 0);
    if (count) count->text = std::to_string(held);
}

}  // namespace

void HeldItems::update() {
    show_count(keys.get(), keyCount.get(), Constants::NoOfKeys);
    show_count(bombs.get(), bombCount.get(), Constants::NoOfTimeBombs);
}

}  // namespace hg
