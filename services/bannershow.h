#pragma once

#include "engine/Component.h"

namespace hg {

// Keeps the top banner up while its screen is shown: asked for when the screen starts and
// again whenever the service has none up. The banner goes with the screen.
class bannershow : public engine::Component {
public:
    void start() override;
    void update() override;
    void on_disable() override;
};

}  // namespace hg
