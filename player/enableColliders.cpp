/*
 * Shows the barrier the selected level needs at start and takes it down later: the bat's by
 * polling a saved preference each frame, the key ones through open_key_barrier.
 */
#include "player/enableColliders.h"

#include "core/Constants.h"
#include "core/PreferenceManager.h"

namespace hg {

namespace {

constexpr int key_level = 1;
constexpr int second_key_level = 2;
constexpr int bat_level = 4;

}  // namespace

void enableColliders::start() {
    const int level = Constants::Selected_Level;
    for (std::int32_t n : enableLevels) {
        // An entry counts only if it equals the selected level: with entries 1 and 4 on level 4,
        // the 1 does nothing and the 4 shows collider2.
        if (n == key_level && level == key_level)
            show(collider1, true);
        else if (n == bat_level && level == bat_level && PreferenceManager::getFirstTimeBat() != 1)
            show(collider2, true);
        else if (n == second_key_level && level == second_key_level)
            show(collider3, true);
    }
}

void enableColliders::update() {
    if (Constants::Selected_Level == bat_level && PreferenceManager::getFirstTimeBat() == 1)
        show(collider2, false);
}

void enableColliders::open_key_barrier() {
    if (Constants::Selected_Level == key_level) show(collider1, false);
    if (Constants::Selected_Level == second_key_level) show(collider3, false);
}

}  // namespace hg
