/*
 * Refreshes the listed level buttons together, passing over references that are empty.
 */
#include "menus/LevelButtonsInitializer.h"

#include "menus/LevelButtonController.h"

namespace hg {

void LevelButtonsInitializer::refreshLevels() {
    for (const auto& button : levels)
        if (auto* level_button = button.get()) level_button->refreshLevel();
}

}  // namespace hg
