/*
 * Checks that camera noise shakes a scene object around its rest pose and then gives that pose
 * back. The fixture poses the camera and adds the noise; a test then sets the two gains, runs
 * headless frames and compares the local pose with the expected one. The noise writes to a
 * transform that other code may also set, so a pose changed from outside and the moment of
 * disabling are covered too.
 */
#include "TweenFixture.h"
#include "platform/setup/EngineSetup.h"
#include "platform/tween/CameraNoise.h"

using namespace platform;

namespace {

class CameraNoiseTest : public TweenFixture {
  protected:
    CameraNoise* noise = nullptr;

    void SetUp() override {
        object->SetLocalPosition({0, 3, -8});
        object->SetLocalEulerAngles({16, 0, 0});
        noise = object->AddComponent<CameraNoise>();
    }
};

TEST_F(CameraNoiseTest, ZeroGainsLeaveTheCameraExactlyAtRest) {
    const Vector3 position = object->LocalPosition();
    const Quaternion rotation = object->LocalRotation();
    Frames(30);
    EXPECT_EQ(object->LocalPosition(), position);
    EXPECT_EQ(object->LocalRotation(), rotation);
}

TEST_F(CameraNoiseTest, GainsShakeAroundTheRestPoseAndZeroReturnsToItWithoutDrift) {
    const Vector3 rest = object->LocalPosition();
    const Quaternion restRotation = object->LocalRotation();
    noise->amplitudeGain = 1.0f;
    noise->frequencyGain = 2.0f;
    float largest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        engine.HeadlessFrame();
        const float offset = glm::length(object->LocalPosition() - rest);
        largest = std::max(largest, offset);
        // Two channels of at most 0.05 and 0.02 per axis.
        EXPECT_LE(offset, 0.1f);
    }
    // Without this lower bound, noise that never moved the camera would pass the loop above.
    EXPECT_GT(largest, 0.01f);
    noise->amplitudeGain = 0.0f;
    noise->frequencyGain = 0.0f;
    engine.HeadlessFrame();
    EXPECT_EQ(object->LocalPosition(), rest);
    // Written back through the engine's normalising setter: equal up to rounding, and stable.
    const Quaternion back = object->LocalRotation();
    EXPECT_NEAR(glm::dot(back, restRotation), 1.0f, 1e-6f);
    Frames(30);
    // Compared with back, not restRotation, so that even a rounding-sized creep from repeated
    // writes would show.
    EXPECT_EQ(object->LocalRotation(), back);
}

TEST_F(CameraNoiseTest, AmplitudeGainScalesTheOffset) {
    noise->frequencyGain = 1.0f;
    noise->amplitudeGain = 1.0f;
    Frames(10);
    const Vector3 single = object->LocalPosition() - Vector3(0, 3, -8);

    // Same seed, pose and frame count as the fixture's engine, so the amplitude gain is the one
    // difference and the offsets must be in the ratio 2 to 1.
    Engine other(platform::EngineSetup({.seed = 7, .echoLog = false}));
    SceneObject* camera = SceneObject::Create("Camera");
    camera->SetLocalPosition({0, 3, -8});
    camera->SetLocalEulerAngles({16, 0, 0});
    CameraNoise* doubled = camera->AddComponent<CameraNoise>();
    doubled->frequencyGain = 1.0f;
    doubled->amplitudeGain = 2.0f;
    other.RunFrames(10);
    ExpectNear(camera->LocalPosition() - Vector3(0, 3, -8), single * 2.0f, 1e-5f);
}

TEST_F(CameraNoiseTest, ANewPoseSetByOthersBecomesTheRest) {
    noise->amplitudeGain = 1.0f;
    noise->frequencyGain = 2.0f;
    Frames(10);
    object->SetLocalPosition({1, 1, 1});
    engine.HeadlessFrame();
    // Had the old rest been kept, the camera would be about 9.3 units away, the length of (1, -2,
    // 9).
    EXPECT_LE(glm::length(object->LocalPosition() - Vector3(1, 1, 1)), 0.1f);
    noise->amplitudeGain = 0.0f;
    Frames(2);
    EXPECT_EQ(object->LocalPosition(), Vector3(1, 1, 1));
}

TEST_F(CameraNoiseTest, DisablingPutsTheCameraBackAtRest) {
    noise->amplitudeGain = 1.0f;
    noise->frequencyGain = 2.0f;
    Frames(10);
    noise->SetEnabled(false);
    // No frame runs after disabling, so SetEnabled itself has to restore the position.
    EXPECT_EQ(object->LocalPosition(), Vector3(0, 3, -8));
}

}  // namespace
