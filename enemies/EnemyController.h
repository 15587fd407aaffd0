#pragma once

#include "engine/Component.h"

namespace hg {

// Takes a dodging guard out of reach: its body colliders go off and the dodge animation moves
// it. It sits on the guard's root, where the animation events `DodgingStart`, `DodgingEnd`,
// `enableCollider` and `disableCollider` reach it.
class EnemyController : public engine::Component {
public:
    bool isInsideDodgeArea = false;

    void DodgingStart();
    void DodgingEnd();
    void enableCollider();
    void disableCollider();

    void awake() override;

private:
    void switch_colliders(bool on);
    void set_root_motion(bool on);
};

}  // namespace hg
