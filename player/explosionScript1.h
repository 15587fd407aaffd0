#pragma once

#include "engine/Component.h"

namespace hg {

// A blast volume that clears the blocked passages reaching into it.
class explosionScript1 : public engine::Component {
public:
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace hg
