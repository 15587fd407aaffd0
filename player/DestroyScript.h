#pragma once

#include "engine/Component.h"

namespace hg {

// Removes its object `timeOut` seconds after it was made; children it should leave behind
// (a lingering smoke, a sound still ringing) stay in the scene when `detachChildren` is set.
class DestroyScript : public engine::Component {
public:
    float timeOut = 1.0f;
    bool detachChildren = false;

    void awake() override;

private:
    void destroy_now();
};

}  // namespace hg
