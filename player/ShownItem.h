#pragma once

#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

namespace hg {

// Shows item `number` (1-based, store order) of a list of looks and hides the others; 0 or less
// changes nothing, and a number past the list is logged and changes nothing either.
void show_only_item(const std::vector<engine::Ref<engine::SceneObject>>& items, int number,
                    std::string_view what);

}  // namespace hg
