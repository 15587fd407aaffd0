/*
 * Shows a level button as open or locked and starts its level when pressed. Subclasses supply the
 * reached level and the counter of the highest unlocked one, which refreshLevel raises. A press
 * writes the choice into Constants, then hands over to MainMenu, which reads it there.
 */
#include "menus/LevelButtonBase.h"

#include <charconv>
#include <string>

#include "core/Constants.h"
#include "engine/Log.h"
#include "menus/MainMenu.h"

namespace hg {

void LevelButtonBase::OnPlayPressed() {
    // A second tap while the first tap's level is starting would change the level being loaded.
    if (auto* controller = menu.get(); controller && controller->level_start_under_way()) return;
    // Must be set before loadGameplayScene(), which picks the screen to leave from Selected_Level.
    Constants::Selected_Level = level;
    // The key tutorials of levels 2 and 3 need a key in hand.
    if ((level == 2 || level == 3) && Constants::NoOfKeys == 0) Constants::NoOfKeys = 1;
    if (auto* controller = menu.get())
        controller->loadGameplayScene();
    else
        engine::log::warn("level button {} has no menu to start the level", object().name());
}

void LevelButtonBase::OnMission11ButtonPressed() {
    if (auto* controller = menu.get()) controller->OnMission11ButtonPressed();
}

void LevelButtonBase::refreshLevel() {
    const bool open = reached_level() >= level;
    if (auto* look = activeState.get()) look->set_active(open);
    if (auto* look = lockedState.get()) look->set_active(!open);
    if (open) note_unlocked_number();
}

void LevelButtonBase::note_unlocked_number() {
    const std::string& name = object().name();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name has to be a number: "12" gives 12, while "12b" or an empty name is only
    // logged.
    if (error != std::errc{} || end != name.data() + name.size()) {
        engine::log::warn("level button \"{}\" is not named with its level number", name);
        return;
    }
    if (number > max_unlocked_level()) max_unlocked_level() = number;
}

}  // namespace hg
