/*
 * Builds the game that the HUD tests run in and gives them the means to drive and watch it. The
 * constructor sets up the surroundings first and the HUD last, then runs two frames so that the
 * components have started before a test body begins. Tests act through simulated presses and read
 * the result from active objects, sound plays and the captured log.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "content/ui/GameplayHud.h"
#include "core/Constants.h"
#include "core/Methods.h"
#include "core/PreferenceManager.h"
#include "core/SoundManager.h"
#include "enemies/EnemySpawnManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Widget.h"
#include "hud/HudScript.h"
#include "player/HealthController.h"
#include "services/bannerads.h"
#include "tests/support/FakeAdvertService.h"

namespace hg::testing {

// The gameplay HUD as content builds it, with the scenes it leaves for, an advert entry point,
// the tick sound and a player. Static game state goes back to its class defaults afterwards.
class HudFixture {
public:
    HudFixture() {
        engine::log::capture();
        engine::log::clear_recent();
        auto fake = std::make_unique<FakeAdvertService>(engine);
        // The raw pointer is taken before ownership moves to the engine. It is valid only while
        // the engine keeps this service.
        fake_adverts = fake.get();
        engine.set_adverts(std::move(fake));
        for (const char* scene : {"Menu", "office environment", "hintMode"})
            engine.scenes().add(scene, [](engine::Engine&) {});
        engine.create_object(bannerads::object_name).add_component<bannerads>();
        auto& sounds = engine.create_object("SoundContainer").add_component<SoundManager>();
        sounds.TickTickSound = &engine.create_object("Tick").add_component<engine::AudioSource>();
        sounds.RevivePlayerSound = &engine.create_object("Revive").add_component<engine::AudioSource>();
        auto& spawner = engine.create_object("SpawnManager");
        spawner.set_tag(Constants::T_SPAWNMANAGER);
        spawner.add_component<EnemySpawnManager>();
        auto& inmate = engine.create_object("Inmate");
        inmate.set_tag(Constants::BRASK_TAG_PLAYER);
        health = &inmate.add_component<HealthController>();
        health->characterType = HealthController::ObjectType::PLAYER;
        // Built after the adverts, sounds, spawner and player, so they exist when the HUD's first
        // frames run.
        hud = content::build_gameplay_hud(engine).get_component<HudScript>();
        engine.run_frames(2);
    }

    FakeAdvertService& adverts() { return *fake_adverts; }

    engine::SceneObject& named(const char* name) {
        engine::SceneObject* found = engine.find(name);
        // Throws instead of returning null, so a missing or inactive object fails the test with
        // its name rather than with a crash.
        if (!found) throw std::runtime_error(std::string{"no active object "} + name);
        return *found;
    }

    // A tap where a person would tap the control.
    void press(const char* name) {
        auto* widget = named(name).get_component<engine::Widget>();
        engine.input().press_pointer(widget->center());
        // Press and release fall in different frames so the control sees both. The two frames
        // after the release let its handler take effect; a press therefore moves the game on by
        // three frames.
        engine.run_frames(1);
        engine.input().release_pointer();
        engine.run_frames(2);
    }

    // Counts from the start of the fixture and isn't reset, so a test that wants a change must
    // compare two readings.
    int ticks() { return SoundManager::GetInstance()->TickTickSound->plays(); }

    // Counts matching lines, not matches: a line that has the text twice counts once.
    static int times_logged(const std::string& text) {
        auto lines = engine::log::recent();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    static bool logged(const std::string& text) { return times_logged(text) > 0; }

    // Declared first and so destroyed last, after the pointers below that refer to objects inside
    // it. The fixed seed keeps random choices the same from run to run.
    engine::Engine engine{{.seed = 5}};
    FakeAdvertService* fake_adverts = nullptr;
    HealthController* health = nullptr;
    HudScript* hud = nullptr;
};

}  // namespace hg::testing
