/*
 * Drives a hand that follows the pointer, tilts with its movement and changes pose on a press, in
 * a small scene of its own. The scene is built anew at each load, so a test chooses the sway
 * first, then loads, then moves the pointer and runs one frame for the hand to react. The camera
 * is placed so that pixels and world units coincide, which lets pointer positions be compared
 * directly with the hand's position.
 */
#include "forge/HandController.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/setup/EngineSetup.h"

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

namespace {

// A hand on an interface plane at z = 0 seen by a camera that maps pixels onto it.
class HandControllerTest : public ::testing::Test {
  protected:
    HandControllerTest() {
        input = &engine.Module<platform::InputModule>();
        input->SetScreenSize(1000, 2000);
        // The function runs at load time, not here, so it reads the value of sway that Open has
        // just stored.
        engine.RegisterScene(1, "Hand", [this](platform::Scene&) {
            SceneObject* eye = SceneObject::Create("UICamera");
            auto* camera = eye->AddComponent<platform::Camera>();
            // Half the screen height over tan 30 is about 1732 units. With a 60 degree view the
            // plane z = 0 then shows 2000 units over 2000 pixels, and centring the camera at (500,
            // 1000) makes pixel (250, 1500) the point (250, 1500).
            const float distance = 1000.0f / std::tan(glm::radians(30.0f));
            eye->SetPosition({500.0f, 1000.0f, -distance});
            auto controller = std::make_shared<platform::AnimatorController>();
            controller->parameters.push_back({"isHolding", platform::AnimatorParameterType::Bool});
            controller->states.push_back({"Open", {}});
            SceneObject* object = SceneObject::Create("Hand");
            hand = object->AddComponent<HandController>();
            hand->_animator = object->AddComponent<platform::Animator>(controller);
            hand->UICamera = camera;
            hand->intensity = 2.0f;
            hand->smooth = 6.0f;
            hand->_swayActive = sway;
            hand->_hideMouse = true;
        });
    }
    void Open(bool swayActive) {
        sway = swayActive;
        engine.LoadSceneNow(1);
        engine.HeadlessFrame();
    }
    SceneObject& Object() { return hand->Owner(); }
    // The size of the turn about whatever axis, so a lean to either side reads as positive.
    float Tilt() { return glm::degrees(glm::angle(Object().LocalRotation())); }

    // Declared before hand and input, so it is destroyed after them; both refer to things the
    // engine owns.
    platform::Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    platform::InputModule* input = nullptr;
    platform::Ref<HandController> hand;
    bool sway = true;
};

TEST_F(HandControllerTest, TheHandFollowsThePointerOnTheInterfacePlaneAndHidesTheSystemPointer) {
    Open(true);
    EXPECT_FALSE(platform::Input::CursorVisible());
    input->PointerMove(250.0f, 1500.0f);
    engine.HeadlessFrame();
    const Vector3 p = Object().Position();
    EXPECT_NEAR(p.x, 250.0f, 0.1f);
    EXPECT_NEAR(p.y, 1500.0f, 0.1f);
    EXPECT_EQ(p.z, 0.0f);
    platform::Destroy(&Object());
    engine.HeadlessFrame();
    EXPECT_TRUE(platform::Input::CursorVisible()) << "the pointer comes back with the hand's scene";
}

TEST_F(HandControllerTest, WithoutSwayTheHandNeverTurns) {
    Open(false);
    for (int i = 0; i < 10; ++i) {
        // Sixty pixels a frame would give the sway plenty to react to; the exact comparison below
        // allows no turn at all.
        input->PointerMove(100.0f + 60.0f * static_cast<float>(i), 900.0f);
        engine.HeadlessFrame();
    }
    EXPECT_EQ(Object().LocalRotation(), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(HandControllerTest, TheHandTiltsOnlyInTheScreenPlaneAndEasesBackWhenThePointerRests) {
    Open(true);
    for (int i = 0; i < 6; ++i) {
        // Moving on both axes would reveal a lean out of the screen plane. A turn about z alone
        // leaves the x and y parts of the quaternion at zero.
        input->PointerMove(100.0f + 80.0f * static_cast<float>(i), 900.0f + 40.0f * i);
        engine.HeadlessFrame();
    }
    const Quaternion q = Object().LocalRotation();
    EXPECT_GT(Tilt(), 1.0f);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.y, 0.0f, 1e-6f);
    // The pointer stays put here, so the tilt has only its easing left to follow.
    for (int i = 0; i < 90; ++i)
        engine.HeadlessFrame();
    EXPECT_LT(Tilt(), 0.01f);
}

TEST_F(HandControllerTest, TheHoldingPoseFollowsPressAndRelease) {
    Open(true);
    input->PointerUp(300.0f, 300.0f);
    engine.HeadlessFrame();
    EXPECT_FALSE(hand->_animator->GetBool("isHolding")) << "a release without a press";
    input->PointerDown(300.0f, 300.0f);
    engine.HeadlessFrame();
    EXPECT_TRUE(hand->_animator->GetBool("isHolding"));
    // A frame without a new event: the pose must last while the finger is down, not just in the
    // frame of the press.
    engine.HeadlessFrame();
    EXPECT_TRUE(hand->_animator->GetBool("isHolding"));
    input->PointerUp(300.0f, 300.0f);
    engine.HeadlessFrame();
    EXPECT_FALSE(hand->_animator->GetBool("isHolding"));
}

}  // namespace
