/*
 * Checks the parts the window version is built from, without opening a window: generated shapes,
 * synthesised clips, the mixer, and the way keys and mouse reach the engine. Shape and sound
 * functions are called directly and their output measured. The mixer and input tests each own an
 * engine, change its sources or feed it SDL events, let the mixer or the mapper take up the
 * change, and look at the samples or clicks that result. The last tests run the whole program with
 * no display set and read its exit code and messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/desktop/ClipSynth.h"
#include "app/desktop/Controls.h"
#include "app/desktop/InputMapper.h"
#include "app/desktop/Mixer.h"
#include "app/desktop/ShapeMesh.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/RunHollowgate.h"
#include "support/TempDir.h"

namespace hg::app::desktop {
namespace {

TEST(DesktopShapes, UnitShapesHaveTheirExtentAndOutwardNormals) {
    struct Case {
        const char* name;
        MeshData mesh;
        glm::vec3 extent;
    };
    // A capsule asked for at 0.5 high still comes out 1 high, since its round ends alone take up
    // the unit diameter.
    for (const auto& [name, mesh, extent] : {Case{"box", box_mesh(), {1.0f, 1.0f, 1.0f}},
                                             {"sphere", sphere_mesh(), {1.0f, 1.0f, 1.0f}},
                                             {"capsule", capsule_mesh(2.5f), {1.0f, 2.5f, 1.0f}},
                                             {"short capsule", capsule_mesh(0.5f), {1.0f, 1.0f, 1.0f}},
                                             {"plane", plane_mesh(), {1.0f, 0.0f, 1.0f}}}) {
        glm::vec3 low{1e9f}, high{-1e9f};
        for (const auto& vertex : mesh.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f) << name;
            // Outward: the normal points away from the centre line of the shape.
            glm::vec3 from_axis = vertex.position;
            // A capsule's centre line is a segment, so its height is measured from the nearest
            // point of that segment. For height 2.5 it runs from -0.75 to 0.75: a vertex at y 1.25
            // keeps 0.5, one at y 0.5 keeps 0 and only its sideways part counts.
            if (std::string{name}.find("capsule") != std::string::npos)
                from_axis.y = vertex.position.y -
                              glm::clamp(vertex.position.y, -(extent.y - 1.0f) / 2, (extent.y - 1.0f) / 2);
            // A vertex on the centre has no outward direction to compare. A flat shape through the
            // origin has its normals at right angles to its vertices, so the product is about 0
            // and the bound just below zero lets it pass.
            if (glm::length(from_axis) > 1e-4f) {
                EXPECT_GE(glm::dot(vertex.normal, from_axis), -1e-4f) << name;
            }
        }
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(high[axis] - low[axis], extent[axis], 1e-4f) << name << axis;
        EXPECT_EQ(mesh.indices.size() % 3, 0u) << name;
        for (auto index : mesh.indices) EXPECT_LT(index, mesh.vertices.size()) << name;
    }
}

TEST(DesktopSound, ClipsGetASoundOfTheirKindAndLength) {
    struct Case {
        const char* clip;
        ClipKind kind;
    };
    // HitEffect is a thud but GuardHitVoice a voice, so a match on Hit alone cannot decide the
    // kind. InmateAttack and GuardDeath count as voices though neither name says so.
    for (auto [clip, kind] : {Case{"ButtonPressedSound", ClipKind::Click},
                              {"TickTickSound", ClipKind::Tick},
                              {"BodayFallingSound", ClipKind::Thud},
                              {"HitEffect", ClipKind::Thud},
                              {"KickSwing", ClipKind::Whoosh},
                              {"GuardFootstep", ClipKind::Step},
                              {"GuardHitVoice", ClipKind::Voice},
                              {"InmateAttack", ClipKind::Voice},
                              {"GuardDeath", ClipKind::Voice},
                              {"BGMusic", ClipKind::Music},
                              {"levelUpSound", ClipKind::Chime},
                              {"", ClipKind::Chime}})
        EXPECT_EQ(clip_kind(clip), kind) << clip;

    // Length is seconds times sample rate: 0.5 * 48000 = 24000. The cap below works the same way,
    // 16 * 1000 = 16000 rather than 600000.
    EXPECT_EQ(synthesise(ClipKind::Thud, 0.5f, 48000).size(), 24000u);
    EXPECT_EQ(synthesise(ClipKind::Music, 600.0f, 1000).size(), 16000u) << "long clips are loops of 16 s";
    for (ClipKind kind : {ClipKind::Click, ClipKind::Tick, ClipKind::Thud, ClipKind::Whoosh, ClipKind::Step,
                          ClipKind::Voice, ClipKind::Music, ClipKind::Chime}) {
        // A length of 0 must still give a clip to play, and front() and back() below need at least
        // one sample, hence the ASSERT.
        const std::vector<float> samples = synthesise(kind, 0.0f, 48000);
        ASSERT_FALSE(samples.empty());
        float loudest = 0.0f;
        for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
        EXPECT_GT(loudest, 0.05f) << static_cast<int>(kind);
        EXPECT_LE(loudest, 1.0f);
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01f) << "no click at either end";
    }
}

class MixerTest : public ::testing::Test {
protected:
    engine::AudioSource& source(const char* clip, float length, bool loop = false) {
        auto& made = engine.create_object(clip).add_component<engine::AudioSource>();
        made.clip = {clip, length};
        made.loop = loop;
        return made;
    }
    // follow() comes first so that plays, stops and volume changes made since the last call reach
    // the mixer before it mixes. The buffer starts at zero, so the peak is that of the mixer's
    // output alone.
    float loudest(std::size_t samples) {
        mixer.follow(engine);
        std::vector<float> out(samples, 0.0f);
        mixer.mix(out);
        float peak = 0.0f;
        for (float sample : out) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    engine::Engine engine;
    Mixer mixer{1000};
};

TEST_F(MixerTest, PlayingSourcesSoundAtTheirAudibleVolumeAndStopWithTheirSource) {
    auto& hit = source("HitEffect", 0.3f);
    engine.run_frames(1);
    EXPECT_EQ(loudest(100), 0.0f) << "silent until played";
    hit.play();
    const float full = loudest(100);
    EXPECT_GT(full, 0.1f);
    EXPECT_EQ(mixer.voices(), 1u);

    // The 0.3 s clip holds 300 samples, of which 100 have been mixed. Playing again must go back
    // to the first one, so both peaks are taken over the same 100 samples and differ only by the
    // volume.
    hit.play();
    hit.volume = 0.5f;
    EXPECT_NEAR(loudest(100), full * 0.5f, 1e-4f) << "a new play starts the clip again, at the new volume";
    // This volume is static and shared by the whole process, so it is put back to 1 before the
    // test ends; left at 0, it could silence later tests.
    engine::AudioListener::volume = 0.0f;
    EXPECT_EQ(loudest(100), 0.0f);
    engine::AudioListener::volume = 1.0f;

    hit.stop();
    EXPECT_EQ(loudest(100), 0.0f);
    EXPECT_EQ(mixer.voices(), 0u);
}

TEST_F(MixerTest, LoopsGoRoundAndOneShotsEndWithTheirClip) {
    auto& music = source("BGMusic", 0.2f, true);
    auto& tick = source("TickTickSound", 0.2f);
    music.play();
    tick.play();
    mixer.follow(engine);
    // 200 samples at 1000 a second are 0.2 s, exactly one round of the loop and the whole of the
    // tick. The second buffer therefore starts at the loop's first sample and can be compared with
    // the clip index by index.
    std::vector<float> first(200, 0.0f), again(200, 0.0f);
    mixer.mix(first);
    tick.stop();
    mixer.follow(engine);
    mixer.mix(again);
    // The loop's second round after the tick stopped is the loop alone.
    std::vector<float> loop_only = synthesise(ClipKind::Music, 0.2f, 1000);
    for (std::size_t i = 0; i < again.size(); i += 17) EXPECT_NEAR(again[i], loop_only[i], 1e-5f) << i;
}

// A window of twice the canvas, so window pixels are half canvas units.
class DesktopInputTest : public ::testing::Test {
protected:
    DesktopInputTest() {
        auto& canvas = engine.create_object("Canvas");
        canvas.add_component<engine::Canvas>();
        auto& object = engine.create_object("PunchButton", &canvas);
        object.transform().local_position = {400.0f, -200.0f, 0.0f};
        button = &object.add_component<engine::Button>();
        button->size = {100.0f, 100.0f};
        button->on_click = [this] { ++clicks; };
        engine.run_frames(1);
    }

    SDL_Event key(SDL_Scancode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = code;
        return event;
    }
    SDL_Event mouse(Uint32 type, glm::vec2 at) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
        return event;
    }
    // One frame per event: a press and its release never share a frame, so a test can look at the
    // button in between.
    void feed(const SDL_Event& event) {
        input.handle(event, window);
        engine.run_frames(1);
    }

    engine::Engine engine;
    InputMapper input{engine};
    glm::vec2 window{2560.0f, 1440.0f};
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(DesktopInputTest, ClicksLandOnTheWidgetUnderTheMouse) {
    // Canvas (400, -200) is window pixel (1280 + 800, 720 + 400).
    feed(mouse(SDL_MOUSEBUTTONDOWN, {2080.0f, 1120.0f}));
    EXPECT_TRUE(button->pressed());
    feed(mouse(SDL_MOUSEBUTTONUP, {2080.0f, 1120.0f}));
    EXPECT_EQ(clicks, 1);
    feed(mouse(SDL_MOUSEBUTTONDOWN, {1280.0f, 720.0f}));
    feed(mouse(SDL_MOUSEBUTTONUP, {1280.0f, 720.0f}));
    EXPECT_EQ(clicks, 1) << "the middle of the window is not the button";
}

TEST_F(DesktopInputTest, AHudKeyPressesItsButtonWhileHeldAndKeysReachTheEngine) {
    feed(key(SDL_SCANCODE_SPACE, true));
    EXPECT_TRUE(engine.input().key(engine::Key::Space));
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(clicks, 0);
    feed(key(SDL_SCANCODE_SPACE, false));
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 1);

    button->object().set_active(false);
    feed(key(SDL_SCANCODE_SPACE, true));
    feed(key(SDL_SCANCODE_SPACE, false));
    EXPECT_EQ(clicks, 1) << "a hidden button is not pressed";
    feed(key(SDL_SCANCODE_ESCAPE, true));
    EXPECT_TRUE(engine.input().back_pressed());
}

TEST_F(DesktopInputTest, SpaceGivesAWaitingMessageItsOkAndDigitKeysTypeOnTheKeypad) {
    auto& canvas = *engine.find("Canvas");
    int oks = 0;
    std::string typed;
    auto add_button = [&](const std::string& name, glm::vec2 at, std::function<void()> click) {
        auto& object = engine.create_object(name, &canvas);
        object.transform().local_position = {at.x, at.y, 0.0f};
        auto& made = object.add_component<engine::Button>();
        made.size = {60.0f, 60.0f};
        made.on_click = std::move(click);
        return &object;
    };
    engine::SceneObject* ok = add_button("EquipOkButton", {-400.0f, 0.0f}, [&] { ++oks; });
    add_button("7", {0.0f, 200.0f}, [&] { typed += '7'; });
    add_button("0", {-200.0f, 200.0f}, [&] { typed += '0'; });
    engine.run_frames(1);

    feed(key(SDL_SCANCODE_SPACE, true));
    feed(key(SDL_SCANCODE_SPACE, false));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(clicks, 0) << "the waiting message takes the key before the punch";
    ok->set_active(false);
    feed(key(SDL_SCANCODE_SPACE, true));
    feed(key(SDL_SCANCODE_SPACE, false));
    EXPECT_EQ(clicks, 1) << "with no message up the key punches again";

    // 7 comes twice to show that a key types again once it has been released; each digit key finds
    // the button named by its digit.
    for (SDL_Scancode digit : {SDL_SCANCODE_7, SDL_SCANCODE_0, SDL_SCANCODE_7}) {
        feed(key(digit, true));
        feed(key(digit, false));
    }
    EXPECT_EQ(typed, "707");
}

TEST(DesktopControls, KeysMapToTheEnginesKeysAndHudKeysStayClearOfMovement) {
    struct Case {
        SDL_Scancode scancode;
        std::optional<engine::Key> key;
    };
    // SDL numbers its digit scancodes 1 to 9 and then 0, so 0 is the case that counting up from 1
    // would get wrong. Caps Lock has no engine key and gives nullopt.
    for (auto [scancode, key] : {Case{SDL_SCANCODE_A, engine::Key::A},
                                 {SDL_SCANCODE_Z, engine::Key::Z},
                                 {SDL_SCANCODE_1, engine::Key::Digit1},
                                 {SDL_SCANCODE_0, engine::Key::Digit0},
                                 {SDL_SCANCODE_9, engine::Key::Digit9},
                                 {SDL_SCANCODE_F11, engine::Key::F11},
                                 {SDL_SCANCODE_ESCAPE, engine::Key::Escape},
                                 {SDL_SCANCODE_UP, engine::Key::Up},
                                 {SDL_SCANCODE_CAPSLOCK, std::nullopt}})
        EXPECT_EQ(engine_key(scancode), key) << SDL_GetScancodeName(scancode);

    std::set<SDL_Scancode> taken{SDL_SCANCODE_W,      SDL_SCANCODE_A,  SDL_SCANCODE_S,  SDL_SCANCODE_D,
                                 SDL_SCANCODE_I,      SDL_SCANCODE_J,  SDL_SCANCODE_K,  SDL_SCANCODE_L,
                                 SDL_SCANCODE_ESCAPE, SDL_SCANCODE_F1, SDL_SCANCODE_F3, SDL_SCANCODE_F11};
    // insert() reports false for a key already in the set, so this catches a control that takes a
    // reserved key and also two controls that share one. A key given a new fixed function belongs
    // in the set above.
    for (const HudControl& control : hud_controls())
        for (SDL_Scancode scancode : control.keys)
            EXPECT_TRUE(taken.insert(scancode).second) << control.action;
}

// Runs with no display at all, whatever the machine has.
class NoDisplayTest : public ::testing::Test {
protected:
    NoDisplayTest() {
        // The values are copied into strings before unsetenv, since the pointer getenv returns
        // need not outlive the change. Only variables that were set are saved, so the destructor
        // does not create one that was missing.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    ~NoDisplayTest() override {
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    }

    std::vector<std::pair<std::string, std::string>> saved;
    hg::testing::TempDir dir;
};

TEST_F(NoDisplayTest, TheGameSaysSoInOneLineAndPlaysHeadless) {
    auto run = hg::testing::run_hollowgate({"--data-dir", dir.path().string(), "--seconds", "0.5"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // One newline means one line: the fallback says a single thing, and the run still counts as a
    // success.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("hollowgate: no display")) << run.err;
    EXPECT_NE(run.err.find("running the headless game"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("scene \"Menu\""), std::string::npos) << run.out;
}

TEST_F(NoDisplayTest, AScreenshotWithoutADisplayFailsAndBadOptionsAreRefused) {
    auto shot = hg::testing::run_hollowgate(
        {"--data-dir", dir.path().string(), "--seconds", "0.5", "--screenshot", (dir / "a.png").string()});
    // 1 stands for a run that could not do what was asked; the same option together with
    // --headless below is refused as a wrong command line, with 2.
    EXPECT_EQ(shot.exit_code, 1);
    EXPECT_NE(shot.err.find("no screenshot"), std::string::npos) << shot.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));

    EXPECT_EQ(hg::testing::run_hollowgate({"--headless", "--screenshot", "a.png"}).exit_code, 2);
}

}  // namespace
}  // namespace hg::app::desktop
