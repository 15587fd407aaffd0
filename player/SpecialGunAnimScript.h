#pragma once

#include <string>

#include "engine/Component.h"

namespace hg {

// Plays the gun model's fire, stop and reload clips.
class SpecialGunAnimScript : public engine::Component {
public:
    enum class GunState { Fire = 0, Stop = 1, Reload = 2 };

    std::string fire_clip_name;
    std::string stop_clip_name = "None";
    std::string reload_clip_name;

    void play_state(GunState state);

    void awake() override;
};

}  // namespace hg
