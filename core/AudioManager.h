#pragma once

#include "engine/Component.h"

namespace hg::engine {
class AudioSource;
class Slider;
}  // namespace hg::engine

namespace hg {

// The music and sound volume sliders of the settings panel. The scene wires the sliders'
// value-changed handlers to MusicControl and SoundControl.
class AudioManager : public engine::Component {
public:
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;
    engine::AudioSource* bgSong = nullptr;

    void start() override;
    void MusicControl();
    void SoundControl();
};

}  // namespace hg
