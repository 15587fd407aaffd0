#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameplayScene.h"
#include "core/Constants.h"
#include "core/LevelSpawnDef.h"
#include "core/Methods.h"
#include "core/SoundManager.h"
#include "enemies/EnemySpawnManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/HudScript.h"
#include "player/HealthController.h"
#include "player/PlayerEscape.h"
#include "support/TempDir.h"

namespace hg::testing {

// Where `EscapeScene::play` starts the inmate unless a level says otherwise.
inline constexpr glm::vec3 level_start{-17.0f, 0.0f, -17.0f};

inline nlohmann::json marker(float x, float z, float yaw = 0.0f) {
    return {{"position", {x, 0, z}}, {"rotation", {0, yaw, 0}}};
}

// An escape level of our own in the shipped "office environment" scene: the definition goes to
// a fresh assets folder the engine reads, the scene loads as the menu loads it, and the mission
// is continued from its screen. The inmate is put where a test wants him, and the physics step
// that follows reports what he walked into.
class EscapeScene {
public:
    EscapeScene() {
        link_shipped_models();
        content::register_game_scenes(engine.scenes());
    }
    ~EscapeScene() {
        Methods::resumeGame();
        Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
        Constants::Selected_Level = 1;
        Constants::Password = "7391";
        Constants::NoOfKeys = 0;
        Constants::NoOfTimeBombs = 0;
        Constants::NoOfGasCylinders = 0;
        Constants::IsKeyEquipped = false;
        Constants::IsBombEquipped = false;
        Constants::isDoorOpen = false;
        Constants::InDoorCollider = false;
        Constants::NumberOfEnemyKilled = 0;
        Constants::NumberOfHints = 0;
        Constants::isGameOver = false;
        Constants::cashcollected = 0;
        Constants::lastSurvKilled = 0;
        SoundManager::INSTANCE.reset(nullptr);
    }
    EscapeScene(const EscapeScene&) = delete;
    EscapeScene& operator=(const EscapeScene&) = delete;

    // A level that starts the inmate in the south-west corner of the offices, with the escape
    // chain's points where `definition` does not say otherwise.
    void play(int level, const nlohmann::json& definition = nlohmann::json::object()) {
        nlohmann::json made = {{"LevelNumber", "Level " + std::to_string(level)},
                               {"levelDescription", "Get out."},
                               {"isEscapeLevel", true},
                               {"levelDuration", 600},
                               {"playerPosition", marker(level_start.x, level_start.z)},
                               {"EscapeCheckPint", marker(16, 16)},
                               {"SafeArea", marker(18, 19)}};
        made.update(definition);
        Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
        Constants::Selected_Level = level;
        const auto file = assets / (LevelSpawnDef::path_for(Constants::GAME_MODE::ESCAPE, level) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file} << made.dump(2);
        engine.open_first_scene(content::office_gameplay_scene);
        engine.run_frames(2);
        ASSERT_TRUE(press("MissionContinueButton"));
        engine.run_frames(2);
    }

    engine::SceneObject& inmate() const { return *engine.find_with_tag(Constants::BRASK_TAG_PLAYER); }
    PlayerEscape& escape() const { return *inmate().get_component<PlayerEscape>(); }
    HealthController& health() const { return *inmate().get_component<HealthController>(); }
    EnemySpawnManager& spawner() const {
        return *engine.find_with_tag(Constants::T_SPAWNMANAGER)->get_component<EnemySpawnManager>();
    }
    HudScript& hud() const { return *engine.find_with_tag(Constants::T_HUD)->get_component<HudScript>(); }

    // Puts the inmate's feet at `at`, facing +x unless told, and lets two physics steps report.
    void stand_at(const glm::vec3& at, float yaw = 90.0f) {
        inmate().transform().set_position({at.x, 0.0f, at.z});
        inmate().transform().set_euler_angles({0.0f, yaw, 0.0f});
        engine.run_frames(3);
    }
    void stand_on(const engine::SceneObject& object) { stand_at(object.transform().position()); }
    // Far from everything of the level, in the west hall's north end.
    void step_away() { stand_at({-4.0f, 0.0f, 18.0f}); }

    // A click on a control shown on screen; false when it is not there to be clicked.
    bool press(const std::string& name) {
        engine::SceneObject* holder = engine.find(name);
        auto* button = holder ? holder->get_component<engine::Button>() : nullptr;
        if (!button || !button->click()) return false;
        engine.run_frames(1);
        return true;
    }
    // Frames until `done` holds, for at most `seconds`; false when it never did.
    bool run_until(const std::function<bool()>& done, double seconds) {
        const double until = engine.time().real_time() + seconds;
        while (!done()) {
            if (engine.time().real_time() >= until) return false;
            engine.run_frames(1);
        }
        return true;
    }

    bool shown(const std::string& name) const { return engine.find(name) != nullptr; }
    std::string text_of(const std::string& name) const {
        engine::SceneObject* holder = engine.find(name);
        auto* label = holder ? holder->get_component<engine::Text>() : nullptr;
        return label ? label->text : std::string{};
    }

    TempDir assets;
    engine::Engine engine{{.assets_dir = assets.path(), .seed = 7}};

private:
    // The characters' clips carry the markers that open and close every blow, so the shipped
    // models stand beside the test's own level.
    void link_shipped_models() {
        const char* source = std::getenv("HG_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "HG_SOURCE_DIR names the source tree";
        std::filesystem::create_directory_symlink(std::filesystem::path{source} / "assets" / "models",
                                                  assets.path() / "models");
    }
};

}  // namespace hg::testing
