#pragma once

#include "engine/Component.h"

namespace hg {

// A spent cartridge case that clears itself away shortly after it appears.
class DestroyShells : public engine::Component {
public:
    static constexpr double lifetime = 1.0;

    void start() override;
};

}  // namespace hg
