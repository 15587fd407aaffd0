#pragma once

#include "engine/Component.h"

namespace hg {

// The aiming control: turns its object by the input axes "Mouse X" (heading) and "Mouse Y"
// (pitch, kept between the limits). It holds still while `isMovementDisabled` is set, as when a
// scripted turn takes the view.
class MouseLook : public engine::Component {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    bool isZoomed = false;
    bool isMovementDisabled = false;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    float rotationY = 0.0f;

    void start() override;
    void update() override;

private:
    void turn_heading(float degrees);
    void set_pitch_and_heading(float heading_degrees);
};

}  // namespace hg
