#pragma once

#include "engine/SceneObject.h"

namespace hg {

// Stops the game while the sneak-purchase dialog is up.
class ControlGameState : public engine::Component {
public:
    engine::SceneObject* purchaseSneak = nullptr;
    engine::SceneObject* failPurchase = nullptr;

    void PauseGame();
    void Cancel();
    void ContinueGame();
};

}  // namespace hg
