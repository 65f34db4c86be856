/*
 * Checks punches, which swing a value around its start, and shakes, which move it about by seeded
 * random offsets. Punches are compared frame by frame with a closed formula in the fixture's
 * engine. Shakes have no fixed expected path, so each one is recorded as a trail of offsets in a
 * fresh engine, and the tests look at properties of that trail: its bounds, repeatability,
 * direction, fading and snapping.
 */
#include <vector>

#include "TweenFixture.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

using PunchTest = TweenFixture;

// Punch offsets on frame k of a 0.3 s punch with vibrato 3: t = k / 9.
float PunchOffset(int k, float elasticity) {
    // Nine frames of 1/30 s make up the 0.3 s. For k = 1 the sine is 0.866 and the fade 8/9,
    // giving 0.770; for k = 2 it is -0.866 * 7/9 = -0.674 before elasticity.
    const float t = k / 9.0f;
    float w = std::sin(2.0f * 3.14159265f * 3.0f * t);
    // Elasticity touches just the negative half of the swing, so at 0 the value never passes
    // behind its start.
    if (w < 0.0f) w *= elasticity;
    return w * (1.0f - t);
}

TEST_F(PunchTest, PunchScaleSwingsAroundTheStartAndEndsExactlyOnIt) {
    object->SetLocalScale({2, 2, 2});
    bool completed = false;
    Tween::PunchScale(object, {1, 1, 1}, 0.3f, 3, 1.0f).OnComplete([&] { completed = true; });
    engine.HeadlessFrame();
    EXPECT_NEAR(object->LocalScale().x, 2.0f + 0.8660254f * 8.0f / 9.0f, 1e-4f);
    engine.HeadlessFrame();
    EXPECT_NEAR(object->LocalScale().x, 2.0f - 0.8660254f * 7.0f / 9.0f, 1e-4f);
    // Two frames have run already; seven more reach t = 1, where the exact start is expected, not
    // a rounded one.
    Frames(7);
    EXPECT_EQ(object->LocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(completed);
}

TEST_F(PunchTest, ElasticityScalesTheSwingBackPastTheStart) {
    for (float elasticity : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(elasticity);
        object->SetLocalPosition({1, 1, 1});
        Tween::PunchPosition(object, {0, 2, 0}, 0.3f, 3, elasticity);
        for (int k = 1; k <= 9; ++k) {
            engine.HeadlessFrame();
            EXPECT_NEAR(object->LocalPosition().y, 1.0f + 2.0f * PunchOffset(k, elasticity), 1e-4f);
        }
        EXPECT_EQ(object->LocalPosition(), Vector3(1, 1, 1));
    }
}

// The local positions of a shake of object, frame by frame, in an engine of its own.
std::vector<Vector3> ShakeTrail(uint64_t seed, float randomness, bool snapping, bool fadeOut) {
    // A fresh engine per call makes the trail depend on the seed and the arguments alone, which
    // the same-seed comparison relies on.
    Engine engine(platform::EngineSetup({.seed = seed, .echoLog = false}));
    SceneObject* camera = SceneObject::Create("Camera");
    camera->SetLocalPosition({0.5f, 2.0f, -3.0f});
    Tween::ShakePosition(camera, 1.0f, 3.0f, 10, randomness, snapping, fadeOut);
    std::vector<Vector3> trail;
    for (int i = 0; i < 30; ++i) {
        engine.HeadlessFrame();
        // Frame i has already run here, so trail[i] belongs to t = (i + 1) / 30 and trail[29] to
        // the end of the shake.
        trail.push_back(camera->LocalPosition() - Vector3(0.5f, 2.0f, -3.0f));
    }
    return trail;
}

TEST(ShakeTest, StaysWithinStrengthAndEndsExactlyAtTheStart) {
    const std::vector<Vector3> trail = ShakeTrail(3, 90.0f, false, true);
    float largest = 0.0f;
    for (const Vector3& offset : trail)
        largest = std::max(largest, glm::length(offset));
    EXPECT_LE(largest, 3.0f + 1e-4f);
    EXPECT_GT(largest, 1.0f);
    EXPECT_EQ(trail.back(), Vector3(0.0f));
}

TEST(ShakeTest, TheSameSeedShakesTheSameWay) {
    EXPECT_EQ(ShakeTrail(5, 90.0f, false, true), ShakeTrail(5, 90.0f, false, true));
    EXPECT_NE(ShakeTrail(5, 90.0f, false, true), ShakeTrail(6, 90.0f, false, true));
}

TEST(ShakeTest, NoRandomnessShakesBackAndForthAlongOneLine) {
    // Fading is off, so the later turning points keep the full strength and can be compared with
    // the first.
    const std::vector<Vector3> trail = ShakeTrail(9, 0.0f, false, false);
    const Vector3 first = glm::normalize(trail.front());
    for (const Vector3& offset : trail)
        EXPECT_LT(glm::length(glm::cross(first, offset)), 1e-3f);
    // Each turning point is the full strength away, on alternating sides.
    EXPECT_NEAR(glm::length(trail[2]), 3.0f, 1e-3f);  // t = 0.1: the first turning point
    // Ten turning points in one second lie three frames apart, at trail[2] and trail[5]. Opposite
    // offsets of length 3 have the dot product -(3 * 3) = -9.
    EXPECT_NEAR(glm::dot(trail[2], trail[5]), -9.0f, 1e-2f);
}

TEST(ShakeTest, FadingOutShrinksTheLaterSwings) {
    const std::vector<Vector3> trail = ShakeTrail(4, 90.0f, false, true);
    float early = 0.0f;
    float late = 0.0f;
    for (int i = 0; i < 10; ++i)
        early = std::max(early, glm::length(trail[i]));
    for (int i = 20; i < 30; ++i)
        late = std::max(late, glm::length(trail[i]));
    EXPECT_LT(late, early * 0.5f);
}

TEST(ShakeTest, SnappingKeepsOffsetsOnWholeUnits) {
    // The start has x = 0.5, so snapping the position instead of the offset would leave halves
    // here.
    for (const Vector3& offset : ShakeTrail(8, 90.0f, true, true)) {
        EXPECT_NEAR(offset.x, std::round(offset.x), 1e-4f);
        EXPECT_NEAR(offset.y, std::round(offset.y), 1e-4f);
        EXPECT_NEAR(offset.z, std::round(offset.z), 1e-4f);
    }
}

}  // namespace
