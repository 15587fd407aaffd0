#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// On a guard that can be bribed, disabled until a bribe: walks him to the quiet spot, where a
// second after he arrives the conversation panel slides in and the talk is typed out.
class MoveToIdlePosition : public engine::Component {
public:
    static constexpr float arrived_distance = 0.3f;
    static constexpr double conversation_delay = 1.0;
    static inline const char* const conversation_tag = "Conversations";

    bool flag = true;
    engine::Ref<engine::SceneObject> obj;

    void awake() override;
    void start() override;
    void update() override;

private:
    void EnableConversation();
};

}  // namespace hg
