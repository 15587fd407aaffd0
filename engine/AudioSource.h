#pragma once

#include <string>

#include "engine/Component.h"

namespace hg::engine {

// A sound asset: its name and its length in seconds.
struct AudioClip {
    std::string name;
    float length = 0.0f;
};

// Plays one clip. The clip's length passes in real time even without a sound device, so
// "is playing" holds for as long as the sound would be heard. A source that is inactive or
// disabled is silent: play() does nothing and deactivation stops it.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;
    bool loop = false;
    // Plays each time the source becomes active and enabled.
    bool play_on_awake = false;

    void on_enable() override;
    void on_disable() override;
    // Starts the clip from its beginning, also when it is already playing.
    void play();
    void stop();
    bool is_playing() const;
    // Seconds into the clip; 0 when stopped.
    float playback_time() const;
    // How often play() started the clip (the desktop mixer starts a voice for each).
    int plays() const { return plays_; }
    // What the mixer plays at: the source's volume under the listener's, each kept in 0..1.
    float audible_volume() const;

private:
    bool playing_ = false;
    double started_at_ = 0.0;
    int plays_ = 0;
};

// The listener's global volume, 0 to 1, applied by the mixer to every source.
struct AudioListener {
    static constexpr float default_volume = 1.0f;
    static float volume;
};

}  // namespace hg::engine
