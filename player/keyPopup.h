#pragma once

#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

// A locked door's volume: it tells the inmate who walks up whether he holds a key, points at the
// key button, and marks the door as the one the button opens while he stands there.
class keyPopup : public engine::Component {
public:
    static inline const std::string with_key_text = "tap on key icon to unlock door";
    static inline const std::string without_key_text = "You need to find key first";

    engine::Ref<engine::Text> keymsg;
    // The pointing hand over the key button; the button is its parent.
    engine::Ref<engine::SceneObject> keyHand;
    bool firsttime = true;
    // The inmate stands in this door's volume.
    bool Destroyable = false;

    void start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    engine::SceneObject* key_button() const;
    bool message_shown() const;
};

}  // namespace hg
