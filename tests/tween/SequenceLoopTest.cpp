/*
 * Checks how tweens, pauses and callbacks play inside a sequence and how loops repeat them. The
 * tests tween either the scene object or the plain float weight, and callbacks write their name
 * and frame number into a journal, so one comparison proves both order and timing. A frame lasts
 * 1/30 s, so 0.1 s is three frames and the expected frame numbers are sums of such spans. Killing
 * a sequence or one of its targets part way through is covered as well.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace platform;

namespace {

class SequenceLoopTest : public TweenFixture {
  protected:
    float weight = 0.0f;
    std::vector<std::string> journal;

    TweenHandle Weight(float end, float duration) {
        // The getter lets the tween read its start late, when its turn in the sequence comes,
        // instead of when it is built.
        return Tween::To([this] { return weight; }, [this](float v) { weight = v; }, end, duration);
    }
    TweenCallback Note(std::string what) {
        // The frame number is read when the callback runs, not when Note is called.
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }
};

TEST_F(SequenceLoopTest, TweensIntervalsAndTheCompletionRunEndToEnd) {
    Tween::Sequence()
        .Append(Weight(0.5f, 0.2f))
        .AppendInterval(0.2f)
        .Append(Weight(0.0f, 0.2f))
        .OnComplete(Note("done"));
    Frames(3);
    // Frame 3 is half of the 0.2 s tween, and the default out-quad ease has covered 0.75 of the
    // way by then.
    EXPECT_NEAR(weight, 0.5f * 0.75f, 1e-4f);
    Frames(3);
    EXPECT_EQ(weight, 0.5f);
    Frames(6);
    EXPECT_NEAR(weight, 0.5f, 1e-5f);
    EXPECT_TRUE(journal.empty());
    Frames(3);
    EXPECT_NEAR(weight, 0.5f - 0.5f * 0.75f, 1e-4f);
    Frames(3);
    EXPECT_EQ(weight, 0.0f);
    // 0.2 s + 0.2 s + 0.2 s is 18 frames, and the completion falls on the last of them.
    EXPECT_EQ(journal, (std::vector<std::string>{"done@18"}));
}

TEST_F(SequenceLoopTest, JoinedTweensRunTogetherAndLaterOnesStartWhereEarlierOnesEnded) {
    Tween::Sequence()
        .Append(Tween::MoveX(object, 2.0f, 0.2f))
        .Join(Tween::Scale(object, {3, 3, 3}, 0.1f))
        .AppendCallback(Note("moved"))
        .Append(Tween::Move(object, {2, 1, 0}, 0.1f).SetEase(Ease::Linear));
    Frames(3);
    // The joined scale takes three frames and is done while the six-frame move is still on its
    // way.
    EXPECT_EQ(object->LocalScale(), Vector3(3, 3, 3));
    EXPECT_LT(object->Position().x, 2.0f);
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"moved@6"}));
    Frames(2);
    // The last move began at frame 6, so two of its three frames have passed. It takes its start
    // from x = 2, where the first move ended; a start read while building the sequence would leave
    // x at 4/3 here.
    ExpectNear(object->Position(), {2, 2.0f / 3.0f, 0});
    Frames(1);
    EXPECT_EQ(object->Position(), Vector3(2, 1, 0));
}

TEST_F(SequenceLoopTest, KillingASequenceWithoutCompletingSkipsTheRest) {
    TweenSequence sequence = Tween::Sequence()
                                 .Append(Weight(1.0f, 0.2f))
                                 .AppendCallback(Note("middle"))
                                 .Append(Weight(2.0f, 0.2f));
    sequence.OnComplete(Note("done"));
    Frames(3);
    sequence.Kill();
    const float at = weight;
    Frames(20);
    EXPECT_EQ(weight, at);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceLoopTest, CompletingASequencePlaysTheRestAtOnce) {
    TweenSequence sequence = Tween::Sequence()
                                 .Append(Weight(1.0f, 0.2f))
                                 .AppendCallback(Note("middle"))
                                 .Append(Weight(2.0f, 0.2f));
    sequence.OnComplete(Note("done"));
    Frames(3);
    sequence.Kill(true);
    EXPECT_EQ(weight, 2.0f);
    // Both entries carry frame 3: the skipped callback runs inside Kill, before the completion.
    EXPECT_EQ(journal, (std::vector<std::string>{"middle@3", "done@3"}));
}

TEST_F(SequenceLoopTest, AChildWhoseObjectIsDestroyedDropsOutAndTheSequenceGoesOn) {
    SceneObject* doomed = SceneObject::Create("Doomed");
    Tween::Sequence()
        .Append(Tween::MoveX(doomed, 5.0f, 0.2f).OnComplete(Note("doomed")))
        .Append(Weight(1.0f, 0.1f))
        .OnComplete(Note("done"));
    Frames(2);
    DestroyImmediate(doomed);
    Frames(10);
    EXPECT_EQ(weight, 1.0f);
    // The lost child still takes up its 0.2 s: six frames, then three for the weight, make nine.
    // Its own completion is not called.
    EXPECT_EQ(journal, (std::vector<std::string>{"done@9"}));
}

TEST_F(SequenceLoopTest, RestartLoopsJumpBackToTheStartAndCompleteOnce) {
    int completed = 0;
    TweenHandle move = Tween::MoveX(object, 3.0f, 0.5f)
                           .SetEase(Ease::Linear)
                           .SetLoops(3, LoopType::Restart)
                           .OnComplete([&] { ++completed; });
    Frames(18);
    // One loop is 15 frames, so frame 18 is 3/15 = 0.2 into the second loop.
    EXPECT_NEAR(object->Position().x, 3.0f * 0.2f, 1e-4f);
    // This stops at frame 44, one short of the 45 that three loops take.
    Frames(26);
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(object->Position().x, 3.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(SequenceLoopTest, AnEndlessSpinKeepsTurningAtAnEvenPace) {
    Tween::Rotate(object, {0, 359.9f, 0}, 2.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    Frames(30);
    EXPECT_NEAR(object->EulerAngles().y, 179.95f, 1e-2f);
    // Five more turns of 60 frames each must come back to the same half-way angle; a loop that
    // lost or gained time would drift.
    Frames(300);
    EXPECT_NEAR(object->EulerAngles().y, 179.95f, 1e-2f);
    EXPECT_TRUE(Tween::IsTweening(object));
}

TEST_F(SequenceLoopTest, ALoopingSequenceRunsItsCallbacksEveryLoop) {
    Tween::Sequence()
        .AppendInterval(0.1f)
        .AppendCallback(Note("tick"))
        .AppendInterval(0.1f)
        .SetLoops(3)
        .OnComplete(Note("done"));
    Frames(20);
    // A loop lasts six frames with its tick at the third, hence 3, 9 and 15, while the completion
    // waits for the last loop.
    EXPECT_EQ(journal, (std::vector<std::string>{"tick@3", "tick@9", "tick@15", "done@18"}));
}

TEST_F(SequenceLoopTest, KillingATargetStopsItsTweenInsideASequence) {
    Tween::Sequence().Append(Tween::Scale(object, {4, 4, 4}, 0.3f)).Join(Weight(1.0f, 0.3f));
    Frames(3);
    EXPECT_TRUE(Tween::IsTweening(object));
    Tween::Kill(object);
    EXPECT_FALSE(Tween::IsTweening(object));
    const Vector3 scale = object->LocalScale();
    Frames(10);
    EXPECT_EQ(object->LocalScale(), scale);
    // The weight tween has no target object, so killing by object leaves it running in the same
    // sequence.
    EXPECT_EQ(weight, 1.0f);
}

}  // namespace
