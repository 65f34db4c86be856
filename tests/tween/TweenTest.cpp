/*
 * Checks single tweens from start to end: moves, rotations, scales and plain values, along with
 * delays, time scale, kills, handles and bad input. A tween is started through a static call that
 * returns a handle, options are chained on it, and the engine's frames then advance it by 1/30 s
 * each. Expected values come from counting frames, 15 being half a second. Many tests run well
 * past a tween's natural end, so that one which should have stopped would give itself away.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace platform;

namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, MoveReachesItsEndExactlyAndPassesOutQuadMidValues) {
    object->SetPosition({1, 2, 3});
    Tween::Move(object, {4, 2, -3}, 1.0f);
    Frames(15);
    // Out-quad at t = 0.5 has covered 0.75 of the way.
    ExpectNear(object->Position(), {1 + 3 * 0.75f, 2, 3 - 6 * 0.75f});
    Frames(15);
    // Compared exactly: the last frame must write the target itself, not a value blended to within
    // rounding of it.
    EXPECT_EQ(object->Position(), Vector3(4, 2, -3));
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, OneAxisMoveLeavesTheOtherAxesToOthers) {
    object->SetPosition({0, 0, 0});
    Tween::MoveY(object, 4.0f, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    // Another writer changes x and z half way. A tween that wrote the whole vector would undo this
    // on the next frame.
    object->SetPosition({7, object->Position().y, 9});
    Frames(15);
    EXPECT_EQ(object->Position(), Vector3(7, 4, 9));
}

TEST_F(TweenTest, LocalMovesWorkUnderAMovedParent) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetPosition({10, 0, 0});
    object->SetParent(parent, false);
    Tween::LocalMoveX(object, 2.0f, 0.5f);
    // Two one-axis tweens share the same local position at the same time, so each must leave the
    // other's axis alone.
    Tween::LocalMoveZ(object, -1.0f, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_EQ(object->LocalPosition(), Vector3(2, 0, -1));
    ExpectNear(object->Position(), {12, 0, -1});
    Tween::LocalMove(object, {0, 1, 0}, 0.2f);
    Frames(6);
    EXPECT_EQ(object->LocalPosition(), Vector3(0, 1, 0));
}

TEST_F(TweenTest, ShortestRotationTurnsTheShortWay) {
    Tween::Rotate(object, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    // Half way to -90 the short way is -45, i.e. 315.
    EXPECT_NEAR(DeltaAngle(object->EulerAngles().y, 315.0f), 0.0f, 1e-2f);
    Frames(15);
    EXPECT_NEAR(DeltaAngle(object->EulerAngles().y, 270.0f), 0.0f, 1e-3f);
}

TEST_F(TweenTest, WholeWayRotationTurnsFiveTimesForNearly1800Degrees) {
    const float startYaw = object->LocalEulerAngles().y;
    // Linear, so each frame turns 100 degrees and the turns can be counted frame by frame.
    Tween::LocalRotate(object, {0, startYaw + 1799.99f, 0}, 0.6f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    float turned = 0.0f;
    float last = startYaw;
    for (int frame = 0; frame < 18; ++frame) {
        engine.HeadlessFrame();
        const float yaw = object->LocalEulerAngles().y;
        // DeltaAngle can tell the direction only for steps below 180 degrees. 1799.99 / 18 is just
        // under 100 per frame, so the sum counts whole turns that the final angle alone would
        // hide.
        turned += DeltaAngle(last, yaw);
        last = yaw;
    }
    EXPECT_NEAR(turned, 1799.99f, 0.05f);
    // Four of the five turns drop out: 1799.99 - 4 * 360 = 359.99.
    EXPECT_NEAR(DeltaAngle(object->LocalEulerAngles().y, 359.99f), 0.0f, 0.01f);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, LocalAnglesShortestWayEndOnTheirTarget) {
    object->SetLocalEulerAngles({16, 0, 0});
    Tween::LocalRotate(object, {16, 3, 0}, 0.25f);
    // 0.25 s is 7.5 frames, so the eighth is the first to pass the end.
    Frames(8);
    const Vector3 angles = object->LocalEulerAngles();
    EXPECT_NEAR(angles.x, 16.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 3.0f, 1e-3f);
}

TEST_F(TweenTest, ScaleTweensTheLocalScale) {
    object->SetLocalScale({0, 0, 0});
    Tween::Scale(object, {2, 2, 2}, 0.3f).SetEase(Ease::Linear);
    Frames(3);
    ExpectNear(object->LocalScale(), {2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f});
    Frames(6);
    EXPECT_EQ(object->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, ValueTweenReadsItsStartWhenItBeginsAfterTheDelay) {
    float value = 1.0f;
    bool completed = false;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 0.25f, 1.0f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { completed = true; });
    value = 2.0f;  // changed before the delay ends: the tween starts from here
    Frames(15);
    // Frame 15 uses up the 0.5 s delay and leaves the value at its start.
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frames(15);
    // Half of the one second has run since the delay: 2 - 1.75 * 0.5 = 1.125. A start read at
    // creation would give 0.625 instead.
    EXPECT_NEAR(value, 2.0f + (0.25f - 2.0f) * 0.5f, 1e-4f);
    EXPECT_FALSE(completed);
    Frames(15);
    EXPECT_EQ(value, 0.25f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotRealTimeOnes) {
    float scaled = 0.0f;
    float real = 0.0f;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    // SetUpdate(true) puts this tween on real time, so the time scale set below does not reach it.
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    // One real second is twice the tween's length, enough for the real-time one to finish while
    // the scaled one has not moved.
    Frames(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(real, 1.0f);
    Time::SetTimeScale(2.0f);
    Frames(8);  // 8 frames at twice the speed cover 0.53 s
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, KillWithoutCompletingStopsWhereItIsAndCallsNothing) {
    bool completed = false;
    TweenHandle tween = Tween::MoveX(object, 10.0f, 1.0f).OnComplete([&] { completed = true; });
    Frames(10);
    const float x = object->Position().x;
    tween.Kill();
    Frames(30);
    EXPECT_EQ(object->Position().x, x);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndAndCallsTheCompletion) {
    int completed = 0;
    TweenHandle tween = Tween::MoveX(object, 10.0f, 1.0f).OnComplete([&] { ++completed; });
    Frames(3);
    tween.Kill(true);
    EXPECT_EQ(object->Position().x, 10.0f);
    EXPECT_EQ(completed, 1);
    // A second kill through the same handle finds the tween gone, so the completion is not called
    // again.
    tween.Kill(true);
    Frames(40);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatObjectsTweens) {
    SceneObject* other = SceneObject::Create("Other");
    Tween::MoveX(object, 5.0f, 1.0f);
    Tween::Scale(object, {3, 3, 3}, 1.0f);
    Tween::MoveX(other, 5.0f, 1.0f);
    Frames(2);
    EXPECT_TRUE(Tween::IsTweening(object));
    // Kill returns how many tweens it stopped: the move and the scale, but not the one on other.
    EXPECT_EQ(Tween::Kill(object), 2);
    EXPECT_FALSE(Tween::IsTweening(object));
    EXPECT_TRUE(Tween::IsTweening(other));
    Frames(30);
    EXPECT_EQ(other->Position().x, 5.0f);
    EXPECT_LT(object->Position().x, 5.0f);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    bool completed = false;
    TweenHandle move = Tween::Move(object, {1, 1, 1}, 0.5f).OnComplete([&] { completed = true; });
    Frames(3);
    // From here object points to a destroyed object, so the rest of the test uses just the handle
    // and the flag.
    DestroyImmediate(object);
    Frames(30);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.IsActive());
    // A handle outlives its tween: setting options and killing through it must do nothing, and the
    // chain must still work.
    move.SetEase(Ease::OutBack).Kill(true);
    EXPECT_FALSE(completed);
}

// A minimal component with one plain field, giving a value tween something to be bound to.
class Holder : public Component {
  public:
    float speed = 10.0f;
};

TEST_F(TweenTest, AValueTweenBoundToAComponentDiesWithIt) {
    Holder* holder = object->AddComponent<Holder>();
    Ref<Holder> ref(holder);
    bool completed = false;
    // The first argument ties the tween's life to the component. Without it the getter and setter
    // could run after holder is gone.
    Tween::To(
        holder, [ref] { return ref->speed; }, [ref](float v) { ref->speed = v; }, 0.25f, 1.0f)
        .OnComplete([&] { completed = true; });
    Frames(5);
    EXPECT_TRUE(Tween::IsTweening(holder));
    Destroy(object);
    // 5 + 40 frames exceed the 30 the tween takes, so a surviving one would have completed by now.
    Frames(40);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, AStaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
    TweenHandle first = Tween::MoveX(object, 1.0f, 0.1f);
    // The 0.1 s tween ends on its third frame, which frees its slot for the one started next.
    Frames(4);
    EXPECT_FALSE(first.IsActive());
    SceneObject* other = SceneObject::Create("Other");
    TweenHandle second = Tween::MoveX(other, 2.0f, 0.5f);
    // Neither call may affect second. Its 0.5 s take exactly the 15 frames run below, so a kill or
    // a delay that got through would leave other short of x = 2.
    first.Kill();
    first.SetDelay(10.0f);
    EXPECT_TRUE(second.IsActive());
    Frames(15);
    EXPECT_EQ(other->Position().x, 2.0f);
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    Tween::LocalMove(object, {0, 0, -2}, 0.5f).OnComplete([this] {
        Tween::LocalMoveY(object, 3.0f, 0.3f);
    });
    Frames(15);
    // The second tween was started by the completion on this frame and has not moved anything yet.
    EXPECT_EQ(object->LocalPosition(), Vector3(0, 0, -2));
    // 0.3 s are nine frames, so ten are enough even if the new tween began on the frame after the
    // completion.
    Frames(10);
    EXPECT_EQ(object->LocalPosition(), Vector3(0, 3, -2));
}

TEST_F(TweenTest, AZeroDurationTweenEndsOnItsFirstFrame) {
    bool completed = false;
    Tween::MoveZ(object, 4.0f, 0.0f).OnComplete([&] { completed = true; });
    // One frame must do: with a duration of zero, progress cannot be found by dividing time by it.
    engine.HeadlessFrame();
    EXPECT_EQ(object->Position().z, 4.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ABadDurationOrDelayIsReportedAndEndsTheTweenAtOnce) {
    std::vector<std::string> lines;
    const int observer =
        Log::AddObserver([&](LogLevel, const std::string& line) { lines.push_back(line); });
    // NaN is tried besides a negative number because it fails every ordered comparison, so a plain
    // test for less than zero would let it through.
    for (float bad : {-1.0f, std::nanf("")}) {
        SCOPED_TRACE(bad);
        lines.clear();
        bool completed = false;
        // The bad number is also the end value, but that adds no log line: just the duration and
        // the delay are reported, in the order they are given.
        Tween::MoveX(object, bad, bad).SetDelay(bad).OnComplete([&] { completed = true; });
        engine.HeadlessFrame();
        EXPECT_TRUE(completed);
        // ASSERT, not EXPECT, because the lines below index into the vector.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("Tween duration"), std::string::npos);
        EXPECT_NE(lines[1].find("Tween delay"), std::string::npos);
    }
    Log::RemoveObserver(observer);
}

TEST_F(TweenTest, TweensWithoutAnObjectAreEmptyHandles) {
    TweenHandle none = Tween::Move(nullptr, {1, 1, 1}, 1.0f);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(Tween::Kill(nullptr), 0);
    EXPECT_FALSE(Tween::IsTweening(nullptr));
}

TEST_F(TweenTest, ASceneChangeEndsEveryTween) {
    float value = 0.0f;
    bool completed = false;
    engine.RegisterScene(2, "Next", [](Scene&) {});
    // This tween has no target whose destruction could end it, so the scene change has to do it.
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).OnComplete([&] {
        completed = true;
    });
    Frames(3);
    const float before = value;
    engine.LoadSceneNow(2);
    Frames(40);
    // Three of 30 frames had run; 40 more would have carried a surviving tween to 1 and called its
    // completion.
    EXPECT_EQ(value, before);
    EXPECT_FALSE(completed);
}

}  // namespace
