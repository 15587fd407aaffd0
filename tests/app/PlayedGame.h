#pragma once

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/LevelRun.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameplayScene.h"
#include "core/BgMusic.h"
#include "core/Constants.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "menus/LevelButtonController.h"
#include "tests/support/FakeAdvertService.h"

namespace hg::testing {

// One run of the game as a player starts it: the start scene, the menu it hands over to, and a
// level entered the way the menu enters it. Nothing is added to the scenes the game builds.
class Game {
public:
    explicit Game(bool through_start_up = true) {
        auto fake = std::make_unique<FakeAdvertService>(engine);
        fake_adverts = fake.get();
        engine.set_adverts(std::move(fake));
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(engine.scenes().first());
        if (through_start_up) engine.run_for(0.5);
    }

    void enter_level(Constants::GAME_MODE mode, int level) {
        app::LevelEntry entry{mode, level};
        for (int frame = 0; frame < 120 && engine.active_scene() != content::gameplay_scene_for(mode);
             ++frame) {
            engine.run_frames(1);
            entry.after_frame(engine);
        }
        engine.run_frames(3);
    }

    void press(const char* button) {
        engine::SceneObject* holder = engine.find(button);
        ASSERT_NE(holder, nullptr) << button;
        EXPECT_TRUE(holder->get_component<engine::Button>()->click()) << button;
        engine.run_frames(2);
    }

    template <class T>
    T& only() {
        T* found = engine.find_object_of_type<T>(true);
        if (!found) throw std::runtime_error("the scene holds no such component");
        return *found;
    }

    FakeAdvertService& adverts() { return *fake_adverts; }

    engine::Engine engine{{.seed = 7}};
    FakeAdvertService* fake_adverts = nullptr;
};

}  // namespace hg::testing
