#pragma once

#include "engine/SceneObject.h"

namespace hg {

// Stops the game while the sneak-purchase dialog is up. It sits on the dialog's own node, which
// stays active while the dialog's two panels come and go.
class ControlGameState : public engine::Component {
public:
    engine::Ref<engine::SceneObject> purchaseSneak;
    engine::Ref<engine::SceneObject> failPurchase;

    void PauseGame();
    void Cancel();
    void ContinueGame();
};

}  // namespace hg
