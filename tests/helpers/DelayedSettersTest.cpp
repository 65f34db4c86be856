/*
 * Checks setters that take effect after a delay and are tied to an owner component. A test
 * requests a change, runs headless frames and counts how many pass before the target's flag flips.
 * A frame lasts 1/30 s, so delays translate into frame counts. The owner must stay active for the
 * change to happen, and a target that disappears first is skipped without a log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/DelayedSetters.h"
#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;
using Wexa::Helpers::BehaviourExtensions;
using Wexa::Helpers::RigidBodyExtensions;
using Wexa::Helpers::SceneObjectExtensions;

namespace {

class Owner : public Component {};
class Animated : public Component {};

class DelayedSettersTest : public ::testing::Test {
  protected:
    DelayedSettersTest() {
        Log::AddObserver([this](LogLevel, const std::string& line) { logLines.push_back(line); });
    }

    // Frames until the target's flag has changed, or -1 within `limit` frames.
    template <class Changed>
    int FramesUntil(Changed changed, int limit = 120) {
        // The frame runs before the check, so the smallest result is 1. The default limit of 120
        // frames is 4 s, far beyond the delays used here.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.HeadlessFrame();
            if (changed()) return frame;
        }
        return -1;
    }

    // Members are built in declaration order: the engine must exist before the scene objects and
    // components below are created.
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    SceneObject* ownerObject = SceneObject::Create("Owner");
    Owner* owner = ownerObject->AddComponent<Owner>();
    SceneObject* target = SceneObject::Create("Target");
    Animated* animated = target->AddComponent<Animated>();
    std::vector<std::string> logLines;
};

TEST_F(DelayedSettersTest, TheChangeComesAfterTheDelayInRealTime) {
    struct Case {
        float delay;
        float timeScale;
        int frame;
    };
    // At 30 frames a second 0.5 s is 15 frames and 0.1 s is 3. The count stays 15 at time scales
    // 0, 1 and 3, since the delay ignores the game's speed. A delay of 0 still waits for the next
    // frame.
    const Case cases[] = {
        {0.0f, 1.0f, 1}, {0.5f, 1.0f, 15}, {0.5f, 0.0f, 15}, {0.5f, 3.0f, 15}, {0.1f, 0.5f, 3}};
    for (const Case& c : cases) {
        Time::SetTimeScaleAndFixedStep(c.timeScale);
        // The previous case left the component disabled, so it is switched on again before the
        // next request.
        animated->SetEnabled(true);
        BehaviourExtensions::SetEnabledDelayed(*animated, false, *owner, c.delay);
        EXPECT_TRUE(animated->Enabled()) << "never at once";
        EXPECT_EQ(FramesUntil([&] { return !animated->Enabled(); }), c.frame)
            << "delay " << c.delay << " at time scale " << c.timeScale;
    }
}

TEST_F(DelayedSettersTest, SetActiveSwitchesTheObject) {
    SceneObjectExtensions::SetActive(*target, false, *owner, 0.2f);
    EXPECT_EQ(FramesUntil([&] { return !target->ActiveSelf(); }), 6);
    SceneObjectExtensions::SetActive(*target, true, *owner, 0.0f);
    EXPECT_EQ(FramesUntil([&] { return target->ActiveSelf(); }), 1);
}

TEST_F(DelayedSettersTest, SetKinematicSwitchesTheBody) {
    Rigidbody* body = target->AddComponent<Rigidbody>();
    RigidBodyExtensions::SetKinematic(*body, true, *owner, 0.1f);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(FramesUntil([&] { return body->IsKinematic(); }), 3);
}

TEST_F(DelayedSettersTest, AnInactiveOrDestroyedOwnerNeverMakesTheChange) {
    BehaviourExtensions::SetEnabledDelayed(*animated, false, *owner, 0.2f);
    engine.HeadlessFrame();
    ownerObject->SetActive(false);
    // Thirty frames outlast the 0.2 s delay. After reactivation another thirty pass without the
    // change, so switching the owner off cancels the request and does not just pause it.
    engine.RunFrames(30);
    ownerObject->SetActive(true);
    engine.RunFrames(30);
    EXPECT_TRUE(animated->Enabled());

    SceneObjectExtensions::SetActive(*target, false, *owner, 0.2f);
    Destroy(ownerObject);
    engine.RunFrames(30);
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(DelayedSettersTest, ATargetDestroyedMeanwhileIsSkippedSilently) {
    // Both kinds of target are covered: a component whose object is destroyed, and an object
    // destroyed directly.
    BehaviourExtensions::SetEnabledDelayed(*animated, false, *owner, 0.2f);
    SceneObject* other = SceneObject::Create("Other");
    SceneObjectExtensions::SetActive(*other, false, *owner, 0.2f);
    Destroy(target);
    Destroy(other);
    engine.RunFrames(30);
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
