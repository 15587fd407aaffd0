#pragma once

#include <optional>

#include "engine/SceneObject.h"
#include "engine/ui/Text3D.h"

namespace hg {

// A bar whose local x scale shows a value between `min` (empty) and `max` (full).
class FillerBar : public engine::Component {
public:
    float min = 0.0f;
    float max = 1.0f;
    float value = 0.0f;
    float defaultScale = 0.0f;
    // A number, optionally followed by "+" and more text ("12+3" shows 12).
    engine::Ref<engine::Text3D> valueText;

    // Tweens the bar to v over half a second.
    void updateBar(float v);
    // Sets the bar at once from the number in `valueText`; an empty share shows `defaultScale`.
    void updateBar();
    // Sets the bar at once to `defaultScale` plus the share missing from full; the argument
    // changes nothing.
    void updateBar(bool inverse);

private:
    std::optional<float> share_of(float v) const;
    std::optional<float> number_in_value_text() const;
    void set_scale_x(float x);
};

}  // namespace hg
