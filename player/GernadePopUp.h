#pragma once

#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

// A blocked passage's volume: it tells the inmate who walks up whether he holds something to
// blow it open with. Once it has told him to use it, it falls silent 5 s later.
class GernadePopUp : public engine::Component {
public:
    static constexpr double silent_after = 5.0;
    static inline const std::string with_bomb_text = "Tap on time bomb icon to remove hurdles";
    static inline const std::string without_bomb_text = "You need to find time bomb first";

    engine::Ref<engine::Text> Gernademsg;
    bool firsttime = true;

    void awake() override;
    void on_disable() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    void show_message(bool shown);
    bool message_shown() const;
};

}  // namespace hg
