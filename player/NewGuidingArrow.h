#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/SceneObject.h"

namespace hg::engine {
class MeshRenderer;
}

namespace hg {

class HintTrail;

// The arrow over the inmate on escape levels with a hint trail: it leads to each hint spot in
// turn, then to `targetObj`. Its colour tells how near the goal is against the distance when the
// goal was set: it loses red over the last 40 % of the way, and green as the inmate strays beyond
// where he started from.
class NewGuidingArrow : public engine::Component {
public:
    static constexpr float colour_gain = 2.55f;
    static constexpr int last_guided_level = 4;

    engine::Ref<engine::SceneObject> targetObj;
    glm::vec3 CurrentHint{0.0f};
    // The inmate: the walk starts where he stands.
    engine::Ref<engine::SceneObject> agent;
    bool HintsCompleted = false;
    engine::Ref<HintTrail> HintsPos;
    engine::Ref<engine::MeshRenderer> arrowSprite;
    bool startGuiding = false;
    float startingDistance = 0.0f;
    float remainingDistance = 0.0f;
    glm::vec4 ArrowColor{1.0f, 1.0f, 0.2f, 1.0f};

    void ChangeColor(float RemDistance, float TotalDistance);
    void DisableArrow();

    void start() override;
    void update() override;

private:
    bool seek_hint(glm::vec3& goal);
};

}  // namespace hg
