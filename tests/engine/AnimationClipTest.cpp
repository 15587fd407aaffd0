/*
 * Tests skeletal animation from keyframes up to drawn bones. The first tests sample clips, splines
 * and pose blends directly; the fixture then plays clips through an Animator and reads the result
 * back through a PosePlayer on a three-bone rig. Its controllers get the clip set before their
 * states, since states name their clips by string. Reading a bone also draws the pose, and fades
 * start from the pose last drawn, so where the readings are placed matters to the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PosePlayer.h"
#include "support/Logged.h"

namespace hg::engine {
namespace {

const glm::vec3 x_axis{1.0f, 0.0f, 0.0f};
const glm::vec3 z_axis{0.0f, 0.0f, 1.0f};

glm::quat turn(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// The turn's angle about `axis` in degrees, signed.
float degrees_about(const glm::quat& q, const glm::vec3& axis) {
    const float sine = glm::dot(glm::vec3{q.x, q.y, q.z}, axis);
    // A unit quaternion holds the half angle: its sine along the axis, its cosine in w. For 90
    // degrees both are about 0.707, atan2 gives 45 and doubling gives 90.
    return glm::degrees(2.0f * std::atan2(sine, q.w));
}

// A rig of three bones in a row: Root, Upper above it, Lower above that.
Skeleton arm_rig() {
    Skeleton rig;
    // Each bone gives its parent's index, -1 for none, and its offset from that parent. No rest
    // rotation is set, so turns read later come from the clips.
    rig.bones = {
        {"Root", -1, {}}, {"Upper", 0, {.translation = {0, 1, 0}}}, {"Lower", 1, {.translation = {0, 1, 0}}}};
    return rig;
}

// Upper swings a quarter turn about x over a second, Root rises 2 m, Lower turns about z in
// one step halfway.
AnimationClip swing() {
    AnimationClip clip{.name = "Swing", .duration = 1.0f};
    clip.tracks.push_back({.bone = 0, .translation = {{0.0f, 1.0f}, {glm::vec3{0.0f}, glm::vec3{0, 2, 0}}}});
    clip.tracks.push_back({.bone = 1, .rotation = {{0.0f, 1.0f}, {glm::quat{1, 0, 0, 0}, turn(90, x_axis)}}});
    // With Step the second key takes effect at 0.5 s and holds, so Lower reads 0 at 0.25 s and 90
    // at 0.5 s.
    clip.tracks.push_back(
        {.bone = 2,
         .rotation = {{0.0f, 0.5f}, {glm::quat{1, 0, 0, 0}, turn(90, z_axis)}, Interpolation::Step}});
    return clip;
}

// A clip holding Upper at one angle about x for `length` seconds.
AnimationClip holding(std::string name, float degrees, float length = 1.0f) {
    AnimationClip clip{.name = std::move(name), .duration = length};
    // Equal keys at both ends keep the angle constant at whatever time is sampled, so a test can
    // tell clips apart by angle alone.
    clip.tracks.push_back(
        {.bone = 1, .rotation = {{0.0f, length}, {turn(degrees, x_axis), turn(degrees, x_axis)}}});
    return clip;
}

TEST(AnimationClip, SamplesEachTrackAtItsTime) {
    struct Case {
        float at;
        bool loop;
        float root_height, upper_degrees, lower_degrees;
    };
    const AnimationClip clip = swing();
    // Times outside the clip clamp unless it loops: -0.5 gives the first key and 1.5 the last,
    // while a looping 1.25 wraps to 0.25 and 2.75 to 0.75. At 0.25 the root stands at 0.25 x 2 =
    // 0.5.
    for (auto [at, loop, height, upper, lower] :
         {Case{-0.5f, false, 0.0f, 0.0f, 0.0f}, Case{0.0f, false, 0.0f, 0.0f, 0.0f},
          Case{0.25f, false, 0.5f, 22.5f, 0.0f}, Case{0.5f, false, 1.0f, 45.0f, 90.0f},
          Case{0.75f, false, 1.5f, 67.5f, 90.0f}, Case{1.5f, false, 2.0f, 90.0f, 90.0f},
          Case{1.25f, true, 0.5f, 22.5f, 0.0f}, Case{2.75f, true, 1.5f, 67.5f, 90.0f}}) {
        Pose pose = arm_rig().rest_pose();
        clip.sample(at, loop, pose);
        EXPECT_NEAR(pose[0].translation.y, height, 1e-4f) << at << (loop ? " looping" : "");
        EXPECT_NEAR(degrees_about(pose[1].rotation, x_axis), upper, 1e-2f) << at << (loop ? " looping" : "");
        EXPECT_NEAR(degrees_about(pose[2].rotation, z_axis), lower, 1e-2f) << at << (loop ? " looping" : "");
        EXPECT_EQ(pose[2].translation, glm::vec3(0, 1, 0)) << "an untracked part stays at rest";
    }
}

TEST(AnimationClip, CubicSplineKeysFollowTheirTangents) {
    // Flat tangents ease in and out; a steep one overshoots.
    Keys<glm::vec3> eased{
        {0.0f, 1.0f},
        {glm::vec3{0}, glm::vec3{0}, glm::vec3{0}, glm::vec3{0}, glm::vec3{4}, glm::vec3{0}},
        Interpolation::CubicSpline};
    // Each key is a triple of in-tangent, value and out-tangent; here the first key leaves with a
    // tangent of 8 and the second holds the value 4.
    Keys<glm::vec3> pushed{
        {0.0f, 1.0f},
        {glm::vec3{0}, glm::vec3{0}, glm::vec3{8}, glm::vec3{0}, glm::vec3{4}, glm::vec3{0}},
        Interpolation::CubicSpline};
    struct Case {
        float at, eased, pushed;
    };
    // At 0.25 the eased curve gives 4 x (3 x 0.0625 - 2 x 0.015625) = 0.625; the steep out-tangent
    // adds 8 x 0.140625 = 1.125, which makes 1.75. Past the last key the value stays 4.
    for (auto [at, eased_x, pushed_x] :
         {Case{0.0f, 0.0f, 0.0f}, Case{0.25f, 0.625f, 1.75f}, Case{0.5f, 2.0f, 3.0f}, Case{1.0f, 4.0f, 4.0f},
          Case{2.0f, 4.0f, 4.0f}}) {
        EXPECT_NEAR(eased.at(at).x, eased_x, 1e-5f) << at;
        EXPECT_NEAR(pushed.at(at).x, pushed_x, 1e-5f) << at;
    }
}

TEST(Pose, BlendsPositionsStraightAndTurnsTheShortWay) {
    const BonePose a{.translation = {0, 0, 0}, .rotation = turn(0, x_axis)};
    // The same quarter turn written as -q must not send the blend the long way round.
    const BonePose b{.translation = {2, 0, 0}, .rotation = -turn(90, x_axis), .scale = glm::vec3{3}};
    struct Case {
        float weight, x, degrees, scale;
    };
    for (auto [weight, x, degrees, scale] : {Case{0.0f, 0.0f, 0.0f, 1.0f}, Case{0.25f, 0.5f, 22.5f, 1.5f},
                                             Case{0.5f, 1.0f, 45.0f, 2.0f}, Case{1.0f, 2.0f, 90.0f, 3.0f}}) {
        const BonePose mixed = blend(a, b, weight);
        EXPECT_NEAR(mixed.translation.x, x, 1e-5f) << weight;
        // A result left with the sign of -q would read as -270 instead of 90 and fail here.
        EXPECT_NEAR(std::abs(degrees_about(mixed.rotation, x_axis)), degrees, 1e-2f) << weight;
        EXPECT_NEAR(mixed.scale.y, scale, 1e-5f) << weight;
    }
    Pose into = arm_rig().rest_pose(), over = into;
    for (BonePose& bone : over) bone.rotation = turn(90, z_axis);
    // One flag per bone: at weight 1 the marked bone takes the other pose outright and the
    // unmarked ones keep theirs.
    const std::vector<bool> only_upper{false, true, false};
    blend_into(into, over, 1.0f, &only_upper);
    EXPECT_NEAR(degrees_about(into[0].rotation, z_axis), 0.0f, 1e-3f);
    EXPECT_NEAR(degrees_about(into[1].rotation, z_axis), 90.0f, 1e-3f);
    EXPECT_NEAR(degrees_about(into[2].rotation, z_axis), 0.0f, 1e-3f);
}

// Holds no behaviour; it gives the marker test a component on which to register its handlers.
struct Listener : Component {};

// An animator playing clips on the three-bone rig; its pose is read back as the turns of the
// bones, through the same player that drives a drawn character.
class AnimatedArm : public ::testing::Test {
protected:
    Engine engine;
    SceneObject& body = engine.create_object("arm");
    Animator& animator = body.add_component<Animator>();
    Model model;
    PosePlayer player;
    std::shared_ptr<AnimationClips> clips = std::make_shared<AnimationClips>();

    AnimatedArm() {
        model.skeleton = arm_rig();
        clips->source = "arm.glb";
        clips->rig = arm_rig();
        clips->clips = {holding("Low", 0.0f), holding("High", 90.0f), holding("Sneak", -30.0f)};
        AnimationClip bend{.name = "Bend", .duration = 0.6f, .markers = {{"strike", 0.3f}}};
        // Single-key tracks hold their pose for the whole clip. Upper's 40 and Lower's 60 would
        // add up to 100 about z in model space if both applied.
        bend.tracks.push_back({.bone = 1, .rotation = {{0.0f}, {turn(40, z_axis)}}});
        bend.tracks.push_back({.bone = 2, .rotation = {{0.0f}, {turn(60, z_axis)}}});
        clips->clips.push_back(bend);
    }
    AnimatorController controller() {
        AnimatorController made;
        made.use_clips(clips);
        return made;
    }
    void use(AnimatorController made) {
        animator.set_controller(std::make_shared<const AnimatorController>(std::move(made)));
    }
    // The model-space turn of a bone about an axis, in degrees.
    float bone(int index, const glm::vec3& axis = x_axis) {
        // The player works out the pose at this call, so calling it is also what counts as drawing
        // the pose.
        const glm::mat4& placed = player.skin(model, &animator)[static_cast<std::size_t>(index)];
        return degrees_about(glm::quat_cast(glm::mat3{placed}), axis);
    }
    void run_until(double seconds) { engine.run_for(seconds - engine.time().real_time()); }
};

TEST_F(AnimatedArm, AStateChangeCrossFadesFromTheLastDrawnPose) {
    AnimatorController made = controller();
    made.add_state({.name = "Rest", .loop = true, .clip = "Low"});
    made.add_state({.name = "Raised", .loop = true, .clip = "High"});
    made.add_transition("Rest", "Raised",
                        {.conditions = {Condition::trigger_set("raise")}, .cross_fade = 0.2f});
    use(std::move(made));
    engine.run_frames(6);
    // Besides checking the pose, this draws it, which gives the fade a pose to start from.
    EXPECT_NEAR(bone(1), 0.0f, 1e-3f);
    animator.set_trigger("raise");
    // Frame 0 is the one that takes the transition. Steps of 0.05 s through a 0.2 s fade then add
    // a quarter each: 22.5, 45, 67.5, 90.
    for (auto [frame, degrees] : std::vector<std::pair<int, float>>{
             {0, 0.0f}, {1, 22.5f}, {2, 45.0f}, {3, 67.5f}, {4, 90.0f}, {6, 90.0f}}) {
        while (engine.time().frame_count() < 7 + frame) engine.run_frames(1, 0.05);
        EXPECT_NEAR(bone(1), degrees, 0.05f) << "frame " << frame << " of the fade";
    }
}

TEST_F(AnimatedArm, APartialStatePlaysOverTheLoopBeneathWhichFollowsTheParameters) {
    AnimatorController made = controller();
    made.add_state({.name = "Rest", .loop = true, .clip = "Low"});
    made.add_state({.name = "Raised", .loop = true, .clip = "High"});
    made.add_state({.name = "Bend", .clip = "Bend", .layered_from = "Lower"});
    made.add_transition("Rest", "Raised", {.conditions = {Condition::bool_true("up")}, .cross_fade = 0.0f});
    made.add_transition("Rest", "Bend", {.conditions = {Condition::trigger_set("bend")}, .cross_fade = 0.0f});
    made.add_transition("Bend", "Rest", {.exit_time = 1.0f, .cross_fade = 0.0f});
    use(std::move(made));
    animator.set_trigger("bend");
    engine.run_frames(2);
    ASSERT_TRUE(animator.is_in_state("Bend"));
    // Lower bends with the clip; Upper, outside the part, keeps the loop's pose.
    EXPECT_NEAR(bone(2, z_axis), 60.0f, 1e-2f);
    EXPECT_NEAR(bone(1, x_axis), 0.0f, 1e-2f);
    // Bend's own track for Upper would show 40 here and carry Lower to 100.
    EXPECT_NEAR(bone(1, z_axis), 0.0f, 1e-2f);
    // This condition belongs to Rest, the state beneath the partial one, and must still be weighed
    // while Bend plays.
    animator.set_bool("up", true);
    engine.run_frames(1);
    EXPECT_TRUE(animator.is_in_state("Bend")) << "the part's state plays on";
    EXPECT_NEAR(bone(1, x_axis), 90.0f, 1e-2f) << "beneath it the body went on to the raised loop";
    // Lower now combines 90 about x with 60 about z; the quaternion's z and w share the factor cos
    // 45, so the angle about z still reads 60.
    EXPECT_NEAR(bone(2, z_axis), 60.0f, 1e-2f);
}

TEST_F(AnimatedArm, AClipVariantTakesOverWhileItsConditionHolds) {
    AnimatorController made = controller();
    made.add_state({.name = "Walk",
                    .loop = true,
                    .clip = "Low",
                    .clip_variants = {{Condition::float_greater("SneakMode", 0.5f), "Sneak"}}});
    use(std::move(made));
    engine.run_frames(1);
    EXPECT_NEAR(bone(1), 0.0f, 1e-3f);
    animator.set_float("SneakMode", 1.0f);
    engine.run_frames(1);
    EXPECT_NEAR(bone(1), 0.0f, 1e-2f) << "it blends in from the pose last drawn";
    // Each pass draws as well as advances, so the blend is followed frame by frame; 30 frames
    // cover half a second.
    for (int frame = 0; frame < 30; ++frame) {
        engine.run_frames(1);
        bone(1);
    }
    EXPECT_NEAR(bone(1), -30.0f, 1e-2f);
}

TEST_F(AnimatedArm, TheBlowsEventFiresOnTheFrameOfItsMarker) {
    AnimatorController made = controller();
    // The marker places the first event at 0.3 s, while the second is given as a fraction of the
    // state's length.
    made.add_state({.name = "Punch",
                    .events = {{.handler = "OnWeaponAttackStart", .marker = "strike"}, {0.95f, "OnAtackEnd"}},
                    .clip = "Bend"});
    use(std::move(made));
    std::vector<std::pair<std::string, std::int64_t>> heard;
    for (const char* handler : {"OnWeaponAttackStart", "OnAtackEnd"})
        body.add_component<Listener>().register_message(
            handler, [&, handler] { heard.emplace_back(handler, engine.time().frame_count()); });
    const std::int64_t start = engine.time().frame_count();
    engine.run_frames(40);
    // 0.3 s into a 0.6 s clip at 60 frames a second; the state takes the clip's length.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], (std::pair<std::string, std::int64_t>{"OnWeaponAttackStart", start + 18}));
    // 0.95 x 0.6 s is 0.57 s, or 34.2 frames, so frame 35 is the first one past it.
    EXPECT_EQ(heard[1].second, start + 35);
}

TEST_F(AnimatedArm, AMissingClipOrMarkerIsNamedAndTheStateKeepsItsOwnTiming) {
    log::capture();
    AnimatorController made = controller();
    made.add_state({.name = "Kick", .length = 0.5f, .clip = "Roundhouse"});
    // Bend has a marker called strike but none called impact, so the written 0.25 remains the
    // event's time.
    made.add_state({.name = "Punch", .events = {{0.25f, "OnHit", false, "impact"}}, .clip = "Bend"});
    EXPECT_TRUE(testing::logged("\"Kick\" plays clip \"Roundhouse\", which is not in arm.glb"));
    EXPECT_TRUE(testing::logged("waits for marker \"impact\""));
    EXPECT_FLOAT_EQ(made.state(made.find_state("Kick")).state.length, 0.5f);
    EXPECT_DOUBLE_EQ(made.state(made.find_state("Punch")).events.at(0).time, 0.25);
    log::clear_recent();
}

}  // namespace
}  // namespace hg::engine
