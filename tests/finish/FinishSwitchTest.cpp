/*
 * Drives the change from the run to the finish and checks what ChangeFinish leaves behind, how the
 * finish run steers and how it ends. A typical test opens the scene, starts the level with the
 * first tap, switches, then moves the pointer frame by frame and reads the player's position, yaw
 * and touchPoint. Because touchPoint holds the pixels moved within a frame, the pointer helpers
 * run a frame after their change. The switched state is read half a second later, when its tweens
 * have run.
 */
#include <cmath>

#include "FinishFixture.h"

namespace {

using platform::Vector3;

// What the switch leaves behind once its tweens have run.
struct SwitchedState {
    // State() fills this struct by position, so the order of the members must match its return
    // list.
    float followerX, followerY;
    Vector3 swing, swordAngles, swordsAngles, swordScale, boxCenter, boxSize;
    bool camActive, movementOn, followerOn, swingOn, walk;
};

class FinishSwitch : public FinishFixture {
  protected:
    SwitchedState State() {
        platform::SceneObject& follower = finish->splineObject->Owner();
        auto* box = sword->GetComponent<platform::BoxCollider>();
        return {follower.LocalPosition().x,
                follower.LocalPosition().y,
                swing->LocalPosition(),
                sword->LocalEulerAngles(),
                swords->LocalEulerAngles(),
                sword->LocalScale(),
                box->Center(),
                box->Size(),
                finish->FinishCam->ActiveSelf(),
                finish->finishMovementPlayer->Enabled(),
                finish->splineObject->Enabled(),
                finish->swordParent->Enabled(),
                CameraController::instance->isWalk};
    }
    // The half degree added before the modulo folds a difference near a full turn onto zero:
    // 359.9999 against 0 gives 360.4999, then 0.4999, then -0.0001. Lengths can share the formula,
    // because a difference of 2 stays 2.
    static void ExpectNear(Vector3 a, Vector3 b) {
        for (int i = 0; i < 3; ++i) {
            // Angles may come back as 0 or 360.
            const float d = std::fmod(std::abs(a[i] - b[i]) + 0.5f, 360.0f) - 0.5f;
            EXPECT_NEAR(d, 0.0f, 1e-3f) << i << ": " << a[i] << " vs " << b[i];
        }
    }
    FinishMovement& Movement() { return *finish->finishMovementPlayer; }
    // The switch with the swerve of a 1.5-unit range at gain 1.
    void Switch() {
        finish->ChangeFinish();
        Movement().swerveRange = 1.5f;
        Movement().swerveSpeed = 1.0f;
        Movement().rotationSpeed = 0.2f;
        Seconds(0.5);
    }
    platform::SceneObject& Player() { return *Movement().player; }
    // Folds the angle into -180 to 180 so that a turn has a sign: 346.8 becomes -13.2.
    float Yaw() {
        const float y = Player().EulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    // The finger goes down at x.
    void Press(float x) {
        // Remembered so that MoveBy goes on from here and a test can lift the finger where it last
        // was.
        fingerX = x;
        input->PointerDown(x, 900.0f);
        engine.HeadlessFrame();
    }
    // The held finger moves by dx pixels a frame for frames frames.
    void MoveBy(float dx, int frames) {
        // One move a frame, because the yaw follows from the pixels covered in a single frame; one
        // jump over the whole way would turn the player differently.
        for (int i = 0; i < frames; ++i) {
            fingerX += dx;
            input->PointerMove(fingerX, 900.0f);
            engine.HeadlessFrame();
        }
    }
    float fingerX = 0.0f;
};

TEST_F(FinishSwitch, TheSwitchStopsTheRunAndHandsTheSwordToTheFinish) {
    Open();
    Start();
    ASSERT_FALSE(finish->FinishCam->ActiveSelf());
    ASSERT_FALSE(finish->finishMovementPlayer->Enabled());
    // Measured before the switch, since the box must keep its x and z while its y is replaced.
    const Vector3 box = sword->GetComponent<platform::BoxCollider>()->Size();
    const Vector3 centre = sword->GetComponent<platform::BoxCollider>()->Center();
    finish->ChangeFinish();
    // Read before another frame runs: the walk flag and the run's movement have to go off inside
    // the call itself.
    EXPECT_FALSE(CameraController::instance->isWalk);
    EXPECT_FALSE(finish->playerMovement->Enabled());
    Seconds(0.5);
    const SwitchedState s = State();
    EXPECT_NEAR(s.followerX, 0.0f, 1e-4f);
    EXPECT_NEAR(s.followerY, 1.0f, 1e-4f);
    ExpectNear(s.swing, {0.0f, 0.0f, 0.0f});
    ExpectNear(s.swordAngles, {0.0f, 0.0f, 0.0f});
    ExpectNear(s.swordsAngles, {90.0f, 0.0f, 0.0f});
    ExpectNear(s.swordScale, {2.0f, 2.0f, 2.0f});
    ExpectNear(s.boxCenter, {centre.x, 0.87f, centre.z});
    ExpectNear(s.boxSize, {box.x, 2.14f, box.z});
    EXPECT_TRUE(s.camActive);
    EXPECT_TRUE(s.movementOn);
    EXPECT_FALSE(s.followerOn);
    EXPECT_FALSE(s.swingOn);
    EXPECT_EQ(platform::Camera::Main()->Owner().Parent(), finish->FinishCam.Get())
        << "the finish camera took over the view";
}

TEST_F(FinishSwitch, ASecondSwitchEndsInTheSameState) {
    Open();
    Start();
    finish->ChangeFinish();
    Seconds(0.5);
    const SwitchedState first = State();
    // The second switch comes from the 8 key instead of a direct call, and must not add to the
    // scale, the box or the offsets of the first.
    Key(platform::KeyCode::Alpha8);
    Seconds(0.5);
    const SwitchedState second = State();
    EXPECT_FLOAT_EQ(first.followerX, second.followerX);
    EXPECT_FLOAT_EQ(first.followerY, second.followerY);
    ExpectNear(first.swing, second.swing);
    ExpectNear(first.swordAngles, second.swordAngles);
    ExpectNear(first.swordsAngles, second.swordsAngles);
    ExpectNear(first.swordScale, second.swordScale);
    ExpectNear(first.boxCenter, second.boxCenter);
    ExpectNear(first.boxSize, second.boxSize);
    EXPECT_EQ(first.camActive, second.camActive);
    EXPECT_EQ(first.movementOn, second.movementOn);
}

TEST_F(FinishSwitch, TheFinishCameraTrailsThePlayerAtItsDistance) {
    Open();
    Start();
    const float startZ = Player().Position().z;
    finish->ChangeFinish();
    Seconds(3.0);
    const float playerZ = Player().Position().z;
    EXPECT_NEAR(playerZ - startZ, 6.0f * 3.0f, 0.5f)
        << "the player moves ahead at the finish speed";
    EXPECT_NEAR(finish->FinishCam->Position().z, playerZ + finish->distanceCam, 1.0f);
    EXPECT_NEAR(finish->FinishCam->Position().x, 0.0f, 1e-4f);
}

TEST_F(FinishSwitch, ASmallSwerveMovesWithoutTurningAndAFastOneTurnsAgainstIt) {
    Open();
    Start();
    Switch();
    // Far enough left that the fast swerve below stays on the screen.
    Press(100.0f);
    MoveBy(8.0f, 6);
    // 1080 pixels over 2 × 1.5 × 1 units: 8 pixels are 1/45 of a unit.
    EXPECT_NEAR(Player().Position().x, 6.0f * 8.0f / 360.0f, 1e-4f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);

    // The goal is 30 × -1.2 = -36 degrees, and a rotationSpeed of 0.2 covers a fifth of the way in
    // this frame, to about -7.2.
    MoveBy(30.0f, 1);
    EXPECT_FLOAT_EQ(Movement().touchPoint, 30.0f);
    EXPECT_LT(Yaw(), -1.0f) << "a swerve to the right turns the player to a negative yaw";
    // The finger has then moved 48 + 30 + 600 = 678 pixels, or 1.88 units, which the range cuts to
    // 1.5. The yaw goal is 72 degrees cut to 60, and ten steps of a fifth lead from -7.2 to about
    // -54.3, hence the two bounds below.
    MoveBy(60.0f, 10);
    EXPECT_NEAR(Player().Position().x, 1.5f, 1e-4f) << "held at the swerve range";
    EXPECT_GE(Yaw(), -60.01f);
    EXPECT_LT(Yaw(), -50.0f);

    input->PointerUp(fingerX, 900.0f);
    Seconds(2.0);
    EXPECT_NEAR(Yaw(), 0.0f, 0.05f) << "the yaw relaxes once the finger lifts";
}

TEST_F(FinishSwitch, ASwerveTurnsThePlayerOnePointTwoDegreesAPixelAgainstItUpToSixty) {
    struct Case {
        float pixels;  // in one frame
        float yaw;
    };
    Open();
    Start();
    Switch();
    Movement().rotationSpeed = 1.0f;  // the whole way in one frame
    // Up to 10 pixels nothing turns, but 11 give the full 11 × 1.2 = 13.2, so the dead zone is not
    // subtracted. The cap is met exactly at 50 pixels; 90 would give 108 without it.
    for (const Case c : {Case{8.0f, 0.0f}, Case{10.0f, 0.0f}, Case{11.0f, -13.2f},
                         Case{30.0f, -36.0f}, Case{49.0f, -58.8f}, Case{50.0f, -60.0f},
                         Case{90.0f, -60.0f}, Case{-30.0f, 36.0f}, Case{-120.0f, 60.0f}}) {
        Press(540.0f);
        EXPECT_NEAR(Yaw(), 0.0f, 1e-3f) << "a finger just down does not turn";
        MoveBy(c.pixels, 1);
        EXPECT_NEAR(Yaw(), c.yaw, 1e-3f) << c.pixels << " pixels";
        // The lift and one frame bring the yaw back to 0 at this rotationSpeed, so the cases do
        // not build on one another.
        input->PointerUp(fingerX, 900.0f);
        engine.HeadlessFrame();
    }
    Movement().rotationSpeed = 0.25f;
    Press(540.0f);
    MoveBy(40.0f, 1);
    EXPECT_NEAR(Yaw(), -12.0f, 1e-3f) << "a quarter of the way to -48";
    // From -12 there are 36 degrees left to -48, and a quarter of them adds 9.
    MoveBy(40.0f, 1);
    EXPECT_NEAR(Yaw(), -21.0f, 1e-3f);
}

TEST_F(FinishSwitch, AFingerHeldSinceBeforeTheSwitchSwervesFromTheMiddleOfTheScreen) {
    input->SetScreenSize(1081, 1920);  // its middle is pixel 540
    Open();
    Start();
    input->PointerDown(700.0f, 900.0f);
    Frames(1);  // pressed while the run still steers
    finish->ChangeFinish();
    Movement().swerveRange = 1.5f;
    Movement().swerveSpeed = 1.0f;
    // Stops at the first frame with motion, because that value lasts a single frame; the limit of
    // five ends the loop if no motion comes.
    for (int frame = 0; frame < 5 && Movement().touchPoint == 0.0f; ++frame)
        engine.HeadlessFrame();
    EXPECT_FLOAT_EQ(Movement().touchPoint, 160.0f) << "700 - 540, in whole pixels";
    engine.HeadlessFrame();
    EXPECT_FLOAT_EQ(Movement().touchPoint, 0.0f) << "then from where the finger was";
}

TEST_F(FinishSwitch, TheDecorativeSwordSpinsSteadilyOnceEveryTwoSeconds) {
    Open();
    const auto yaw = [this] {
        const Vector3 f = finish->finishSword->Rotation() * Vector3(0.0f, 0.0f, 1.0f);
        const float degrees = std::atan2(f.x, f.z) * 57.29578f;
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    };
    const float start = yaw();
    const double t0 = platform::Time::GameClock();
    // The times past 2 seconds show that the turn repeats. None lies near a multiple of 2, where
    // the angle jumps from 359.9 to 0 and a plain comparison would fail.
    for (const double at : {0.5, 1.0, 1.5, 2.5, 3.25}) {
        Seconds(at - (platform::Time::GameClock() - t0));
        // The clock is read again because the frames may not end exactly at the time asked for. At
        // 2.5 seconds t / 2 is 1.25, and its fraction gives 0.25 × 359.9, about 90 degrees.
        const double t = platform::Time::GameClock() - t0;
        const float turned = std::fmod(yaw() - start + 360.0f, 360.0f);
        const float expected = static_cast<float>(std::fmod(t / 2.0, 1.0) * 359.9);
        EXPECT_NEAR(turned, expected, 1.0f) << "after " << t << " s";
    }
}

TEST_F(FinishSwitch, BeyondTwoPointSevenASwerveClearsItsMotionAndTheYawStaysAtZero) {
    Open();
    Start();
    Switch();
    Movement().swerveRange = 3.0f;
    Press(540.0f);
    // With a range of 3 a unit takes 1080 / 6 = 180 pixels, so 1800 pixels ask for 10 units and
    // the player is held at 3. The finger still moves in the last frame, yet touchPoint is 0
    // there.
    MoveBy(30.0f, 60);
    EXPECT_NEAR(Player().Position().x, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Movement().touchPoint, 0.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.05f);
}

TEST_F(FinishSwitch, HoldingStillLeavesNoMotionAndTheYawReturns) {
    Open();
    Start();
    Switch();
    Press(540.0f);
    MoveBy(-40.0f, 3);
    ASSERT_GT(Yaw(), 1.0f);
    // The finger stays down, so the yaw must return from the lack of movement and not from a
    // release.
    for (int i = 0; i < 60; ++i)
        engine.HeadlessFrame();
    EXPECT_FLOAT_EQ(Movement().touchPoint, 0.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.05f);
}

TEST_F(FinishSwitch, NothingMovesAheadBeforeTheLevelStartsOrAfterItEnds) {
    Open();
    const float startZ = Player().Position().z;
    // Switched before the first tap, so the finish movement has to wait for the level to start.
    finish->ChangeFinish();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Player().Position().z, startZ);
    FirstTap();
    Seconds(1.0);
    EXPECT_GT(Player().Position().z, startZ + 4.0f);
    // This key ends the level; the time after it lets the player come to rest before the position
    // is taken.
    Key(platform::KeyCode::C);
    Seconds(1.5);
    const float stopped = Player().Position().z;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Player().Position().z, stopped);
}

TEST_F(FinishSwitch, TheHiltStrikingABlockItCouldNotBreakCompletesTheLevelOnce) {
    int completed = 0;
    // Subscribed before the scene opens, so that no completion is missed. The comparison adds 1 or
    // 0.
    platform::AnalyticsModule::Get().OnEvent += [&completed](const platform::AnalyticsEvent& e) {
        completed += e.kind == platform::AnalyticsEvent::Kind::LevelCompleted;
    };
    Open();
    Start();
    // The spline is 300 units long and ends at the finish line, so the player is 5 units short of
    // it.
    finish->splineObject->SetDistance(295.0f);
    finish->ChangeFinish();
    // At 6 units a second this would carry the player 72 units, from -5 to beyond the wall at 60,
    // so an earlier stop has to come from the strike.
    Seconds(12.0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InGameUI::instance->levelFinished);
    EXPECT_FALSE(Movement().Enabled()) << "the finish run stops at the strike";
    EXPECT_FALSE(sword->GetComponent<platform::Rigidbody>()->IsKinematic()) << "the sword falls";
    EXPECT_FALSE(Block(0).IsBroken());
    const float stopped = Player().Position().z;
    Seconds(3.0);
    EXPECT_EQ(completed, 1) << "the fallen sword touching more blocks completes nothing more";
    EXPECT_FLOAT_EQ(Player().Position().z, stopped);
}

TEST_F(FinishSwitch, TheBannerOverTheLineLiftsOutOfViewOnceTheFinishBegins) {
    Open();
    Start();
    platform::SceneObject* banner = engine.ActiveScene().FindObject("Banner");
    ASSERT_NE(banner, nullptr);
    Seconds(1.0);
    EXPECT_TRUE(banner->ActiveInHierarchy()) << "it marks the line during the run";
    finish->ChangeFinish();
    Seconds(0.7);
    // Viewport heights run from 0 at the bottom to 1 at the top, so a value above 1 is out of view
    // while the banner is still active.
    const Vector3 seen = platform::Camera::Main()->WorldToViewportPoint(banner->Position());
    EXPECT_GT(seen.y, 1.0f) << "it rises above the finish camera's view";
    Seconds(1.0);
    EXPECT_FALSE(banner->ActiveInHierarchy()) << "and is put away";
}

TEST_F(FinishSwitch, ASwordDroppedAtEitherEdgeOfTheSwerveLandsOnTheFloor) {
    for (const float side : {-1.0f, 1.0f}) {
        Open();
        Start();
        finish->splineObject->SetDistance(295.0f);
        // The swing left at its widest, then the finger swerves the player to that edge.
        platform::SceneObject& pivot = *finish->swordParent->orb;
        pivot.SetLocalPosition({0.9f * side, 0.0f, 0.0f});
        finish->swordParent->cube->SetLocalPosition({0.9f * side, 0.0f, 0.0f});
        finish->ChangeFinish();
        Seconds(0.5);
        Press(540.0f);
        MoveBy(60.0f * side, 20);
        input->PointerUp(fingerX, 900.0f);
        ASSERT_NEAR(Player().Position().x, 3.0f * side, 1e-3f);
        // At most 600 frames, cut short by the strike, so that the seconds below count from the
        // moment the sword drops.
        for (int frame = 0; frame < 30 * 20 && !InGameUI::instance->levelFinished; ++frame)
            Frames(1);
        ASSERT_TRUE(InGameUI::instance->levelFinished) << side;
        ASSERT_FALSE(sword->GetComponent<platform::Rigidbody>()->IsKinematic()) << side;
        Seconds(4.0);
        EXPECT_GT(sword->Position().y, -0.5f)
            << "the sword lies on the finish floor, side " << side;
        // The second look catches a sword that lands first and slides off or sinks later.
        Seconds(4.0);
        EXPECT_GT(sword->Position().y, -0.5f) << "and stays there, side " << side;
    }
}

}  // namespace
