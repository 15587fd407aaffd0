#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/animation/PosePlayer.h"

namespace hg::engine {

// What a character or prop looks like to the desktop renderer: a glTF model from the assets
// (`model` is its path without extension, "models/Inmate"), standing at the object's origin
// and facing its +z, posed by the animator on the same object. Headless runs keep it as plain
// data: no file is read and no pose is sampled.
class ModelRenderer : public Component {
public:
    std::string model;
    bool casts_shadow = true;
    // How white the model shows, 0 to 1: a struck character lights up for a moment.
    float flash = 0.0f;

    // The renderer's per-character drawing state.
    PosePlayer pose;
};

}  // namespace hg::engine
