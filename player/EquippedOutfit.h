#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// Dresses the inmate of a level as the store left him: the equipped character and clothes.
// Content sets one look per good, in store order (item 1 first), all hidden.
class EquippedOutfit : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Character;
    std::vector<engine::Ref<engine::SceneObject>> Skins;

    void awake() override;
};

}  // namespace hg
