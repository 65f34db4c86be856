/*
 * Checks the clocks, the seeded random draws and the animation curves against values that can be
 * worked out by hand. Time and Random are reached through static calls, so their tests build an
 * Engine first to start from a known clock and seed. Curves are plain values and need no engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/core/Core.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

TEST(TimeTest, HeadlessFramesAdvanceTheClocksByExactlyAThirtieth) {
    Engine engine(EngineOptions{.seed = 1, .echoLog = false});
    Time::SetTimeScale(0.5f);
    engine.RunFrames(30);
    EXPECT_EQ(Time::FrameCount(), 30);
    EXPECT_NEAR(Time::RealClock(), 1.0, 1e-9);
    EXPECT_NEAR(Time::GameClock(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 30.0f);
}

TEST(TimeTest, TheTimeScaleHelperSetsTheFixedStepWithIt) {
    Engine engine(EngineOptions{.seed = 1, .echoLog = false});
    for (float scale : {0.0f, 0.5f, 1.0f, 3.0f}) {
        Time::SetTimeScaleAndFixedStep(scale);
        EXPECT_FLOAT_EQ(Time::TimeScale(), scale);
        // The fixed step is 0.02 s at scale 1 and follows the scale, for example 0.06 s at 3 and
        // none at 0.
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f * scale);
    }
    // A negative scale is clamped to zero, so the clock cannot run backwards.
    Time::SetTimeScale(-2.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
}

TEST(RandomTest, TheSameSeedGivesTheSameRunAndRangesHold) {
    // Each call builds its own engine, so the draws restart from the seed and two calls can be
    // compared.
    auto draw = [](uint64_t seed) {
        Engine engine(EngineOptions{.seed = seed, .echoLog = false});
        std::vector<float> values;
        for (int i = 0; i < 200; ++i) {
            values.push_back(Random::Range(-1.0f, 1.0f));
            values.push_back(static_cast<float>(Random::Range(0, 14)));
            values.push_back(static_cast<float>(Random::RangeInclusive(1, 3)));
            const Vector2 p = Random::InsideUnitCircle();
            values.push_back(p.x);
            EXPECT_LE(glm::length(p), 1.0f);
        }
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));

    Engine engine(EngineOptions{.seed = 3, .echoLog = false});
    // A thousand draws from three or four values leave practically no chance of missing one, and
    // the fixed seed makes the outcome repeatable.
    std::set<int> halfOpen, closed;
    for (int i = 0; i < 1000; ++i) {
        halfOpen.insert(Random::Range(0, 3));
        closed.insert(Random::RangeInclusive(0, 3));
        const float f = Random::Range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
    }
    EXPECT_EQ(halfOpen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(closed, (std::set<int>{0, 1, 2, 3}));
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(AnimationCurveTest, HermiteBetweenKeysClampedAtTheEnds) {
    // From value 0 at time 0 to value 4 at time 2, so time 1 reads 2. Outside the keys the nearest
    // end value holds.
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 4.0f);
    // Flat tangents give the smoothstep shape.
    const AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Smoothstep is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(AnimationCurveTest, StandardOutBackAndInSine) {
    const AnimationCurve outBack = AnimationCurve::OutBack();
    const AnimationCurve inSine = AnimationCurve::InSine();
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        const float u = t - 1.0f;
        EXPECT_NEAR(outBack.Evaluate(t), 1 + 2.70158f * u * u * u + 1.70158f * u * u, 1e-4f);
        EXPECT_NEAR(inSine.Evaluate(t), 1 - std::cos(t * 1.5707963f), 1e-4f);
    }
    // Here u is -0.2, which gives 1 - 0.0216 + 0.0681, about 1.046.
    EXPECT_GT(outBack.Evaluate(0.8f), 1.0f);  // the overshoot
    // Checked on its own because repeated additions of 0.05 are rounded, and the loop may step
    // past 1 without testing it.
    EXPECT_FLOAT_EQ(outBack.Evaluate(1.0f), 1.0f);
}

}  // namespace
