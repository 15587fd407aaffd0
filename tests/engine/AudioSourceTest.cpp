/*
 * Checks when an AudioSource counts as playing, how far it has played and how loud it is heard.
 * The fixture builds an engine with one object and one source holding a one-second clip; tests
 * call play or stop, let the engine run for some seconds and ask the source for its state. Sources
 * share the static AudioListener::volume, which the fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Engine.h"

namespace hg::engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // The body runs after the members below are initialized, so source already refers to the added
    // component.
    AudioSourceTest() { source.clip = {"door", 1.0f}; }
    // The volume is static and outlives the fixture; without this reset a test that changes it
    // would affect later ones.
    ~AudioSourceTest() override { AudioListener::volume = 1.0f; }

    // Declared first because object and source are created from it in declaration order.
    Engine engine;
    SceneObject& object = engine.create_object("speaker");
    AudioSource& source = object.add_component<AudioSource>();
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeUnlessItLoops) {
    struct Case {
        bool loop;
        float clip_length;
        double after;
        bool playing;
    };
    // A clip of length 0 never counts as playing, not even when it loops.
    for (auto [loop, clip_length, after, playing] : {Case{false, 1.0f, 0.5, true},
                                                     {false, 1.0f, 1.05, false},
                                                     {true, 1.0f, 5.0, true},
                                                     {true, 0.0f, 0.5, false},
                                                     {false, 0.0f, 0.0, false}}) {
        source.loop = loop;
        source.clip.length = clip_length;
        // Game time stands still, so a clip that ends here must have been measured in real time.
        engine.time().set_time_scale(0.0f);
        source.play();
        engine.run_for(after);
        EXPECT_EQ(source.is_playing(), playing)
            << "loop " << loop << ", length " << clip_length << ", " << after << " s";
        // Ends a looping clip so that the next row starts from silence.
        source.stop();
    }
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningAndStopEndsIt) {
    source.play();
    engine.run_for(0.6);
    EXPECT_NEAR(source.playback_time(), 0.6f, 1e-3);
    source.play();
    EXPECT_EQ(source.plays(), 2);
    EXPECT_NEAR(source.playback_time(), 0.0f, 1e-6);
    // Without the restart the clip would now be at 1.2 s, past its length of 1 s.
    engine.run_for(0.6);
    EXPECT_TRUE(source.is_playing()) << "a restarted clip runs its full length again";
    source.stop();
    EXPECT_FALSE(source.is_playing());
    EXPECT_EQ(source.playback_time(), 0.0f);
}

TEST_F(AudioSourceTest, AnInactiveSourceIsSilent) {
    source.play();
    object.set_active(false);
    EXPECT_FALSE(source.is_playing()) << "deactivation stops the sound";
    source.play();
    EXPECT_FALSE(source.is_playing());
    // The play on the inactive object isn't counted; only the first one is.
    EXPECT_EQ(source.plays(), 1);

    // Disabled before the object is activated again, so that the flag alone keeps the source
    // silent.
    source.set_enabled(false);
    object.set_active(true);
    source.play();
    EXPECT_FALSE(source.is_playing()) << "a disabled source cannot play";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    SceneObject& radio = engine.create_object("radio");
    // Inactive while it is set up; otherwise the source would be enabled before play_on_awake is
    // true.
    radio.set_active(false);
    auto& music = radio.add_component<AudioSource>();
    music.clip = {"theme", 10.0f};
    music.play_on_awake = true;
    EXPECT_FALSE(music.is_playing());
    radio.set_active(true);
    EXPECT_TRUE(music.is_playing());
    radio.set_active(false);
    radio.set_active(true);
    EXPECT_EQ(music.plays(), 2);
}

TEST_F(AudioSourceTest, TheListenerVolumeScalesEverySource) {
    struct Case {
        float volume, listener, audible;
    };
    // The volume is held to 0..1 before it is multiplied: 2.0 under 0.5 gives 1 * 0.5 = 0.5, not
    // 1. A listener volume of 3 can't lift the result above 1 either.
    for (auto [volume, listener, audible] : {Case{1.0f, 1.0f, 1.0f},
                                             {0.5f, 0.5f, 0.25f},
                                             {0.8f, 0.0f, 0.0f},
                                             {2.0f, 0.5f, 0.5f},
                                             {-1.0f, 1.0f, 0.0f},
                                             {1.0f, 3.0f, 1.0f}}) {
        source.volume = volume;
        AudioListener::volume = listener;
        EXPECT_FLOAT_EQ(source.audible_volume(), audible) << volume << " under " << listener;
    }
}

}  // namespace
}  // namespace hg::engine
