/*
 * Turns a 1-based number into a list index and switches each live item on or off by it: number 2
 * of three activates index 1.
 */
#include "player/ShownItem.h"

#include <cstddef>

#include "engine/Log.h"

namespace hg {

void show_only_item(const std::vector<engine::Ref<engine::SceneObject>>& items, int number,
                    std::string_view what) {
    const int index = number - 1;
    // Must come before the cast below, where a negative index would become a huge size.
    if (index < 0) return;
    if (static_cast<std::size_t>(index) >= items.size()) {
        engine::log::warn("no {} {} to show ({} in all)", what, number, items.size());
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto* item = items[i].get()) item->set_active(i == static_cast<std::size_t>(index));
}

}  // namespace hg
