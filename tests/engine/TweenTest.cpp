/*
 * Drives tweens by stepping a 60-frames-a-second engine clock and reading the transforms they
 * write. A tween is configured by chained calls for delay, curve, repeats, completion and clock,
 * then advances as frames run; the returned handle tells whether it is still going. The curve
 * tests call the easing function directly with progress from 0 to 1. The remaining tests cover how
 * tweens end: by finishing, by cancelling, or because their object was destroyed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace hg::engine {
namespace {

// Each test gets its own engine with one panel at the origin and scale 1. run_until takes a moment
// since the start, not a step length, so the times in a table can be read straight off the
// timeline. It measures real time and therefore still advances when the time scale is zero.
class TweenTest : public ::testing::Test {
protected:
    Engine engine;
    Tweens& tweens = engine.tweens();
    SceneObject& panel = engine.create_object("panel");

    // Runs the clock up to `seconds` since the test began.
    void run_until(double seconds) { engine.run_for(seconds - engine.time().real_time()); }
    float x() const { return panel.transform().local_position.x; }
};

// The duration counts from the end of the delay. At 0.45 s the move is (0.45 - 0.2) / 0.5 = half
// done, hence 50, and at 0.6 s it is 0.8 done. It ends at 0.7 s, and the check at 1.5 s shows that
// nothing moves or completes a second time.
TEST_F(TweenTest, DelayThenProgressOverTheDuration) {
    int completions = 0;
    TweenHandle tween =
        tweens.move_local_x(panel, 100.0f, 0.5f).delay(0.2f).on_complete([&] { ++completions; });
    struct Check {
        double at;
        float x;
        bool running;
    };
    for (auto [at, expected, running] : {Check{0.1, 0.0f, true},
                                         {0.2, 0.0f, true},
                                         {0.45, 50.0f, true},
                                         {0.6, 80.0f, true},
                                         {0.7, 100.0f, false},
                                         {1.5, 100.0f, false}}) {
        run_until(at);
        EXPECT_NEAR(x(), expected, 1e-3) << at;
        EXPECT_EQ(tween.running(), running) << at;
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensStartFromTheValueWhenTheirDelayEnds) {
    tweens.move_local(panel, {10.0f, 20.0f, 30.0f}, 0.5f).delay(0.5f);
    run_until(0.25);
    // The panel is moved during the delay. The tween must start from x = -10, so halfway to 10 it
    // stands at 0; had it kept the position from when it was made, x would be 5.
    panel.transform().local_position = {-10.0f, 0.0f, 0.0f};
    run_until(0.75);
    EXPECT_NEAR(x(), 0.0f, 1e-3);
    EXPECT_NEAR(panel.transform().local_position.y, 10.0f, 1e-3);
}

TEST_F(TweenTest, EaseCurvesRunFromZeroToOne) {
    struct Case {
        Ease curve;
        float middle;
    };
    // The middle tells the variants of one family apart: in quad gives 0.5 squared = 0.25, out
    // quad mirrors it to 0.75, and in-out passes through 0.5. Back and elastic curves leave the
    // range 0 to 1 on purpose, so results must not be clamped.
    for (auto [curve, middle] :
         {Case{Ease::Linear, 0.5f},  {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
          {Ease::InOutQuad, 0.5f},   {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
          {Ease::InOutCubic, 0.5f},  {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
          {Ease::InOutQuart, 0.5f},  {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
          {Ease::InOutSine, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
          {Ease::InOutExpo, 0.5f},   {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
          {Ease::InOutBack, 0.5f},   {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
          {Ease::InOutBounce, 0.5f}, {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
          {Ease::InOutElastic, 0.5f}}) {
        const int id = static_cast<int>(curve);
        // Both ends must be exact within the tolerance. The plain exponential 2^(10(t - 1)) gives
        // about 0.00098 at zero, which would fail here, so such a curve has to treat its end
        // specially.
        EXPECT_NEAR(eased(curve, 0.0f), 0.0f, 1e-5) << id;
        EXPECT_NEAR(eased(curve, 1.0f), 1.0f, 1e-5) << id;
        EXPECT_NEAR(eased(curve, 0.5f), middle, 1e-5) << id;
    }
}

// The curves as the scene data was tuned with them, whichever library draws them.
TEST_F(TweenTest, EaseCurvesKeepTheirShapeInBetween) {
    struct Case {
        Ease curve;
        std::array<float, 5> values;
    };
    // Each row below lists the curve's values at these five points, in this order. Three lie in
    // the first half and two in the second, so both branches of the in-out curves are covered.
    // In-out quad gives 2 * 0.3 squared = 0.18 at 0.3 and 1 - 2 * 0.3 squared = 0.82 at 0.7.
    constexpr std::array<float, 5> progress{0.1f, 0.3f, 0.45f, 0.7f, 0.85f};
    const Case cases[] = {
        {Ease::Linear, {0.1f, 0.3f, 0.45f, 0.7f, 0.85f}},
        {Ease::InQuad, {0.01f, 0.09f, 0.2025f, 0.49f, 0.7225f}},
        {Ease::OutQuad, {0.1900001f, 0.51f, 0.6975f, 0.91f, 0.9775f}},
        {Ease::InOutQuad, {0.02f, 0.18f, 0.405f, 0.82f, 0.955f}},
        {Ease::InCubic, {0.001f, 0.027f, 0.09112499f, 0.343f, 0.6141251f}},
        {Ease::OutCubic, {0.2710001f, 0.657f, 0.833625f, 0.973f, 0.996625f}},
        {Ease::InOutCubic, {0.004f, 0.108f, 0.3645f, 0.892f, 0.9865f}},
        {Ease::InQuart, {0.0001f, 0.008100001f, 0.04100624f, 0.2401f, 0.5220063f}},
        {Ease::OutQuart, {0.3439001f, 0.7599f, 0.9084938f, 0.9919f, 0.9994938f}},
        {Ease::InOutQuart, {0.0008f, 0.06480001f, 0.32805f, 0.9352f, 0.99595f}},
        {Ease::InSine, {0.01231164f, 0.1089935f, 0.239594f, 0.5460095f, 0.7665547f}},
        {Ease::OutSine, {0.1564345f, 0.4539905f, 0.649448f, 0.8910065f, 0.9723699f}},
        {Ease::InOutSine, {0.02447173f, 0.2061074f, 0.4217828f, 0.7938926f, 0.9455033f}},
        {Ease::InExpo, {0.001953125f, 0.0078125f, 0.02209709f, 0.125f, 0.3535534f}},
        {Ease::OutExpo, {0.5f, 0.875f, 0.9558058f, 0.9921875f, 0.9972379f}},
        {Ease::InOutExpo, {0.001953125f, 0.03125f, 0.25f, 0.96875f, 0.9960938f}},
        {Ease::InBack, {-0.01431422f, -0.08019955f, -0.09838849f, 0.09286779f, 0.4297162f}},
        {Ease::OutBack, {0.4088281f, 0.9071322f, 1.065253f, 1.0802f, 1.029168f}},
        {Ease::InOutBack, {-0.03751855f, -0.07883348f, 0.2594061f, 1.078833f, 1.06824f}},
        {Ease::InBounce, {0.01187503f, 0.06937504f, 0.2498438f, 0.3193749f, 0.8298438f}},
        {Ease::OutBounce, {0.075625f, 0.6806251f, 0.8189063f, 0.930625f, 0.9451563f}},
        {Ease::InOutBounce, {0.03f, 0.04499996f, 0.4621875f, 0.955f, 0.9653125f}},
        {Ease::InElastic, {0.001953125f, -0.00390625f, 0.01104856f, 0.125f, -0.3535534f}},
        {Ease::OutElastic, {1.25f, 0.875f, 1.044194f, 1.003906f, 0.998619f}},
        {Ease::InOutElastic, {-0.0009765625f, -0.015625f, -0.1250001f, 1.015625f, 1.001953f}},
    };
    for (const auto& [curve, values] : cases)
        for (std::size_t i = 0; i < progress.size(); ++i)
            EXPECT_NEAR(eased(curve, progress[i]), values[i], 1e-5)
                << "curve " << static_cast<int>(curve) << " at " << progress[i];
}

// Names carry the "ease" prefix and a direction, except for linear. An unknown name gives an empty
// optional and not a fallback curve, so callers have to handle it.
TEST_F(TweenTest, CurvesByTheirDataNames) {
    EXPECT_EQ(ease_named("linear"), Ease::Linear);
    EXPECT_EQ(ease_named("easeOutBounce"), Ease::OutBounce);
    EXPECT_EQ(ease_named("easeOutBack"), Ease::OutBack);
    EXPECT_EQ(ease_named("easeInOutSine"), Ease::InOutSine);
    EXPECT_EQ(ease_named("bounce"), std::nullopt);
}

TEST_F(TweenTest, TheCurveShapesTheMove) {
    tweens.move_local_x(panel, 100.0f, 1.0f).ease(Ease::OutQuad);
    run_until(0.5);
    // Out quad at half time is 1 - 0.5 squared = 0.75 of the way.
    EXPECT_NEAR(x(), 75.0f, 1e-3);
}

// The duration is that of one leg, and the count is in round trips: two trips of 2 * 0.5 s end at
// 2.0 s. The scale peaks at 0.5 and 1.5 s and is back at 1 after the first trip, which must not
// count as completion.
TEST_F(TweenTest, PingPongGoesThereAndBackAndEndsWhereItStarted) {
    int completions = 0;
    TweenHandle pulse =
        tweens.scale_local(panel, glm::vec3{1.1f}, 0.5f).ping_pong(2).on_complete([&] { ++completions; });
    struct Check {
        double at;
        float scale;
    };
    for (auto [at, scale] :
         {Check{0.25, 1.05f}, {0.5, 1.1f}, {0.75, 1.05f}, {1.0, 1.0f}, {1.5, 1.1f}, {1.75, 1.05f}}) {
        run_until(at);
        EXPECT_NEAR(panel.transform().local_scale.y, scale, 1e-3) << at;
    }
    EXPECT_TRUE(pulse.running());
    run_until(2.0);
    EXPECT_FALSE(pulse.running());
    EXPECT_NEAR(panel.transform().local_scale.x, 1.0f, 1e-6);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PingPongForeverNeverCompletes) {
    bool completed = false;
    TweenHandle pulse =
        tweens.move_local_y(panel, 10.0f, 0.5f).ping_pong().on_complete([&] { completed = true; });
    // A round trip takes 1 s, so 20.25 s is halfway through an outward leg, and y is 5.
    run_until(20.25);
    EXPECT_TRUE(pulse.running());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(panel.transform().local_position.y, 5.0f, 1e-3);
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheLastValueAndMayChainTheNextTween) {
    // A recoil: out over 0.35 s, then back over 0.15 s from the moment the first leg ends.
    std::vector<float> seen_at_completion;
    // The callback adds a tween while the engine is still advancing them, so the set of tweens
    // must tolerate growth at that point. The exact comparison below needs the target itself to be
    // written before the callback runs, not a value just short of it.
    tweens.move_local_z(panel, -0.04f, 0.35f).on_complete([&] {
        seen_at_completion.push_back(panel.transform().local_position.z);
        tweens.move_local_z(panel, 0.0f, 0.15f);
    });
    run_until(0.35);
    EXPECT_EQ(seen_at_completion, std::vector<float>{-0.04f});
    run_until(0.45);
    // The return leg began at 0.35 s, so 0.1 of its 0.15 s have passed and a third of the recoil
    // is left.
    EXPECT_NEAR(panel.transform().local_position.z, -0.04f / 3.0f, 1e-4);
    run_until(1.0);
    EXPECT_NEAR(panel.transform().local_position.z, 0.0f, 1e-6);
    EXPECT_EQ(seen_at_completion.size(), 1u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
    SceneObject& pointer = engine.create_object("hand pointer");
    tweens.move_local_x(panel, 100.0f, 1.0f);
    tweens.move_local_x(pointer, 100.0f, 1.0f).use_real_time();
    run_until(0.5);
    // Half a second of real time passes at scale zero. The pointer finishes at 1.0 s, while the
    // panel waits at 50 and needs another half second after the scale is restored.
    engine.time().set_time_scale(0.0f);
    run_until(1.0);
    EXPECT_NEAR(x(), 50.0f, 1e-3);
    EXPECT_NEAR(pointer.transform().local_position.x, 100.0f, 1e-3);
    engine.time().set_time_scale(1.0f);
    run_until(1.5);
    EXPECT_NEAR(x(), 100.0f, 1e-3);
}

TEST_F(TweenTest, CancelStopsEveryTweenOfTheObjectWithoutCompletion) {
    SceneObject& other = engine.create_object("other");
    int completions = 0;
    tweens.move_local_x(panel, 100.0f, 1.0f).on_complete([&] { ++completions; });
    tweens.scale_local_x(panel, 2.0f, 1.0f).on_complete([&] { ++completions; });
    tweens.move_local_x(other, 100.0f, 1.0f).on_complete([&] { ++completions; });
    run_until(0.5);
    // Both of the panel's tweens stop where they are, halfway at x = 50 and scale 1.5, without
    // snapping to the target or back. The one completion counted at the end belongs to the other
    // object.
    tweens.cancel(panel);
    EXPECT_FALSE(tweens.is_tweening(panel));
    EXPECT_TRUE(tweens.is_tweening(other));
    run_until(2.0);
    EXPECT_NEAR(x(), 50.0f, 1e-3);
    EXPECT_NEAR(panel.transform().local_scale.x, 1.5f, 1e-3);
    EXPECT_NEAR(other.transform().local_position.x, 100.0f, 1e-3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensOfADestroyedObjectEndSilently) {
    SceneObject& muzzle = engine.create_object("muzzle");
    bool completed = false;
    int updates = 0;
    tweens.scale_local(muzzle, glm::vec3{0.0f}, 0.1f).on_complete([&] { completed = true; });
    tweens.value(muzzle, 0.0f, 1.0f, 0.5f, [&](float) { ++updates; });
    // Two frames are well short of the 0.1 s scale tween, so both tweens are still running when
    // their object goes. The second that follows would have been long enough for either to finish.
    engine.run_frames(2);
    const int updates_before = updates;
    engine.destroy(muzzle);
    engine.run_for(1.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(updates, updates_before);
}

TEST_F(TweenTest, RotationsScalesAndValuesReachTheirTargets) {
    std::vector<float> values;
    panel.transform().local_scale = {1.0f, 3.0f, 4.0f};
    tweens.rotate_local_y(panel, -70.0f, 1.0f);
    tweens.scale_local_x(panel, 0.25f, 0.5f);
    tweens.value(panel, 10.0f, 20.0f, 0.5f, [&](float value) { values.push_back(value); });
    run_until(0.5);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1. Half of the turn to -70 degrees is -35.
    EXPECT_NEAR(std::abs(glm::dot(panel.transform().local_rotation, quat_from_euler_degrees({0, -35, 0}))),
                1.0f, 1e-5);
    // Scaling x alone must leave y and z untouched, and the finished tween must land on its target
    // exactly.
    EXPECT_EQ(panel.transform().local_scale, (glm::vec3{0.25f, 3.0f, 4.0f}));
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 20.0f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    run_until(1.0);
    // Euler angles read back as positive degrees here, so -70 appears as 360 - 70 = 290.
    EXPECT_NEAR(panel.transform().local_euler_angles().y, 290.0f, 1e-3);
}

}  // namespace
}  // namespace hg::engine
