/*
 * Sends a crowd of riot guards at one inmate and measures how close the bodies come and how they
 * spread round him. The constructor makes the inmate, and chaser() makes each guard and records it
 * in the guards list, which the measuring helpers read. A gap is the distance between two centres
 * on the floor plane less both radii, so height plays no part. The list holds plain pointers and
 * must be emptied whenever its guards are destroyed.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "content/templates/Inmate.h"
#include "core/PreferenceManager.h"
#include "engine/physics/CharacterController.h"
#include "player/HealthController.h"
#include "tests/enemies/GuardScene.h"

namespace hg {
namespace {

// Enough health for the inmate to outlast every blow of a ten second run.
constexpr float undying = 1e9f;

// Riot guards of the shipped templates, every kind in turn, all chasing one inmate.
class GuardCrowdTest : public GuardScene {
protected:
    GuardCrowdTest() {
        PreferenceManager::setItemEquipped(Constants::StoreItem::Item1);
        Constants::SelectedGameMode = Constants::GAME_MODE::RIOT;
        inmate = &engine.instantiate(content::inmate_template());
        inmate->get_component<HealthController>()->health = undying;
    }

    // Riot templates come with isNeedToChase off, so it is switched on here. The run threshold of
    // 20 is well beyond the 8 m at which the tests place guards, so they are alerted from the
    // start.
    void chaser(int kind, const glm::vec3& at) {
        auto& made = guard(kind, at, true);
        ai(made).isEnabled = true;
        ai(made).isNeedToChase = true;
        ai(made).runThreshold = 20.0f;
        guards.push_back(&made);
    }
    // Guards are spread evenly on a circle and go through the ten template ids in turn. At radius
    // 8, six guards start 8 m from their neighbours and 24 guards only about 2.1 m.
    void ring_of(int count, float radius) {
        for (int i = 0; i < count; ++i) {
            const float angle = 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(count);
            chaser(i % 10, {radius * std::sin(angle), 0.0f, radius * std::cos(angle)});
        }
    }

    static float apart(const engine::SceneObject& a, const engine::SceneObject& b) {
        const glm::vec3 d = b.transform().position() - a.transform().position();
        return glm::length(glm::vec2{d.x, d.z});
    }
    static float body_radius(const engine::SceneObject& guard) {
        return guard.get_component<engine::CapsuleCollider>()->radius;
    }
    // The narrowest gap between two guards' bodies; negative when they overlap.
    float narrowest_gap() const {
        // No two points on the 60 m floor are 100 m apart, so any real pair replaces this value.
        // With fewer than two guards it is returned as it is.
        float narrowest = 100.0f;
        for (std::size_t i = 0; i < guards.size(); ++i)
            for (std::size_t j = i + 1; j < guards.size(); ++j)
                narrowest = std::min(narrowest, apart(*guards[i], *guards[j]) - body_radius(*guards[i]) -
                                                    body_radius(*guards[j]));
        return narrowest;
    }
    float narrowest_gap_to_inmate() const {
        const float inmate_radius = inmate->get_component<engine::CharacterController>()->radius;
        float narrowest = 100.0f;
        for (const engine::SceneObject* guard : guards)
            narrowest = std::min(narrowest, apart(*guard, *inmate) - body_radius(*guard) - inmate_radius);
        return narrowest;
    }
    // Where the guards within `reach` stand round the inmate, in degrees.
    std::vector<float> bearings_within(float reach) const {
        // Zero degrees points along +z and 90 along +x, with values from -180 to 180.
        std::vector<float> found;
        for (const engine::SceneObject* guard : guards) {
            const glm::vec3 d = guard->transform().position() - inmate->transform().position();
            if (glm::length(glm::vec2{d.x, d.z}) < reach) found.push_back(glm::degrees(std::atan2(d.x, d.z)));
        }
        return found;
    }

    engine::SceneObject* inmate = nullptr;
    std::vector<engine::SceneObject*> guards;
};

TEST_F(GuardCrowdTest, ChasingGuardsNeverOverlapEachOtherOrTheInmate) {
    for (int count : {6, 24}) {
        ring_of(count, 8.0f);
        float narrowest = 100.0f;
        float narrowest_to_inmate = 100.0f;
        for (int frame = 0; frame < 10 * 60; ++frame) {
            engine.run_frames(1);
            // The minimum is kept over all frames, because guards could overlap on the way and be
            // apart again at the end.
            narrowest = std::min(narrowest, narrowest_gap());
            narrowest_to_inmate = std::min(narrowest_to_inmate, narrowest_gap_to_inmate());
        }
        EXPECT_GT(narrowest, 0.0f) << count << " guards";
        EXPECT_GT(narrowest_to_inmate, 0.0f) << count << " guards";
        // The same inmate serves the second round. The list is cleared before the next frame, so
        // no later gap is measured through a pointer to a removed guard.
        for (engine::SceneObject* guard : guards) engine.destroy(*guard);
        guards.clear();
        engine.run_frames(1);
    }
}

// The guards come from one side to a stand-in that no blow moves.
TEST_F(GuardCrowdTest, GuardsComingFromOneSideSpreadRoundTheInmate) {
    engine.destroy(*inmate);
    // The pointer has to follow the replacement, as bearings_within() measures from it.
    inmate = &target({0.0f, 0.0f, 0.0f});
    inmate->add_component<engine::CharacterController>().center = {0.0f, 1.0f, 0.0f};
    // Eight guards start 1 m apart in a row from x = -3.5 to 3.5. Taking i % 4 leaves out the gun,
    // id 4, so all of them have to come close to attack.
    for (int i = 0; i < 8; ++i) chaser(i % 4, {static_cast<float>(i) - 3.5f, 0.0f, 8.0f});
    engine.run_for(10.0);
    const std::vector<float> close = bearings_within(ai(*guards.front()).AttackThreshold);
    // Stopping here on too few guards also keeps the two iterators below valid to read.
    ASSERT_GE(close.size(), 4u);
    // The guards come from 0 degrees, so the jump at 180 lies behind the inmate. Bearings of -50
    // and 50, for example, give a spread of 100.
    const auto [least, most] = std::minmax_element(close.begin(), close.end());
    EXPECT_GT(*most - *least, 90.0f) << "they stand beside it, not in one stack before it";
}

}  // namespace
}  // namespace hg
