#pragma once

#include "engine/SceneObject.h"

namespace hg::engine {
class AudioSource;
class Text;
}  // namespace hg::engine

namespace hg {

// The key button: spends a key on the locked door the inmate stands at (only that one opens),
// lets the partner follow, and shows how many keys are left.
class DoorUnlocking : public engine::Component {
public:
    static constexpr double unlocked_text_seconds = 2.0;

    engine::Ref<engine::SceneObject> PlayerPartner;
    engine::Ref<engine::AudioSource> DoorOpened;
    engine::Ref<engine::Text> DoorUnlockedText, No_of_key, keymsg;
    engine::Ref<engine::SceneObject> keyHand;

    void OpenTheDoor();
    void DisableCollider();

    void awake() override;
    void update() override;

private:
    void show_unlocked_text();
    void open_doors_in_reach();
    void let_partner_follow();
};

}  // namespace hg
