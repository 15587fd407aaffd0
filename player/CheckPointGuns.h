#pragma once

#include <cstdint>

#include "engine/SceneObject.h"

namespace hg {

// A checkpoint's display of the gun the player has selected: one of five models shows.
class CheckPointGuns : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Gun1, Gun2, Gun3, Gun4, Gun5;
    std::int32_t CurrentGun = 0;
    engine::Ref<engine::SceneObject> CurrentGunObj;

    void on_enable() override;
};

}  // namespace hg
