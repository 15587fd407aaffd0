#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hg {

// A button that opens only from an experience level on: below it the button takes no press,
// says from which level it opens and shows its padlock.
class EpisodeButtonScript : public engine::Component {
public:
    int unlockLevel = 5;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::SceneObject> lockSprite;

    void start() override;
};

}  // namespace hg
