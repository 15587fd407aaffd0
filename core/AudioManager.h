#pragma once

#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"

namespace hg {

// The music and sound volume sliders of the settings panel. The scene wires the sliders'
// value-changed handlers to MusicControl and SoundControl. It starts with the menu, so the
// stored volumes and the music switch hold from the first frame, not only once the panel opens.
class AudioManager : public engine::Component {
public:
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::AudioSource> bgSong;

    void start() override;
    void MusicControl();
    void SoundControl();
    // The music switch: off silences the background song until it is switched on again.
    void apply_music_switch(bool on);

private:
    float stored_volume(std::string_view key) const;
};

}  // namespace hg
