/*
 * Drives the sword, the movement components, the cameras and the progress bar through headless
 * frames, thirty to a second, and checks the numbers they reach. Tests of the run scene begin with
 * Open and reach its objects through the fixture, while others build bare objects and fill in a
 * movement component by hand. A pointer call only places the finger, so a Frames call has to
 * follow before its effect can be read. Expected values are therefore tied to exact frame counts,
 * and an added or dropped frame shifts them.
 */
#include <algorithm>
#include <cmath>

#include "RunFixture.h"
#include "platform/tween/CameraNoise.h"
#include "run/BackGroundManager.h"
#include "run/CameraShake.h"
#include "run/MovementHandler.h"
#include "run/PlayerMovement.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MovementTest : public RunFixture {};

TEST_F(MovementTest, TheSwingTurnsByMoveTowardsStepsOfTwentyAndSticksAfterAHit) {
    Open();
    SwordParentController& swing = Swing();
    // With the marker here the roll heads for -61, so it takes three full steps of 20 and a last
    // one of 1.
    swing.cube->SetLocalPosition({1.0f, 1.0f, 0.0f});
    std::vector<float> roll;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        // Puts the marker back before the next frame, so that the goal of the roll is the same for
        // all four steps.
        swing.cube->SetLocalPosition({1.0f, 1.0f, 0.0f});
        roll.push_back(swing.rotationZTarget);
    }
    EXPECT_EQ(roll, (std::vector<float>{-20.0f, -40.0f, -60.0f, -61.0f}));
    Frames(4);
    EXPECT_EQ(swing.rotationXTarget, 0.0f);

    // Starts the stick. It is over within the nine frames run below, and the tilt back to a zero
    // targetZ goes with it.
    swing.Cutting(false);
    // Moves the marker to the other side, which gives the roll a new goal. An unchanged -61 then
    // shows the hit holding it, not a roll that has already arrived.
    swing.cube->SetLocalPosition({-1.0f, -0.5f, 0.0f});
    Frames(1);
    EXPECT_EQ(swing.rotationZTarget, -61.0f) << "stuck in the hit";
    EXPECT_EQ(swing.valueAnimZ, 5.0f) << "the tilt climbs 5 a frame";
    Frames(2);
    EXPECT_EQ(swing.valueAnimZ, 15.0f);
    Frames(6);
    EXPECT_FALSE(swing.isCut);
    EXPECT_EQ(swing.targetZ, 0.0f);
    EXPECT_GT(swing.rotationZTarget, -61.0f);
}

TEST_F(MovementTest, AFastPointerMotionAimsTheBladeAndAStillFingerLeavesIt) {
    Open();
    const platform::Vector2 c = Centre();
    input->PointerDown(c.x, c.y);
    Frames(1);
    input->PointerMove(c.x + 150.0f, c.y);
    Frames(1);
    // The aim points against the motion, so a move to the right gives half a turn. That may come
    // out as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::fabs(Swing().abcdf), 180.0f, 2.0f) << "d runs from here back to there";
    // Gives valueAnim the frames it needs to catch up with the aim.
    Frames(10);
    const float aim = Swing().abcdf;
    EXPECT_EQ(Swing().valueAnim, aim);
    input->PointerMove(c.x + 151.0f, c.y);
    Frames(1);
    EXPECT_EQ(Swing().abcdf, aim) << "a small motion does not count";
    input->PointerUp(c.x, c.y);
}

TEST_F(MovementTest, TheRawPointerMotionMovesTheMarkerWithinItsRangeAndThePivotFollows) {
    Open();
    auto* movement = Find("SwingArea")->GetComponent<PlayerMovement>();
    const platform::Vector2 c = Centre();
    input->PointerDown(c.x, c.y);
    Frames(1);
    // Ten pixels count as one unit and the motion is cut to length 1: (30, 40) becomes (3, 4), of
    // length 5, and then (0.6, 0.8).
    input->PointerMove(c.x + 30.0f, c.y + 40.0f);  // (3, 4) scaled to (0.6, 0.8)
    Frames(1);
    const Vector3 cube = Swing().cube->LocalPosition();
    EXPECT_NEAR(cube.x, 0.6f * movement->speedRightLeft, 0.02f);
    EXPECT_NEAR(cube.y, 0.8f * movement->speedRightLeft, 0.02f);
    EXPECT_NEAR(Pivot().LocalPosition().x, cube.x * 0.4f, 0.01f) << "closes 4/10 of the gap";
    // Each position lies further right and down than the last, so no frame is without motion, and
    // forty of them run the marker into both limits. The clamped values can then be compared
    // exactly.
    for (int i = 0; i < 40; ++i) {
        input->PointerMove(c.x + 30.0f * (i + 2), c.y - 30.0f * (i + 2));
        Frames(1);
    }
    EXPECT_EQ(Swing().cube->LocalPosition().x, movement->swerveRange);
    EXPECT_EQ(Swing().cube->LocalPosition().y, -movement->swerveRangey);
    input->PointerUp(c.x, c.y);
}

TEST_F(MovementTest, ACameraLookingStraightUpMovesNothingVertically) {
    SceneObject* cam = SceneObject::Create("Cam");
    cam->SetEulerAngles({90.0f, 0.0f, 0.0f});  // up turns to (0, 0, 1)
    SceneObject* target = SceneObject::Create("Target");
    SceneObject* follower = SceneObject::Create("Follower");
    auto* movement = SceneObject::Create("Movement")->AddComponent<PlayerMovement>();
    movement->cam = cam;
    movement->sword = target;
    movement->swordObject = follower;
    movement->speedRightLeft = 1.0f;
    // At 10 the follower closes the whole gap in one frame, which lets the last check compare the
    // positions for equality.
    movement->speedRightLeftSword = 10.0f;
    movement->swerveRange = 5.0f;
    movement->swerveRangey = 5.0f;
    input->PointerDown(500.0f, 500.0f);
    Frames(1);
    // The finger moves straight up, along the camera's up vector. That vector has no x or y part
    // here, so the target must stay at zero.
    input->PointerMove(500.0f, 520.0f);
    Frames(1);
    EXPECT_EQ(target->LocalPosition(), Vector3(0.0f));
    // Five pixels are 0.5 units, below length 1, so the motion is not scaled down and at speed 1
    // moves the target by 0.5.
    input->PointerMove(505.0f, 520.0f);
    Frames(1);
    EXPECT_NEAR(target->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(follower->LocalPosition(), target->LocalPosition()) << "10 or more jumps on it";
}

TEST_F(MovementTest, TheJoystickMovementOfAThousandEightyPixelScreen) {
    input->SetScreenSize(1080, 1920);
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* player = SceneObject::Create("Player", parent);
    SceneObject* cube = SceneObject::Create("cube", parent);
    SceneObject* aim = SceneObject::Create("Aim");
    auto* handler = SceneObject::Create("Handler")->AddComponent<MovementHandler>();
    handler->player = player;
    handler->swerveRange = 1.5f;
    handler->swerveRangey = 1.0f;
    handler->swerveSpeed = 1.0f;
    handler->cube = cube;
    handler->sword1 = aim;
    input->PointerDown(400.0f, 900.0f);
    Frames(1);
    input->PointerMove(580.0f, 900.0f);
    Frames(1);
    EXPECT_NEAR(cube->LocalPosition().x, 0.5f, 1e-4f) << "k = 360: 180 pixels are 0.5";
    // The finger rests 180 pixels from where it went down, and four seconds of that carry the cube
    // on from 0.5 to swerveRange.
    for (int i = 0; i < 120; ++i)
        Frames(1);
    EXPECT_NEAR(cube->LocalPosition().x, 1.5f, 1e-4f) << "a held finger pushes to the limit";
    // Only an upper bound, as the player may still be on its way to the cube; the check after the
    // lift wants it at the limit.
    EXPECT_LE(player->LocalPosition().x, 1.5f);
    input->PointerUp(580.0f, 900.0f);
    Frames(30);
    EXPECT_NEAR(player->LocalPosition().x, 1.5f, 0.01f) << "the player stays when lifted";
}

TEST_F(MovementTest, AFingerAlreadyDownCountsAsPressedWhereItIsWithoutAJump) {
    input->SetScreenSize(1080, 1920);
    input->PointerDown(900.0f, 900.0f);
    // This frame uses up the press, so the handler created below finds a finger that is held but
    // never sees it go down.
    Frames(1);  // the press is over before the handler exists
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* player = SceneObject::Create("Player", parent);
    SceneObject* cube = SceneObject::Create("cube", parent);
    auto* handler = SceneObject::Create("Handler")->AddComponent<MovementHandler>();
    handler->player = player;
    handler->swerveRange = 1.5f;
    handler->swerveRangey = 1.0f;
    handler->swerveSpeed = 1.0f;
    handler->cube = cube;
    handler->sword1 = SceneObject::Create("Aim");
    Frames(1);
    EXPECT_EQ(cube->LocalPosition(), Vector3(0.0f)) << "held still where it was first seen";
    // The distance counts from 900, where the handler first saw the finger: 36 / 360 = 0.1.
    // Counting from another point would show up as a jump.
    input->PointerMove(936.0f, 900.0f);
    Frames(1);
    EXPECT_NEAR(cube->LocalPosition().x, 0.1f, 1e-4f) << "36 pixels of 360 per unit";
}

TEST_F(MovementTest, OverlappingShakesDoNotAddUpAndTheFirstToEndStopsTheNoise) {
    Open();
    CameraController& camera = *CameraController::instance;
    // StartSequence runs the shake as far as its first wait, so the gains can be read before
    // another frame passes.
    camera.StartSequence(camera._ProcessShake(3.0f, 0.4f));
    Frames(3);  // 0.1 s
    // Starts at 0.1 s and lasts 0.15 s, so it ends at 0.25 s, while the first shake would run to
    // 0.4 s. Its end clears both gains all the same.
    camera.StartSequence(camera._ProcessShake(7.0f, 0.15f));
    EXPECT_EQ(camera.cmFreeCam->frequencyGain, 3.0f) << "the first one's gains hold";
    // Seven frames are 0.233 s, just short of that end; the eighth, at 0.267 s, is past it.
    Frames(4);
    EXPECT_EQ(camera.cmFreeCam->frequencyGain, 3.0f);
    Frames(1);  // 0.25 s after the first start the second ends
    EXPECT_EQ(camera.cmFreeCam->amplitudeGain, 0.0f);
    EXPECT_EQ(camera.cmFreeCam->frequencyGain, 0.0f);
}

TEST_F(MovementTest, AfterTheBladeSticksItsYawSpeedGrowsBackFromFiveToTwentyOverASecond) {
    Open();
    SwordParentController& swing = Swing();
    swing.Cutting(false);
    // Leaves the yaw far more to turn than a few frames can cover, so each frame's turn shows the
    // current speed instead of the last bit of the way.
    swing.abcdf = 170.0f;  // the next aim, far round
    const auto yaw = [&swing] { return swing.swordReal->LocalEulerAngles().y; };
    Frames(1);
    EXPECT_EQ(swing.speedY, 5.0f);
    // Seven frames after the hit the blade is still stuck; the three that follow take it past the
    // release.
    Seconds(0.2);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "stuck: the blade does not turn";
    Seconds(0.1);  // the stick is over: the speed starts again from 5
    ASSERT_FALSE(swing.isCut);
    EXPECT_GE(swing.speedY, 5.0f);
    EXPECT_LT(swing.speedY, 8.0f);
    float before = yaw();
    Frames(1);
    EXPECT_LE(yaw() - before, 8.0f) << "the blade turns at the speed of the return";
    EXPECT_GT(yaw() - before, 4.9f);
    Seconds(0.4);  // half way through the second, out-quad: 5 + 15 × 0.75
    EXPECT_NEAR(swing.speedY, 16.25f, 1.2f);
    // Takes the return past its full second, so the speed rests at exactly 20 and the yaw has
    // reached its aim.
    Seconds(0.6);
    EXPECT_EQ(swing.speedY, 20.0f);
    EXPECT_NEAR(yaw(), 170.0f, 1e-3f);
}

TEST_F(MovementTest, EveryShakeOfEitherCameraStartsItsOwnNoiseAfterTheLastHasEnded) {
    Open();
    CameraController& run = *CameraController::instance;
    auto* finishCam = SceneObject::Create("FinishCam");
    auto* noise = finishCam->AddComponent<platform::CameraNoise>();
    auto* finish = finishCam->AddComponent<CameraShake>();
    // Gives the new components a frame to start before the first shake.
    Frames(1);
    for (float intensity : {0.1f, 2.0f, 0.15f}) {
        run.StartSequence(run._ProcessShake(intensity, 0.15f));
        finish->StartSequence(finish->_ProcessShake(intensity, 0.15f));
        // The amplitude is 1 whatever the intensity, which goes into the frequency alone.
        EXPECT_EQ(run.cmFreeCam->amplitudeGain, 1.0f) << intensity;
        EXPECT_EQ(run.cmFreeCam->frequencyGain, intensity);
        EXPECT_EQ(noise->amplitudeGain, 1.0f) << intensity;
        EXPECT_EQ(noise->frequencyGain, intensity);
        // Outlasts the 0.15 s shake. A shake begun while another runs would leave the earlier
        // gains in place, as the overlap test shows, and the next round would read the wrong
        // frequency.
        Seconds(0.2);
        EXPECT_EQ(run.cmFreeCam->amplitudeGain, 0.0f);
        EXPECT_EQ(noise->amplitudeGain, 0.0f);
    }
}

TEST_F(MovementTest, TheBackgroundPiecesStandSixHighOnSquareBasesOfTwoToFourBelowTheTrack) {
    Open();
    auto* manager = engine.ActiveScene().FindObjectOfType<BackGroundManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_GE(manager->backGrounds.size(), 10u);
    // Both start outside the allowed 2 to 4, so the first piece replaces them.
    float smallest = 10.0f;
    float largest = 0.0f;
    for (const auto& piece : manager->backGrounds) {
        const Vector3 scale = piece->LocalScale();
        EXPECT_EQ(scale.y, 6.0f);
        EXPECT_EQ(scale.x, scale.z);
        EXPECT_GE(scale.x, 2.0f);
        EXPECT_LE(scale.x, 4.0f);
        EXPECT_GE(piece->LocalPosition().y, -15.0f);
        EXPECT_LE(piece->LocalPosition().y, -3.0f);
        smallest = std::min(smallest, scale.x);
        largest = std::max(largest, scale.x);
    }
    EXPECT_GT(largest - smallest, 0.5f) << "each piece draws its own size";
}

TEST_F(MovementTest, TheCameraBobsWhileWalkingAndTurnsAtItsEnds) {
    Open();
    CameraController& camera = *CameraController::instance;
    // Just below the upper end: one step of 0.05 gives 1.04, past it, and the next leads back to
    // 0.99 with rightWalk cleared.
    camera.rotation = 0.99f;
    camera.rightWalk = true;
    camera.speed = 1.5f;  // 0.05 a frame
    Frames(1);
    EXPECT_NEAR(camera.rotation, 1.04f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(camera.rotation, 0.99f, 1e-4f);
    EXPECT_FALSE(camera.rightWalk);
    // The pitch is the bob added to 16 degrees: 16 + 0.99.
    EXPECT_NEAR(camera.Owner().LocalEulerAngles().x, 16.99f, 1e-3f);
    EXPECT_FALSE(Player().swordObjectTrail->emitting) << "no trail while walking";
}

TEST_F(MovementTest, TheProgressBarShowsTheWayFromTheStartToTheFinishLine) {
    Open();
    platform::Slider& bar = *InGameUI::instance->progressSlider;
    const platform::SplineFollower& track = *GameManager::instance->swordSpline;
    EXPECT_TRUE(bar.Owner().ActiveInHierarchy());
    EXPECT_LT(bar.Value(), 0.01f) << "at the start";
    float last = 0.0f;
    for (int second = 0; second < 6; ++second) {
        Seconds(1.0);
        EXPECT_GE(bar.Value(), last) << second;
        last = bar.Value();
    }
    EXPECT_GT(last, 0.05f) << "the bar moved";
    for (int i = 0; i < 4; ++i)  // every enemy cut down: nothing stops the run
        Key(platform::KeyCode::Alpha1);
    // Waits at most 40 s for the track to be switched off, so a run that never finishes fails at
    // the assertion below instead of looping forever.
    for (int frame = 0; frame < 30 * 40 && track.Enabled(); ++frame)
        Frames(1);
    ASSERT_FALSE(track.Enabled()) << "the finish line switched to the finish";
    EXPECT_NEAR(bar.Value(), 1.0f, 0.01f) << "the bar is full at the finish line";
    // Runs on after the track is off, to show that the bar does not fall back.
    Seconds(1.0);
    EXPECT_NEAR(bar.Value(), 1.0f, 0.01f) << "and stays full";
}

}  // namespace
