/*
 * On each enable, shows the gun whose number is stored as selected, hides the others and records
 * the choice.
 */
#include "player/CheckPointGuns.h"

#include <array>

#include "core/PreferenceManager.h"

namespace hg {

void CheckPointGuns::on_enable() {
    const int selected = PreferenceManager::getSelectedGun();
    const std::array<engine::Ref<engine::SceneObject>*, 5> guns{&Gun1, &Gun2, &Gun3, &Gun4, &Gun5};
    // Guns are numbered from 1 to 5; any other number leaves the objects and fields as they were.
    if (selected < 1 || selected > static_cast<int>(guns.size())) return;
    for (std::size_t i = 0; i < guns.size(); ++i)
        if (auto* gun = guns[i]->get()) gun->set_active(static_cast<int>(i) + 1 == selected);
    CurrentGun = selected;
    CurrentGunObj = *guns[static_cast<std::size_t>(selected - 1)];
}

}  // namespace hg
