#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ui/Gui.h"

namespace hg {

// The vehicle levels' fixed-size HUD health frame, drawn in the GUI pass: background, health
// strip, frame on top. It does not follow the health.
class HealthBarScript : public engine::Component {
public:
    std::string backgroundTexture;
    std::string foregroundTexture;
    std::string frameTexture;
    float healthWidth = 199.0f;
    float healthHeight = 30.0f;
    float healthMarginLeft = 41.0f;
    float healthMarginTop = 38.0f;
    float frameWidth = 266.0f;
    float frameHeight = 65.0f;
    float frameMarginLeft = 10.0f;
    float frameMarginTop = 10.0f;

    void start() override;
    void on_gui() override;

private:
    void report_if_missing(std::string_view field, const std::string& texture) const;
    void draw_layer(const engine::GuiRect& rect, const std::string& texture, engine::TextureScaling scaling);
};

}  // namespace hg
