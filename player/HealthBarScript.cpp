/*
 * Three texture layers are drawn one over the other in each GUI pass, from margins and sizes that
 * nothing here changes. A layer without a texture name is reported once at start and then skipped
 * by draw_layer, so the others still appear.
 */
#include "player/HealthBarScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg {

void HealthBarScript::start() {
    report_if_missing("backgroundTexture", backgroundTexture);
    report_if_missing("foregroundTexture", foregroundTexture);
    report_if_missing("frameTexture", frameTexture);
}

void HealthBarScript::report_if_missing(std::string_view field, const std::string& texture) const {
    if (texture.empty())
        engine::log::warn("HealthBarScript on \"{}\" has no {}; that layer is not drawn", object().name(),
                          field);
}

// The widths, and the frame's height, include their margins: the frame spans 276 x 75 with the defaults.
void HealthBarScript::on_gui() {
    const engine::GuiRect frame{frameMarginLeft, frameMarginTop, frameMarginLeft + frameWidth,
                                frameMarginTop + frameHeight};
    // Unlike the frame's, this height has no margin added: the defaults give a strip at (41, 38),
    // 240 wide and 30 high.
    const engine::GuiRect strip{healthMarginLeft, healthMarginTop, healthMarginLeft + healthWidth,
                                healthHeight};
    // The order matters: the strip covers the background, and the frame comes last to lie over the
    // strip's edges.
    draw_layer(frame, backgroundTexture, engine::TextureScaling::Fit);
    draw_layer(strip, foregroundTexture, engine::TextureScaling::Crop);
    draw_layer(frame, frameTexture, engine::TextureScaling::Fit);
}

void HealthBarScript::draw_layer(const engine::GuiRect& rect, const std::string& texture,
                                 engine::TextureScaling scaling) {
    if (!texture.empty()) engine().gui().draw_texture(rect, texture, scaling);
}

}  // namespace hg
