#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "core/AudioManager.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hg {

// A switch of the settings panel: a button that flips one stored flag at once, names its state
// ("SOUND: ON") and takes the colour of that state. Sound effects and notifications read their flag whenever
// they are used; the music switch is applied to the background song through the panel's audio manager.
class SettingSwitch : public engine::Component {
public:
    enum class Setting { Sound, Music, Notification };

    Setting setting = Setting::Sound;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> look;
    glm::vec4 on_color{1.0f};
    glm::vec4 off_color{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<AudioManager> audio;

    void start() override { show(); }
    void Toggle();
    bool is_on() const;

private:
    void store(bool on) const;
    void show();
    std::string caption() const;
};

}  // namespace hg
