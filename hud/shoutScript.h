#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

// The bribe button: for `BribeMoney` of the stored cash it sends the first guard to `Position`,
// where he and the inmate talk (`MoveToIdlePosition`, `conversationscript`). Without the cash
// it only shows `BribeText` for a moment. It hides itself once it has bribed, so a level's
// button bribes once; a hint that asks for it shows it.
class shoutScript : public engine::Component {
public:
    static constexpr double note_seconds = 2.0;
    static constexpr float walk_translate = 0.01f;

    engine::Ref<engine::SceneObject> Position;
    engine::Ref<engine::SceneObject> BribedSoldier;
    engine::Ref<engine::SceneObject> ShoutSprite;
    engine::Ref<engine::SceneObject> BribeText;
    int BribeMoney = 50;

    void awake() override;
    void start() override;
    void OnShoutPressed();
    void DisableText();

private:
    void send_guard_to_quiet_spot(engine::SceneObject& guard);
};

}  // namespace hg
