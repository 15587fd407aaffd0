#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

class HintsSerialActivation;
class shoutScript;

// The conversation panel of a bribe, on the object tagged "Conversations" with its panel mover.
// The talk is typed out in about five seconds whatever its length; closing it opens the locked
// doors near the inmate, sends the guard back on his patrol and moves the hints on. The guard
// stays harmless until `EnableAIController`.
class conversationscript : public engine::Component {
public:
    static constexpr float door_reach = 10.0f;
    static constexpr double typing_seconds = 5.0;
    static constexpr float walk_translate = 0.01f;

    std::vector<engine::Ref<engine::SceneObject>> gos;
    engine::Ref<shoutScript> obj;
    engine::Ref<HintsSerialActivation> currentHint;
    engine::Ref<engine::Text> textmesh;
    std::string Message;

    void AnimateConversation();
    void ResumeGame();
    void EnableAIController();

private:
    engine::Routine type_out();
    void open_locked_doors_near_player();
    void send_guard_back_on_patrol();
    engine::SceneObject* bribed_guard() const;

    bool talking_ = false;
};

}  // namespace hg
