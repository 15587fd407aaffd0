#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

class HudScript;

// The result panel's line of what the level brought: the cash taken and the guards put down.
// A survival run has its own block of kills and best run instead.
class ResultSummary : public engine::Component {
public:
    engine::Ref<HudScript> hud;
    engine::Ref<engine::SceneObject> rows;
    engine::Ref<engine::Text> cash;
    engine::Ref<engine::Text> guards;

    void update() override;
};

}  // namespace hg
