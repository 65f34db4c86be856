/*
 * Checks the easing curves as pure functions of progress, without an engine. One test runs over
 * the whole list of curves and pins both ends, another compares single points with values worked
 * out by hand, and the last samples whole curves to see which of them leave the range 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {

// A new curve has to be added here by hand, or the end-point test does not see it.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad,   Ease::InCubic,
    Ease::OutCubic,     Ease::InOutCubic, Ease::InSine,    Ease::OutSine,     Ease::InOutSine,
    Ease::InBack,       Ease::OutBack,    Ease::InOutBack, Ease::InElastic,   Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Progress past the end is held at 1, so a frame that overshoots the duration still lands
        // on the target.
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

struct MidValue {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, MidValuesMatchTheirFormulas) {
    const float pi = 3.14159265f;
    // In-out curves are two half-size copies: InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and 1 -
    // 0.125 = 0.875 at 0.75. In curves mirror the out ones: InBounce at 0.5 is 1 - 0.765625 =
    // 0.234375.
    const MidValue cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4.0f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        // Overshoot 1.70158: 1 + 0.25 * (2.70158 * -0.5 + 1.70158).
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        // 2^-1 * sin(0.25 * 2 pi / 3) + 1.
        {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const MidValue& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticOvershootWhileQuadStaysInside) {
    float maxBack = 0.0f;
    float maxElastic = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        const float t = i / 100.0f;
        maxBack = std::max(maxBack, Evaluate(Ease::OutBack, t));
        maxElastic = std::max(maxElastic, Evaluate(Ease::OutElastic, t));
        EXPECT_LE(Evaluate(Ease::OutQuad, t), 1.0f);
        EXPECT_GE(Evaluate(Ease::OutQuad, t), 0.0f);
    }
    EXPECT_GT(maxBack, 1.05f);
    EXPECT_GT(maxElastic, 1.05f);
}

}  // namespace
