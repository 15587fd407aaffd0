#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace hg {

class AnimateTweenUsingPositionArray;

// The rate-us panel's three answers.
class RateUsScript : public engine::Component {
public:
    engine::Ref<AnimateTweenUsingPositionArray> self;

    // Rates: the rating page opens, and the panel does not come again.
    void OnYes();
    void OnMayBe();
    void OnDontShow();

private:
    void slide_out();
};

}  // namespace hg
