/*
 * Drives the sound, volume and music code through an engine built for each test and judges it by
 * what the audio sources report: play counts, playback position and volumes. A base fixture loads
 * one sound manager with five named sources, and the slider and music fixtures build on it,
 * borrowing its door source as the song where one is needed. Time moves only when a test runs
 * frames or seconds, so clip lengths and waits together decide what is still sounding. The
 * settings and switches are reached through static calls and fields, so each test sets the ones it
 * depends on before it plays.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AudioManager.h"
#include "core/BgMusic.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Slider.h"
#include "support/Logged.h"

namespace hg {
namespace {

using Sound = SoundManager::Sound;
using hg::testing::logged;

// NeckBreakingSound is deliberately not assigned a source in this setup; the test for missing
// sources depends on that gap.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        // The scene builds nothing, so whatever is found after switching to it has survived from
        // the scene before.
        engine.scenes().add("Next", [](engine::Engine&) {});
        auto& holder = engine.create_object("SoundManager");
        sounds = &holder.add_component<SoundManager>();
        sounds->StabbingSound = &add_source(holder, "stab");
        sounds->HitEffect = &add_source(holder, "hit");
        sounds->TickTickSound = &add_source(holder, "tick");
        sounds->DoorOpenSound = &add_source(holder, "door");
        sounds->FireWork = &add_source(holder, "firework");
    }

    // The name goes to the new object first and is moved into the clip only afterwards; swapping
    // the two would create an unnamed object. Every clip lasts two seconds, which the timing in
    // the tests counts on.
    engine::AudioSource& add_source(engine::SceneObject& parent, std::string name) {
        auto& source = engine.create_object(name, &parent).add_component<engine::AudioSource>();
        source.clip = {std::move(name), 2.0f};
        return source;
    }

    // The frame after the request lets the new scene become current before the caller looks at the
    // result.
    void switch_scene() {
        engine.load_scene("Next");
        engine.run_frames(1);
    }

    engine::Engine engine;
    // Points into an object held by the engine, so it is usable only as long as that object lives.
    SoundManager* sounds = nullptr;
};

// Each sound is played, left for half a second and played again. A firework keeps its first run,
// giving one play at position 0.5, while the others start over, giving two plays at position 0.
TEST_F(SoundTest, FireworkIsNotRestartedWhileOtherSoundsAre) {
    struct Case {
        Sound sound;
        engine::AudioSource* source;
        int plays;
        float position;
    };
    for (auto [sound, source, plays, position] : {Case{Sound::FIREWORK, sounds->FireWork, 1, 0.5f},
                                                  {Sound::DoorOpenSound, sounds->DoorOpenSound, 2, 0.0f},
                                                  {Sound::HitEffect, sounds->HitEffect, 2, 0.0f}}) {
        sounds->Play(sound);
        engine.run_for(0.5);
        sounds->Play(sound);
        EXPECT_EQ(source->plays(), plays) << source->clip.name;
        EXPECT_NEAR(source->playback_time(), position, 1e-3) << source->clip.name;
    }
    // The firework began in the first round, so the three rounds have already used 1.5 seconds.
    // With 2.0 more it is 3.5 seconds past its start, well beyond its two-second clip, and Play
    // may start it again.
    engine.run_for(2.0);
    sounds->Play(Sound::FIREWORK);
    EXPECT_EQ(sounds->FireWork->plays(), 2) << "a firework that has ended plays again";
}

TEST_F(SoundTest, TheSoundSettingSilencesTheNamedSoundsToo) {
    struct Case {
        bool sound_on;
        int plays;
    };
    for (auto [sound_on, plays] : {Case{false, 0}, {true, 1}}) {
        PreferenceManager::setSoundStatus(sound_on);
        // The play count only grows over the life of the source, so each case compares against the
        // count taken just before it.
        const int before = sounds->HitEffect->plays();
        sounds->Play(Sound::HitEffect);
        EXPECT_EQ(sounds->HitEffect->plays() - before, plays) << "sound " << sound_on;
    }
}

// One case names a sound whose source was left unset, the other a number used here as an unknown
// sound. Both must be logged and skipped, by Play and StopSound alike.
TEST_F(SoundTest, MissingSourcesAndUnknownSoundsAreSkipped) {
    engine::log::capture();
    struct Case {
        Sound sound;
        const char* named;
    };
    for (auto [sound, named] :
         {Case{Sound::NeckBreakingSound, "NeckBreakingSound"}, {static_cast<Sound>(10), "sound 10"}}) {
        // Emptied for each case, so a message from the first cannot satisfy the check of the
        // second.
        engine::log::clear_recent();
        sounds->Play(sound);
        sounds->StopSound(sound);
        EXPECT_TRUE(logged(named)) << named;
    }
    // A skipped sound must not fall back to another source, so all five assigned ones have to show
    // zero plays.
    for (engine::AudioSource* source : {sounds->StabbingSound, sounds->HitEffect, sounds->TickTickSound,
                                        sounds->DoorOpenSound, sounds->FireWork})
        EXPECT_EQ(source->plays(), 0) << source->clip.name << " played in place of a missing sound";
}

TEST_F(SoundTest, StopAllSoundsStopsOnlyStabHitAndTick) {
    struct Case {
        Sound sound;
        engine::AudioSource* source;
        bool keeps_playing;
    };
    // Kept as an array because it is walked twice: once to start everything, once to compare after
    // the stop.
    const Case cases[] = {{Sound::StabbingSound, sounds->StabbingSound, false},
                          {Sound::HitEffect, sounds->HitEffect, false},
                          {Sound::TickTickSound, sounds->TickTickSound, false},
                          {Sound::DoorOpenSound, sounds->DoorOpenSound, true},
                          {Sound::FIREWORK, sounds->FireWork, true}};
    for (const Case& c : cases) sounds->Play(c.sound);
    // No time passes between starting and checking, so a silent source was stopped by this call
    // and did not simply reach its end.
    sounds->StopAllSounds();
    for (const Case& c : cases) EXPECT_EQ(c.source->is_playing(), c.keeps_playing) << c.source->clip.name;
}

TEST_F(SoundTest, TheInstanceIsTheLoadedManagerAndOutlivesSceneSwitches) {
    EXPECT_EQ(SoundManager::GetInstance(), sounds);
    engine.run_frames(1);
    switch_scene();
    ASSERT_NE(SoundManager::GetInstance(), nullptr);
    // Clearing the stored reference forces GetInstance to search again. Without this, the old
    // pointer alone could satisfy the comparison and would not show that the manager is still to
    // be found.
    SoundManager::INSTANCE.reset(nullptr);
    EXPECT_EQ(SoundManager::GetInstance(), sounds) << "found again after the switch";
    EXPECT_TRUE(sounds->DoorOpenSound->is_active_and_enabled());
}

// Uses a bare engine, because the fixture would load a manager. It also shows that no instance
// from an earlier engine is handed out.
TEST(SoundManagerAbsent, GetInstanceIsNoneWhenNoManagerIsLoaded) {
    engine::Engine engine;
    EXPECT_EQ(SoundManager::GetInstance(), nullptr);
}

// Only the first row meets all three conditions; each of the others breaks exactly one of them and
// expects no new play.
TEST_F(SoundTest, PlaySoundNeedsTheSettingTheSwitchAndASilentSource) {
    struct Case {
        int stored_sound;
        bool enabled;
        bool already_playing;
        int plays;
    };
    for (auto [stored_sound, enabled, already_playing, plays] :
         {Case{1, true, false, 1}, {1, true, true, 0}, {0, true, false, 0}, {1, false, false, 0}}) {
        engine::AudioSource* door = sounds->DoorOpenSound;
        // An earlier case may have left the door sounding, which would block the play this case is
        // meant to judge.
        door->stop();
        if (already_playing) door->play();
        // Read after the manual play above, so that play is not counted. In the already playing
        // case the count goes to 1 first, and playSound must leave it there.
        int before = door->plays();
        PreferenceManager::setSoundStatus(stored_sound == 1);
        Methods::isSoundEnabled = enabled;
        Methods::playSound(door);
        EXPECT_EQ(door->plays() - before, plays)
            << "sound " << stored_sound << ", enabled " << enabled << ", playing " << already_playing;
    }
    // There is nothing to compare here; the call only has to return when given no source.
    Methods::playSound(nullptr);
}

// The door source serves as the music. With the switch off, playMusic leaves it silent; with it
// on, the same call starts it.
TEST_F(SoundTest, MusicFollowsItsSwitchAndStopsAreSafeWithoutASource) {
    engine::AudioSource* music = sounds->DoorOpenSound;
    Methods::isMusicEnabled = false;
    Methods::playMusic(music);
    EXPECT_FALSE(music->is_playing());
    Methods::isMusicEnabled = true;
    Methods::playMusic(music);
    EXPECT_TRUE(music->is_playing());
    Methods::stopMusic(music);
    EXPECT_FALSE(music->is_playing());

    // Started directly on the source, so the result depends on stopSound alone and not on the
    // setting or the switch.
    sounds->HitEffect->play();
    Methods::stopSound(sounds->HitEffect);
    EXPECT_FALSE(sounds->HitEffect->is_playing());
    Methods::stopSound(nullptr);
    Methods::stopMusic(nullptr);
    Methods::playMusic(nullptr);
}

// The object passed to playPoolSound only supplies the clip; the sounding is done by separate
// voices, which can overlap and are used again once they end.
TEST_F(SoundTest, PooledSoundsOverlapAndReturnToThePool) {
    engine::AudioSource& shot = add_source(engine.create_object("gun"), "shot");
    shot.clip.length = 0.5f;
    // Voices are recognised by their object name. Passing true also counts those resting inactive
    // in the pool, passing false only those in use.
    auto voices = [this](bool include_inactive) {
        int count = 0;
        for (auto* source : engine.find_objects_of_type<engine::AudioSource>(include_inactive))
            count += source->object().name() == "PooledVoice" ? 1 : 0;
        return count;
    };

    // Counting inactive voices as well shows that a muted shot does not even create one.
    PreferenceManager::setSoundStatus(false);
    Methods::playPoolSound(&shot.object());
    EXPECT_EQ(voices(true), 0);

    PreferenceManager::setSoundStatus(true);
    Methods::playPoolSound(&shot.object());
    // Half of the 0.5-second clip has run, so the first voice is still busy and the second shot
    // needs another.
    engine.run_for(0.25);
    Methods::playPoolSound(&shot.object());
    EXPECT_EQ(voices(false), 2) << "the second shot does not cut off the first";
    EXPECT_FALSE(shot.is_playing()) << "the object's own source stays free";

    // The first voice ends at 0.5 seconds and the second at 0.75, so at 0.85 both have been
    // returned.
    engine.run_for(0.6);
    EXPECT_EQ(voices(false), 0) << "ended voices go back to the pool";
    // The total stays at two because this shot takes a resting voice; a third object would mean
    // the pool was passed over.
    Methods::playPoolSound(&shot.object());
    EXPECT_EQ(voices(true), 2) << "a pooled voice is reused";
    Methods::playPoolSound(nullptr);
}

// Both sliders begin at 0.7, a value no test expects, so a slider showing the right volume was set
// by the manager. The fields are filled in before the first frame, when the manager reads them.
class AudioManagerTest : public SoundTest {
protected:
    AudioManagerTest() {
        auto& panel = engine.create_object("settings");
        music_slider = &engine.create_object("music", &panel).add_component<engine::Slider>();
        sound_slider = &engine.create_object("sound", &panel).add_component<engine::Slider>();
        music_slider->set_value_without_notify(0.7f);
        sound_slider->set_value_without_notify(0.7f);
        manager = &panel.add_component<AudioManager>();
        manager->musicSlider = music_slider;
        manager->soundSlider = sound_slider;
        manager->bgSong = sounds->DoorOpenSound;
    }

    engine::Slider* music_slider = nullptr;
    engine::Slider* sound_slider = nullptr;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, AFreshInstallationStartsBothSlidersAtFullVolume) {
    // A low value left over from before, which the manager has to replace with full volume when
    // nothing is stored.
    engine::AudioListener::volume = 0.3f;
    engine.run_frames(1);
    EXPECT_EQ(music_slider->value(), 1.0f);
    EXPECT_EQ(sound_slider->value(), 1.0f);
    EXPECT_EQ(engine::AudioListener::volume, 1.0f) << "a new player hears the game";
    EXPECT_EQ(sounds->DoorOpenSound->volume, 1.0f);
}

TEST_F(AudioManagerTest, SlidersStartAtTheStoredVolumes) {
    // Stored before the first frame, since that is when the manager carries the stored volumes
    // over to the sliders.
    PreferenceManager::set_music_volume(0.25f);
    PreferenceManager::set_sound_volume(0.5f);
    engine.run_frames(1);
    EXPECT_FLOAT_EQ(music_slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(sound_slider->value(), 0.5f);
}

TEST_F(AudioManagerTest, MovedSlidersSetTheVolumesAndStoreThem) {
    // The start-up has to be over before the sliders move, or it would put the stored volumes back
    // over the new values.
    engine.run_frames(1);
    music_slider->set_value(0.4f);
    // The fixture connects no slider callback, so the test calls the handler itself. Music volume
    // goes to the song's own source, whereas sound volume goes to the listener and so affects
    // everything heard.
    manager->MusicControl();
    EXPECT_FLOAT_EQ(sounds->DoorOpenSound->volume, 0.4f);
    EXPECT_FLOAT_EQ(engine.settings().get_float("MusicVolume"), 0.4f);

    sound_slider->set_value(0.3f);
    manager->SoundControl();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.3f);
    EXPECT_FLOAT_EQ(engine.settings().get_float("SoundVolume"), 0.3f);
}

class BgMusicTest : public SoundTest {
protected:
    // The one-minute clip cannot run out during a test. Mute starts as true so that a cleared flag
    // shows which object took over the music.
    BgMusic& add_music(const std::string& name) {
        auto& holder = engine.create_object(name);
        auto& source = holder.add_component<engine::AudioSource>();
        source.clip = {name, 60.0f};
        auto& music = holder.add_component<BgMusic>();
        music.mute = true;
        return music;
    }
};

// The first object claims the music and carries it across the switch. The second is added
// afterwards, is counted, and otherwise stays exactly as it was built: muted and silent.
TEST_F(BgMusicTest, TheFirstPlaysAcrossScenesAndLaterOnesDoNothing) {
    BgMusic& first = add_music("theme");
    engine.run_frames(1);
    switch_scene();
    BgMusic& second = add_music("theme again");
    engine.run_frames(1);

    EXPECT_EQ(BgMusic::objectCounts, 2);
    EXPECT_FALSE(first.mute);
    EXPECT_TRUE(first.object().get_component<engine::AudioSource>()->is_playing())
        << "kept playing across the switch";
    EXPECT_EQ(first.object().get_component<engine::AudioSource>()->plays(), 1) << "never restarted";
    EXPECT_TRUE(second.mute);
    EXPECT_FALSE(second.object().get_component<engine::AudioSource>()->is_playing());

    switch_scene();
    EXPECT_FALSE(first.object().destroyed());
    // Looked up by name because the reference to the second object may no longer be used once its
    // scene is gone.
    EXPECT_EQ(engine.find("theme again"), nullptr) << "the second one ends with its scene";
}

}  // namespace
}  // namespace hg
