/*
 * Checks the shipped character models and animation clips, from the files on disk to the poses
 * they give. The first tests match names: the bones that clips move against each model's skeleton,
 * templates against models, and animator states against clips and markers. The next ones sample
 * clips over time to measure how far a blow reaches and where the skinned mesh stands above the
 * floor. The last runs the generator and compares its files with the committed ones. The tests
 * share one loaded set of clips, whose address also serves to show that characters use that same
 * set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/anim/CharacterClips.h"
#include "content/anim/CivilianAnimator.h"
#include "content/anim/GuardAnimator.h"
#include "content/anim/InmateAnimator.h"
#include "content/anim/PrisonerAnimator.h"
#include "content/templates/Bystanders.h"
#include "content/templates/Guards.h"
#include "content/templates/Inmate.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ModelFile.h"
#include "engine/animation/PosePlayer.h"
#include "engine/render/ModelRenderer.h"
#include "support/TempDir.h"

namespace hg {
namespace {

using engine::AnimationClip;
using engine::Model;

std::filesystem::path models_folder() { return engine::Assets{}.root() / "models"; }

// Loaded on the first call and kept until the program ends, so references to its clips and rig
// stay valid across tests.
const engine::AnimationClips& clips() {
    static const auto shared = content::character_clips();
    if (!shared) throw std::runtime_error("the shipped clips do not load");
    return *shared;
}

// Throws on an unknown name, so callers can use the result without checking it.
const AnimationClip& clip(const std::string& name) {
    const AnimationClip* found = clips().find(name);
    if (!found) throw std::runtime_error("no clip " + name);
    return *found;
}

// Bone positions in the rig's space with the clip at a time.
std::vector<glm::mat4> rig_at(const AnimationClip& played, float seconds) {
    // Starts from the rest pose so that bones the clip has no track for still have a place.
    engine::Pose pose = clips().rig.rest_pose();
    played.sample(seconds, false, pose);
    std::vector<glm::mat4> placed;
    clips().rig.model_matrices(pose, placed);
    return placed;
}

TEST(ShippedModels, EveryCharacterModelLoadsWithTheBonesItsClipsMove) {
    std::set<std::string> moved;
    // Bones are gathered by name, because a track's index refers to the shared rig and a model's
    // skeleton may number its bones differently.
    for (const AnimationClip& each : clips().clips)
        for (const auto& track : each.tracks)
            moved.insert(clips().rig.bones[static_cast<std::size_t>(track.bone)].name);
    // Keeps the bone check below from passing merely because the clips moved few bones or none.
    ASSERT_GE(moved.size(), 17u);
    int characters = 0;
    for (const auto& entry : std::filesystem::directory_iterator(models_folder())) {
        // This file is not counted as a character, so it is spared the checks on body and bones.
        if (entry.path().stem() == "Humanoid") continue;
        engine::AssetProblems problems;
        const std::optional<Model> model = engine::read_model_file(entry.path(), problems);
        ASSERT_TRUE(model) << entry.path();
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.found.empty()) << problems.lines(entry.path()).front();
        // Three indices make a triangle, so a model needs more than 300 triangles.
        EXPECT_GT(model->indices.size(), 900u) << entry.path() << " has a body, not a token";
        for (const std::string& bone : moved)
            EXPECT_NE(model->skeleton.find(bone), engine::Skeleton::no_bone)
                << entry.path() << " lacks " << bone;
        ++characters;
    }
    // An exact count: adding or removing a character model means changing it.
    EXPECT_EQ(characters, 15);
}

TEST(ShippedModels, EveryTemplatedCharacterWearsAShippedModelAndEveryStatePlaysAClip) {
    engine::Engine engine;
    std::vector<const engine::Template*> cast{&content::inmate_template(), &content::wife_template(),
                                              &content::girlfriend_template(), &content::prisoner_template()};
    for (const auto* list : {&content::guard_templates(), &content::riot_guard_templates()})
        cast.insert(cast.end(), list->begin(), list->end());
    for (const engine::Template* recipe : cast) {
        engine::SceneObject& made = engine.instantiate(*recipe);
        const auto* look = made.get_component<engine::ModelRenderer>();
        ASSERT_NE(look, nullptr) << recipe->name;
        EXPECT_NE(engine::shared_model(engine.assets(), look->model), nullptr)
            << recipe->name << ": " << look->model;
        // Compares addresses, so a controller with its own equal copy of the clips would fail.
        EXPECT_EQ(made.get_component<engine::Animator>()->controller()->clips(), &clips()) << recipe->name;
    }
    for (const auto& controller :
         {content::inmate_animator(), content::menu_preview_animator(), content::guard_animator(),
          content::civilian_animator(), content::prisoner_animator()})
        for (std::size_t state = 0; state < controller->state_count(); ++state) {
            const auto& resolved = controller->state(static_cast<int>(state));
            EXPECT_NE(resolved.clip, nullptr) << resolved.state.name;
            for (const auto& event : resolved.state.events) {
                // An event without a marker name needs nothing from the clip.
                if (event.marker.empty()) continue;
                EXPECT_TRUE(resolved.clip && resolved.clip->marker_time(event.marker))
                    << resolved.state.name << " waits for " << event.marker;
            }
        }
}

// The weapon is armed on a clip's marker: there the striking fist or foot must be at the far
// end of its blow, and it must not reach farther outside the window the markers bound.
TEST(ShippedClips, EachBlowReachesItsFarthestWhileItsWeaponIsArmed) {
    // Forward is the distance in front of the hips, Out the flat distance from them in whichever
    // direction, and Up the height in the rig's space.
    enum class Reach { Forward, Up, Out };
    struct Case {
        const char* clip;
        const char* bone;
        const char* strike;
        const char* recover;
        Reach reach;
    };
    for (const auto& [name, bone, strike_marker, recover_marker, reach] :
         {Case{"PunchRight", "Hand.R", "strike", "recover", Reach::Forward},
          Case{"PunchLeft", "Hand.L", "strike", "recover", Reach::Forward},
          Case{"Kick", "Foot.R", "strike", "recover", Reach::Forward},
          Case{"SneakKick", "Foot.R", "strike", "recover", Reach::Out},
          Case{"SneakAttack", "Hand.R", "strike", "recover", Reach::Forward},
          Case{"BatSwing", "Hand.R", "strike", "recover", Reach::Forward},
          Case{"TaserJab", "Hand.R", "strike", "recover", Reach::Forward},
          Case{"SuperMove", "Hand.L", "hook", "hook_end", Reach::Forward},
          Case{"SuperMove", "Foot.R", "kick", "kick_end", Reach::Forward},
          Case{"SuperMove", "Hand.R", "uppercut", "uppercut_end", Reach::Up}}) {
        const AnimationClip& blow = clip(name);
        const auto striking = static_cast<std::size_t>(clips().rig.find(bone));
        const auto hips = static_cast<std::size_t>(clips().rig.find("Hips"));
        // The fourth column of a bone's matrix is its position. Measuring from the hips leaves out
        // the distance the whole body travels in a lunge.
        auto reach_at = [&](float seconds) {
            const auto placed = rig_at(blow, seconds);
            const glm::vec3 from = glm::vec3{placed[striking][3]} - glm::vec3{placed[hips][3]};
            if (reach == Reach::Up) return placed[striking][3].y;
            return reach == Reach::Forward ? from.z : std::hypot(from.x, from.z);
        };
        const float strike = *blow.marker_time(strike_marker), recover = *blow.marker_time(recover_marker);
        const float at_rest = reach_at(0.0f);
        // Only a strictly greater reach replaces the last, so of equal peaks the earliest sample
        // counts.
        float farthest = at_rest, when = 0.0f;
        for (float t = 0.0f; t <= blow.duration; t += 1.0f / 60.0f)
            if (reach_at(t) > farthest) farthest = reach_at(t), when = t;
        const std::string blow_name = std::string{name} + " " + bone;
        // Allows two samples of 1/60 second before the marker: a blow armed at 0.30 may peak from
        // about 0.267 on.
        EXPECT_GE(when, strike - 2.0f / 60.0f) << blow_name << " reaches farthest before it is armed";
        EXPECT_LE(when, recover) << blow_name << " reaches farthest after it is disarmed";
        // The gain over the starting pose is compared, not the bare reach. From 0.2 at rest to 0.8
        // at the farthest the gain is 0.6, so the limb must have reached at least 0.71 when armed.
        EXPECT_GE(reach_at(strike) - at_rest, 0.85f * (farthest - at_rest))
            << blow_name << " is short when armed";
    }
}

// The inmate's mesh as it stands in each clip: no part of it sinks into the floor, and where
// the clip stands on its feet a foot is on the floor.
TEST(ShippedClips, FeetStayOnTheFloorAndNothingSinksIntoIt) {
    // These clips are excused only from keeping a foot down; they too must not sink into the
    // floor.
    const std::set<std::string> airborne{"Run",     "Death",   "BlownAway", "FallDown",
                                         "StandUp", "Victory", "Dodge"};
    engine::Engine engine;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->use_clips(content::character_clips());
    // One state for each clip, under the clip's own name, so that each can be played directly.
    for (const AnimationClip& each : clips().clips)
        controller->add_state({.name = each.name, .clip = each.name});
    auto& animator = engine.create_object("body").add_component<engine::Animator>();
    animator.set_controller(controller);
    const auto model = engine::shared_model(engine.assets(), "models/Inmate");
    ASSERT_NE(model, nullptr);
    for (const AnimationClip& each : clips().clips) {
        // Both start on the far side of the expected values so that the first sample replaces
        // them. Each sample gives the height of the mesh's lowest point: lows of -0.01, 0.02 and
        // 0.00 leave deepest at -0.01 and highest at 0.02, which passes both limits.
        float deepest = 1.0f, highest = -1.0f;
        for (float t = 0.0f; t <= each.duration; t += 1.0f / 30.0f) {
            // The start is given as a share of the clip, so seconds are divided by its duration.
            animator.play(each.name, t / each.duration);
            engine::PosePlayer fresh;  // no blend from the last sample
            const std::vector<glm::mat4>& skin = fresh.skin(*model, &animator);
            float lowest = 10.0f;
            for (const engine::ModelVertex& vertex : model->vertices) {
                // Each vertex is the weighted sum of where its four bones would carry it. Weights
                // of 0.75 and 0.25 on heights 0.10 and 0.02 give 0.08.
                glm::vec4 at{0.0f};
                for (int i = 0; i < 4; ++i)
                    at += vertex.weights[i] * (skin[vertex.bones[i]] * glm::vec4{vertex.position, 1.0f});
                lowest = std::min(lowest, at.y);
            }
            deepest = std::min(deepest, lowest);
            highest = std::max(highest, lowest);
        }
        EXPECT_GE(deepest, -0.03f) << each.name << " sinks into the floor";
        if (!airborne.contains(each.name)) {
            EXPECT_LE(highest, 0.03f) << each.name << " floats off the floor";
        }
    }
}

// The committed files are what the generator makes of its sources.
TEST(ShippedModels, TheCommittedFilesAreWhatTheGeneratorMakes) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const char* source = std::getenv("HG_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // The generator writes to a temporary folder, so the committed files stay as they are.
    testing::TempDir out;
    const std::string command =
        "python3 '" + std::string{source} + "/scripts/make-models' --out '" + out.path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Reads in binary so that no byte is changed; a file that cannot be opened gives an empty
    // string.
    auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in{file, std::ios::binary};
        return std::string{std::istreambuf_iterator<char>{in}, {}};
    };
    std::size_t made = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out.path())) {
        const auto committed = models_folder() / entry.path().filename();
        EXPECT_TRUE(std::filesystem::exists(committed)) << committed << " is not committed";
        // Compared inside EXPECT_TRUE so that a difference does not print the contents of both
        // files.
        EXPECT_TRUE(bytes(entry.path()) == bytes(committed))
            << committed << " differs: run scripts/make-models";
        ++made;
    }
    // The loop covers only what was generated, so without this count a generator that wrote
    // nothing would pass.
    EXPECT_EQ(made, 16u);
}

}  // namespace
}  // namespace hg
