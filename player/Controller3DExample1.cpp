#include "player/Controller3DExample1.h"

#include <cstddef>
#include <string_view>

#include "core/PreferenceManager.h"
#include "engine/Log.h"
#include "engine/navigation/NavMeshAgent.h"

namespace hg {

namespace {

// Shows item `number` (1-based) of the array and hides the others; 0 or less shows nothing new.
void show_only(const std::vector<engine::Ref<engine::SceneObject>>& items, int number,
               std::string_view what) {
    const int index = number - 1;
    if (index < 0) return;
    if (static_cast<std::size_t>(index) >= items.size()) {
        engine::log::warn("preview has no {} {} ({} in all)", what, number, items.size());
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto* item = items[i].get()) item->set_active(i == static_cast<std::size_t>(index));
}

}  // namespace

void Controller3DExample1::awake() { refreshWeapon(); }

void Controller3DExample1::refreshWeapon() { PreviewWeapon(PreferenceManager::getItemEquipped()); }
void Controller3DExample1::refreshChar() { PreviewChar(PreferenceManager::getCharEquipped()); }
void Controller3DExample1::refreshSkins() { PreviewSkins(PreferenceManager::getClothEquipped()); }

void Controller3DExample1::PreviewWeapon(int itemNumber) { show_only(weapons, itemNumber, "weapon"); }
void Controller3DExample1::PreviewChar(int itemNumber) { show_only(Character, itemNumber, "character"); }
void Controller3DExample1::PreviewSkins(int itemNumber) { show_only(Skins, itemNumber, "clothes"); }

void Controller3DExample1::togglePosition() {
    auto* agent = Agent.get();
    auto* target = Target.get();
    if (!agent || !target) {
        engine::log::warn("preview character cannot walk: {} is not set", agent ? "Target" : "Agent");
        return;
    }
    if (!agent->set_destination(target->transform().position()))
        engine::log::warn("preview character finds no way to its target");
}

}  // namespace hg
