#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/templates/Guards.h"
#include "core/Constants.h"
#include "core/Methods.h"
#include "enemies/AIController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"

namespace hg {

// A 60 m floor with a baked navigation mesh and a camera; guards are made from the shipped
// templates. The static state the guards read goes back to its class defaults afterwards.
class GuardScene : public ::testing::Test {
protected:
    static constexpr int punch = 0, stick = 1, taser = 2, random = 3, gun = 4, smart = 5;

    GuardScene() {
        engine::log::capture();
        auto& floor = engine.create_object("Floor");
        auto& ground = floor.add_component<engine::BoxCollider>();
        ground.size = {60.0f, 1.0f, 60.0f};
        ground.center = {0.0f, -0.5f, 0.0f};
        engine.create_object("Camera").set_tag("MainCamera");
        scenery = engine.root_objects();
        engine.navigation().rebuild();
    }

    engine::SceneObject& guard(int prefab, const glm::vec3& at = {}, bool riot = false) {
        const auto& list = riot ? content::riot_guard_templates() : content::guard_templates();
        return engine.instantiate(*list.at(static_cast<std::size_t>(prefab)), at);
    }

    // A bare stand-in for whoever the guard goes for.
    engine::SceneObject& target(const glm::vec3& at, const std::string& tag = Constants::BRASK_TAG_PLAYER) {
        auto& made = engine.create_object(tag);
        made.set_tag(tag);
        made.transform().set_position(at);
        return made;
    }

    static AIController& ai(engine::SceneObject& guard) { return *guard.get_component<AIController>(); }
    static engine::Animator& anim(engine::SceneObject& guard) {
        return *guard.get_component<engine::Animator>();
    }

    // Removes everything but the scenery.
    void clear() {
        for (engine::SceneObject* root : engine.root_objects())
            if (std::find(scenery.begin(), scenery.end(), root) == scenery.end()) engine.destroy(*root);
        engine.run_frames(1);
    }

    engine::Engine engine{{.seed = 5}};
    std::vector<engine::SceneObject*> scenery;
};

}  // namespace hg
