/*
 * Checks when sequences, coroutines run by a component, begin, resume and stop. Runner's
 * coroutines note a label with the current frame number, so a test can compare entries such as
 * "a.begin@0" with the frames it ran. Starting a sequence runs it up to its first wait, and later
 * frames resume it. The expected numbers rest on headless frames of 1/30 s, with frame 0 standing
 * for the time before the first one.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

// Runs the sequences under test and records the frame each step happened on.
class Runner : public Component {
  public:
    std::vector<std::string> steps;

    void Note(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(Time::FrameCount()));
    }

    // The label is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle by the time the wait ends.
    Sequence Wait(float seconds, std::string label) {
        Note(label + ".begin");
        co_await WaitSeconds(seconds);
        Note(label + ".end");
    }
    Sequence WaitReal(float seconds, std::string label) {
        co_await WaitRealSeconds(seconds);
        Note(label + ".end");
    }
    Sequence Child() {
        Note("child.begin");
        co_await NextFrame();
        Note("child.end");
    }
    Sequence Parent() {
        Note("parent.begin");
        // The child starts within the same frame, and the parent goes on in the very frame the
        // child ends.
        co_await Child();
        Note("parent.after-child");
        co_await Wait(0.0f, "zero");
        Note("parent.end");
    }
    // Only the pointer is kept, so the flag must live as long as the sequence does.
    Sequence Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        Note("until.end");
    }
    // Never ends by itself, so whatever ends it in a test is the stop being tested.
    Sequence Forever() {
        for (;;) {
            co_await NextFrame();
            Note("tick");
        }
    }
};

class SequenceTest : public ::testing::Test {
  protected:
    Engine engine{EngineOptions{.seed = 1, .echoLog = false}};
    // Initialised after the engine, in order of declaration, because creating an object needs an
    // engine to put it in.
    SceneObject* object = SceneObject::Create("Runner");
    Runner* runner = object->AddComponent<Runner>();
};

TEST_F(SequenceTest, StartRunsAtOnceUpToTheFirstWait) {
    runner->StartSequence(runner->Wait(1.0f, "a"));
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"a.begin@0"}));
}

TEST_F(SequenceTest, WaitEndsOnTheFirstFrameWhoseClockReachedItsEnd) {
    engine.HeadlessFrame();  // frame 1, clock 1/30
    // Each of these ends exactly on a frame boundary: 0.1 s = 3 frames, 0.5 s = 15 frames.
    runner->StartSequence(runner->Wait(0.1f, "tenth"));
    runner->StartSequence(runner->Wait(0.5f, "half"));
    // 0.11 s is 3.3 frames, so the wait ends on the fourth: begun on frame 1, it resumes on 5.
    runner->StartSequence(runner->Wait(0.11f, "after"));
    engine.RunFrames(20);
    EXPECT_EQ(runner->steps,
              (std::vector<std::string>{"tenth.begin@1", "half.begin@1", "after.begin@1",
                                        "tenth.end@4", "after.end@5", "half.end@16"}));
}

TEST_F(SequenceTest, EveryWaitEvenOfZeroResumesOnALaterFrame) {
    // The child's wait takes it to frame 1, where the zero wait also begins. That wait still costs
    // a frame, so everything ends on frame 2.
    runner->StartSequence(runner->Parent());
    engine.RunFrames(3);
    EXPECT_EQ(runner->steps,
              (std::vector<std::string>{"parent.begin@0", "child.begin@0", "child.end@1",
                                        "parent.after-child@1", "zero.begin@1", "zero.end@2",
                                        "parent.end@2"}));
}

TEST_F(SequenceTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsRun) {
    runner->StartSequence(runner->Wait(0.2f, "scaled"));
    runner->StartSequence(runner->WaitReal(0.2f, "real"));
    Time::SetTimeScaleAndFixedStep(0.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.0f);
    // The real wait of 0.2 s takes 6 frames, while 30 frames at scale zero bring the scaled one no
    // nearer its end.
    engine.RunFrames(30);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"scaled.begin@0", "real.end@6"}));
    Time::SetTimeScaleAndFixedStep(1.0f);
    // The scaled wait still has its whole 0.2 s to go, which is 6 frames: 30 + 6 = 36.
    engine.RunFrames(6);
    EXPECT_EQ(runner->steps.back(), "scaled.end@36");
}

TEST_F(SequenceTest, WaitUntilIsCheckedFromTheNextFrame) {
    bool flag = true;
    runner->StartSequence(runner->Until(&flag));
    // The flag is already true, yet the condition is not looked at when the sequence starts.
    EXPECT_TRUE(runner->steps.empty());
    engine.HeadlessFrame();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"until.end@1"}));
}

TEST_F(SequenceTest, DeactivatingTheObjectStopsItsSequencesForGood) {
    SequenceHandle handle = runner->StartSequence(runner->Forever());
    engine.RunFrames(2);
    object->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Switching the object on again does not revive the sequence, so no tick follows the one on
    // frame 2.
    object->SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"tick@1", "tick@2"}));
}

TEST_F(SequenceTest, StartOnAnInactiveObjectIsRefusedWithALogLine) {
    std::vector<std::string> lines;
    Log::AddObserver([&](LogLevel, const std::string& text) { lines.push_back(text); });
    object->SetActive(false);
    // A refused start still returns a handle, one that reports nothing running.
    EXPECT_FALSE(runner->StartSequence(runner->Forever()).IsRunning());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("inactive"), std::string::npos);
}

TEST_F(SequenceTest, DestroyingTheComponentStopsItsSequences) {
    SequenceHandle handle = runner->StartSequence(runner->Forever());
    Ref<Runner> ref(runner);
    // Unlike DestroyImmediate, this leaves the object in place until the frame has run.
    Destroy(object);
    engine.HeadlessFrame();  // the destroy happens at the end of this frame
    EXPECT_FALSE(ref);
    EXPECT_FALSE(handle.IsRunning());
    engine.RunFrames(2);  // nothing resumes on freed memory (the sanitizers would tell)
}

TEST_F(SequenceTest, StopByHandleAndStopAll) {
    SequenceHandle a = runner->StartSequence(runner->Forever());
    SequenceHandle b = runner->StartSequence(runner->Wait(5.0f, "b"));
    a.Stop();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    runner->StopAllSequences();
    EXPECT_FALSE(b.IsRunning());
    engine.RunFrames(3);
    // Only the part of b that ran at its start is noted. The first sequence was stopped before its
    // first tick.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"b.begin@0"}));
}

// A sequence that deactivates its own object mid-run must end without touching freed frames.
class SelfStopper : public Component {
  public:
    int after = 0;
    Sequence Run() {
        co_await NextFrame();
        // This stops the very sequence that is running, so its coroutine frame must not be
        // released while the code below still uses it.
        Owner().SetActive(false);
        ++after;  // still runs: the frame is released once it suspends
        co_await NextFrame();
        ++after;
    }
};

TEST_F(SequenceTest, SequenceThatDeactivatesItsObjectEndsAtItsNextWait) {
    auto* stopper = SceneObject::Create("S")->AddComponent<SelfStopper>();
    stopper->StartSequence(stopper->Run());
    engine.RunFrames(4);
    // Frame 1 deactivates the object and counts once; the three frames after it never reach the
    // second count.
    EXPECT_EQ(stopper->after, 1);
}

}  // namespace
