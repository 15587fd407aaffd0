#pragma once

#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace hg {

// Ejects cartridge cases on the beat of an animation ("Bullet" events).
class BulletShell : public engine::Component {
public:
    static constexpr float ejection_speed = 130.0f;

    float speed = 0.0f;
    const engine::Template* bulletShell = nullptr;

    void awake() override;
    void start() override;
    void Bullet();
};

}  // namespace hg
