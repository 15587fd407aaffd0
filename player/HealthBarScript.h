#pragma once

#include <string>

#include "engine/Component.h"

namespace hg {

// The vehicle levels' fixed-size HUD health frame.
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
};

}  // namespace hg
