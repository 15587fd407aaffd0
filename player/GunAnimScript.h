#pragma once

#include "engine/SceneObject.h"

namespace hg {

// Recoil of the guns: each call kicks a gun back along its local z and lets it return.
class GunAnimScript : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Gun1Parent;
    engine::Ref<engine::SceneObject> Gun2Parent;

    void Gun1Call();
    void Gun2Call();
    void Gun4Call();

private:
    void recoil(engine::SceneObject* gun, float back, float back_seconds, float home, float home_seconds);
};

}  // namespace hg
