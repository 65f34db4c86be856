#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/tween/Tween.h"

// A headless engine and one object to tween.
class TweenFixture : public ::testing::Test {
  protected:
    platform::Engine engine{platform::EngineSetup({.seed = 7, .echoLog = false})};
    platform::SceneObject* object = platform::SceneObject::Create("Tweened");

    void Frames(int count) { engine.RunFrames(count); }
};

inline void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The smallest turn in degrees from a to b, in (-180, 180].
inline float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
