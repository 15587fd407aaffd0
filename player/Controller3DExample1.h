#pragma once

#include <vector>

#include "engine/SceneObject.h"

namespace hg::engine {
class NavMeshAgent;
}

namespace hg {

// The menu's preview character: shows the equipped (or browsed) weapon, character and clothes
// and walks through the door to `Target`. Content sets the three arrays (store order, item 1
// first), `Target` and `Agent`.
class Controller3DExample1 : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> weapons;
    std::vector<engine::Ref<engine::SceneObject>> Skins;
    std::vector<engine::Ref<engine::SceneObject>> Character;
    engine::Ref<engine::SceneObject> Target;
    engine::Ref<engine::NavMeshAgent> Agent;

    void awake() override;

    // The equipped weapon, character and clothes, whatever was browsed before.
    void show_equipped();
    void refreshWeapon();
    void refreshChar();
    void refreshSkins();
    void PreviewWeapon(int itemNumber);
    void PreviewChar(int itemNumber);
    void PreviewSkins(int itemNumber);
    void togglePosition();
};

}  // namespace hg
