#pragma once

#include <memory>
#include <string>

#include "core/SharedState.h"
#include "engine/Component.h"
#include "engine/Scenes.h"
#include "engine/ui/Text3D.h"

namespace hg {

// The loading screen: loads `Target` in the background while its label animates.
class SwitchScreenScript : public engine::Component {
public:
    static inline std::string& Target = shared_state.SwitchScreenScript_Target;
    engine::Text3D* loading = nullptr;

    void start() override;

private:
    engine::Routine animateLoadingText();

    std::shared_ptr<engine::SceneLoad> load_;
};

}  // namespace hg
