#pragma once

#include "engine/Component.h"

namespace hg {

// Kept on the pause panel beside the HUD, which pauses and resumes; its buttons answer nothing
// here.
class PauseScript : public engine::Component {
public:
    void OnHome() {}
    void OnStore() {}
    void OnContinue() {}
};

}  // namespace hg
