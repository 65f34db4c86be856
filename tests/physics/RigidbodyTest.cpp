/*
 * Checks how rigidbodies move and how colliders follow their objects. Tests set up a scene, run
 * frames and compare positions and velocities with hand-worked values, or drop a ray from above to
 * find where a collider's top really is. The numbers rely on the engine's frame of 1/30 s and
 * default step of 0.02 s: three frames make 0.1 s, which is five steps. Some tests build a fresh
 * engine per case so that no sleeping state, time setting or leftover object passes from one case
 * to the next.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

// Where a ray straight down from high above x, z first meets a collider (-1000 for nothing).
float HeightAt(float x, float z) {
    // The query uses the default mask and also hits triggers, so the column above the point must
    // be clear of other colliders. The start at y = 100 has to be above whatever is measured.
    RaycastHit hit;
    if (!Physics::Raycast(Ray(Vector3(x, 100.0f, z), Vector3(0, -1, 0)), hit)) return -1000.0f;
    return hit.point.y;
}

TEST_F(PhysicsTest, AKinematicBodyHangsUntilItIsLetGoThenFalls) {
    auto* piece = Box("Piece", Vector3(0.0f, 5.0f, 0.0f));
    Rigidbody* body = Body(piece, true);
    // Half a second is 25 steps, enough for gravity to show if it acted on a kinematic body.
    engine.RunSeconds(0.5);
    EXPECT_EQ(piece->Position(), Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(body->Velocity(), Vector3(0.0f));

    body->SetIsKinematic(false);
    engine.RunFrames(3);  // five steps of 0.02 s
    const float t = 0.1f;
    const float g = Physics::Gravity().y;
    EXPECT_NEAR(body->Velocity().y, g * t, 1e-3f);
    // The closed form gives a drop of 0.005 g after 0.1 s. Five steps that update velocity before
    // position give 0.02² × (1 + 2 + 3 + 4 + 5) = 0.006 g, so the position needs a wider tolerance
    // than the velocity.
    EXPECT_NEAR(piece->Position().y, 5.0f + 0.5f * g * t * t, 0.02f);
    EXPECT_EQ(piece->Position().x, 0.0f);
}

TEST_F(PhysicsTest, ABodyMovedWhileKinematicFallsFromWhereItWasPut) {
    auto* piece = Box("Piece", Vector3(0.0f, 5.0f, 0.0f));
    Rigidbody* body = Body(piece, true);
    // Running first gives the body a place in the physics world at the old position. The later
    // SetPosition must replace that place, or the fall would start from (0, 5, 0).
    engine.RunFrames(2);
    piece->SetPosition(Vector3(3.0f, 8.0f, 1.0f));
    body->SetIsKinematic(false);
    engine.RunFrames(1);
    EXPECT_NEAR(piece->Position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(piece->Position().z, 1.0f, 1e-5f);
    EXPECT_LT(piece->Position().y, 8.0f);
    EXPECT_GT(piece->Position().y, 7.9f);
}

TEST_F(PhysicsTest, AForceActsOverExactlyTheNextStep) {
    auto* coin = Box("Coin", Vector3(0.0f));
    Rigidbody* body = Body(coin, false);
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    // A step as long as a frame makes one frame run exactly one step, so the first check sees the
    // effect of a single step.
    Time::SetFixedDeltaTime(1.0f / 30.0f);
    body->AddForce(Vector3(30.0f, 0.0f, -60.0f));
    engine.RunFrames(1);
    // Δv = F / m × step.
    EXPECT_NEAR(body->Velocity().x, 0.5f, 1e-5f);
    EXPECT_NEAR(body->Velocity().z, -1.0f, 1e-5f);
    // Two more steps must not add to the velocity, because the force is used up by the first one.
    engine.RunFrames(2);
    EXPECT_NEAR(body->Velocity().x, 0.5f, 1e-5f);
    // Three steps at 0.5 cover 0.05, so the first step already moves the body with the velocity
    // that the force gave it.
    EXPECT_NEAR(coin->Position().x, 0.5f * 3.0f / 30.0f, 1e-4f);
}

TEST_F(PhysicsTest, AForceGivenBeforeTheBodyIsActiveStillActs) {
    auto* coin = SceneObject::Create("Coin");
    // The object is inactive while its components are added, so the force is given before the body
    // takes part in the simulation and has to be kept until it does.
    coin->SetActive(false);
    coin->AddComponent<BoxCollider>();
    Rigidbody* body = Body(coin, false);
    body->SetUseGravity(false);
    body->AddForce(Vector3(0.0f, 50.0f, 0.0f));
    coin->SetActive(true);
    engine.RunFrames(1);
    // One frame from the start holds one step of 0.02 s. With the default mass of 1 that gives 50
    // × 0.02 = 1.
    EXPECT_NEAR(body->Velocity().y, 50.0f * 0.02f, 1e-5f);
}

TEST_F(PhysicsTest, NothingMovesWhileTimeStandsStillOrTheStepIsZero) {
    struct Case {
        float timeScale;
        float fixedStep;
    };
    // The cases cover both zero, only the scale zero and only the step zero. In the last one time
    // does run, but there is no step length to divide it into.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.0f, 0.02f}, Case{1.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " step " << c.fixedStep);
        // The fixture's engine still exists, but Box and Body now build into this newer one, so it
        // is the engine that must be run.
        Engine fresh(platform::EngineSetup({.seed = 1, .echoLog = false}));
        auto* ball = Box("Ball", Vector3(0.0f, 5.0f, 0.0f));
        Rigidbody* body = Body(ball, false);
        body->SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
        Time::SetTimeScale(c.timeScale);
        Time::SetFixedDeltaTime(c.fixedStep);
        fresh.RunSeconds(1.0);
        EXPECT_EQ(ball->Position(), Vector3(0.0f, 5.0f, 0.0f));
        EXPECT_EQ(body->Velocity(), Vector3(1.0f, 0.0f, 0.0f));

        // Time comes back: the body moves on, with no burst of the paused time.
        Time::SetTimeScaleAndFixedStep(1.0f);
        fresh.RunFrames(3);
        // At speed 1, three frames cover 0.1. Catching up on the second that passed before would
        // add about 1 more.
        EXPECT_NEAR(ball->Position().x, 0.1f, 1e-3f);
    }
}

TEST_F(PhysicsTest, ADynamicBodyComesToRestOnTheGround) {
    Box("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    auto* crate = Box("Crate", Vector3(0.0f, 3.0f, 0.0f));
    Body(crate, false);
    engine.RunSeconds(3.0);
    // The ground's top is at -0.5 + 0.5 = 0, so a crate of height 1 rests with its centre at 0.5.
    // The tolerance leaves room for the small overlap or gap of a settled contact.
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate->GetComponent<Rigidbody>()->Velocity().y, 0.0f, 0.05f);
}

// A crate asleep on the ground in a world where nothing else moves: each way of disturbing it
// must still move it, though a world wholly at rest is not stepped.
TEST_F(PhysicsTest, AWorldWhollyAtRestWakesForWhateverDisturbsIt) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& crate)> disturb;
    };
    const Case cases[] = {
        {"a velocity given",
         [](SceneObject& crate) {
             crate.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.0f, 4.0f, 0.0f));
         }},
        {"a force given",
         [](SceneObject& crate) {
             // The force acts for one step of 0.02 s, so with the default mass of 1 it gives an
             // upward speed of about 40, far more than gravity takes away in that step.
             crate.GetComponent<Rigidbody>()->AddForce(Vector3(0.0f, 2000.0f, 0.0f));
         }},
        {"made kinematic and moved",
         [](SceneObject& crate) {
             crate.GetComponent<Rigidbody>()->SetIsKinematic(true);
             crate.SetPosition(Vector3(2.0f, 0.5f, 0.0f));
         }},
        {"a crate dropped onto it",
         [this](SceneObject&) {
             // The new crate's underside starts at 1.1, only 0.1 above the sleeping crate's top,
             // and comes down at 20 units a second, so it strikes well within the ten frames. The
             // offset of 0.3 makes the blow land off centre.
             Body(Box("Dropped", Vector3(0.3f, 1.6f, 0.0f)), false)
                 ->SetVelocity(Vector3(0.0f, -20.0f, 0.0f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh(platform::EngineSetup({.seed = 1, .echoLog = false}));
        Box("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
        SceneObject* crate = Box("Crate", Vector3(0.0f, 0.5f, 0.0f));
        Body(crate, false);
        fresh.RunSeconds(5.0);  // asleep, and so is every other shape
        const Vector3 resting = crate->Position();
        fresh.RunSeconds(1.0);
        // Exact equality over a further second is meant here: a crate that was still settling
        // would drift slightly, and the movement measured below could then not be credited to the
        // disturbance.
        ASSERT_EQ(crate->Position(), resting);

        c.disturb(*crate);
        fresh.RunFrames(10);
        EXPECT_GT(glm::distance(crate->Position(), resting), 0.01f);
    }
}

// A lone box drifting without gravity or drag falls asleep, and stops, once it has been slower
// than its own thresholds for two seconds, and not before.
TEST_F(PhysicsTest, ABodySleepsBelowItsOwnThresholds) {
    struct Case {
        const char* name;
        float sleepSpeed;
        float sleepSpin;
        Vector3 velocity;
        Vector3 spin;
        bool sleeps;
    };
    // The speed 1.2 appears twice: it keeps the body awake under a threshold of 0.8 and lets it
    // sleep under 1.6. The same velocity with two outcomes shows that the body's own thresholds
    // decide.
    const Case cases[] = {
        {"slower than the default speed", 0.8f, 1.0f, {0.5f, 0.0f, 0.0f}, {}, true},
        {"faster than the default speed", 0.8f, 1.0f, {1.2f, 0.0f, 0.0f}, {}, false},
        {"slower than a raised speed", 1.6f, 2.0f, {1.2f, 0.0f, 0.0f}, {}, true},
        {"faster than a raised speed", 1.6f, 2.0f, {1.8f, 0.0f, 0.0f}, {}, false},
        {"spinning slower than a raised spin", 1.6f, 2.0f, {}, {0.0f, 1.5f, 0.0f}, true},
        {"spinning faster than a raised spin", 1.6f, 2.0f, {}, {0.0f, 3.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh(platform::EngineSetup({.seed = 1, .echoLog = false}));
        SceneObject* crate = Box("Crate", Vector3(0.0f));
        Rigidbody* body = Body(crate, false);
        // Gravity would speed the box up past the thresholds, so it has to be off for the speed to
        // stay as given.
        body->SetUseGravity(false);
        body->SetSleepThresholds(c.sleepSpeed, c.sleepSpin);
        body->SetVelocity(c.velocity);
        body->SetAngularVelocity(c.spin);
        PhysicsModule& physics = PhysicsModule::Get();
        // The checks stand on either side of the two-second limit: at 1.8 s the body must be awake
        // in all the cases, and at 2.3 s only those above a threshold still are.
        fresh.RunSeconds(1.8);
        EXPECT_TRUE(physics.World().BodyAwake(physics.BodyHandle(*body)));
        fresh.RunSeconds(0.5);
        EXPECT_EQ(physics.World().BodyAwake(physics.BodyHandle(*body)), !c.sleeps);
        const Vector3 place = crate->Position();
        const Quaternion turn = crate->Rotation();
        fresh.RunSeconds(0.5);
        // Position and rotation are compared together because the spinning cases turn on the spot:
        // their position alone would look like sleep.
        EXPECT_EQ(crate->Position() == place && crate->Rotation() == turn, c.sleeps);
    }
}

// No frame is run in this test. Each change to position, scale, size, centre or direction must be
// visible to the very next ray.
TEST_F(PhysicsTest, CollidersFollowTheirObjectsAndTheirScaleAndSize) {
    auto* plate = Box("Plate", Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_NEAR(HeightAt(2.0f, 0.0f), 1.5f, 1e-4f);

    plate->SetPosition(Vector3(2.0f, 3.0f, 0.0f));  // as a tween would move it
    EXPECT_NEAR(HeightAt(2.0f, 0.0f), 3.5f, 1e-4f);

    plate->SetLocalScale(Vector3(1.0f, 4.0f, 1.0f));
    // The scale stretches the box about its centre: 3 + 4 × 0.5 = 5.
    EXPECT_NEAR(HeightAt(2.0f, 0.0f), 5.0f, 1e-4f);

    auto* box = plate->GetComponent<BoxCollider>();
    box->SetSize(Vector3(1.0f, 0.5f, 1.0f));
    box->SetCenter(Vector3(0.0f, 0.5f, 0.0f));
    // The centre offset is scaled along with the size. The offset 0.5 and the half height 0.25
    // make 0.75, times 4 is 3, so the top is at 6.
    EXPECT_NEAR(HeightAt(2.0f, 0.0f), 3.0f + 4.0f * (0.5f + 0.25f), 1e-4f);

    auto* pole = SceneObject::Create("Pole");
    pole->SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
    pole->SetLocalScale(Vector3(2.0f));
    auto* capsule = pole->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.25f);
    capsule->SetHeight(3.0f);
    // The height counts the round ends: half of 3 is 1.5, doubled by the scale to 3.
    EXPECT_NEAR(HeightAt(-3.0f, 0.0f), 3.0f, 1e-3f);
    capsule->SetDirection(CapsuleCollider::X);
    // Lying along x, the capsule's top is its scaled radius, 0.25 × 2 = 0.5.
    EXPECT_NEAR(HeightAt(-3.0f, 0.0f), 0.5f, 1e-3f);
    // The lying capsule reaches from x = -6 to x = 0, so both points are 0.1 inside a tip and must
    // be equally high.
    EXPECT_NEAR(HeightAt(-5.9f, 0.0f), HeightAt(-0.1f, 0.0f), 1e-3f);
}

TEST_F(PhysicsTest, AColliderOnAChildMovesWithItsBody) {
    auto* root = SceneObject::Create("Piece");
    auto* model = Box("Model", Vector3(0.0f, 5.0f, 0.0f), Vector3(1.0f), root);
    Body(model, false);
    // The handle has no Rigidbody of its own, so its collider becomes part of the body on the
    // model above it.
    Box("Handle", Vector3(2.0f, 5.0f, 0.0f), Vector3(1.0f), model);
    engine.RunFrames(3);
    const float fallen = model->Position().y;
    EXPECT_LT(fallen, 5.0f);
    EXPECT_NEAR(HeightAt(2.0f, 0.0f), fallen + 0.5f, 1e-3f);
    // The child moved with it through the hierarchy, not through physics of its own.
    EXPECT_EQ(model->Find("Handle")->LocalPosition(), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(PhysicsTest, AColliderPutUnderABodyJoinsItAndLeavesWithIt) {
    auto* model = Box("Model", Vector3(0.0f, 5.0f, 0.0f));
    Rigidbody* body = Body(model, true);
    auto* hat = Box("Hat", Vector3(0.0f, 7.0f, 0.0f));
    // Reparenting keeps the world position, so the hat's top stays at 7.5 and from then on sinks
    // by the same amount as the model.
    hat->SetParent(model);
    body->SetIsKinematic(false);
    engine.RunFrames(6);
    const float drop = 5.0f - model->Position().y;
    EXPECT_GT(drop, 0.1f);
    EXPECT_NEAR(HeightAt(0.0f, 0.0f), 7.5f - drop, 1e-3f);

    // Back at the root it stays where it was let go, without a body.
    hat->SetParent(nullptr);
    // The height is read after the hat is detached. The model falls on below it, so the ray still
    // meets the hat first, and a hat still tied to the body would come out lower.
    const float hatTop = hat->Position().y + 0.5f;
    engine.RunFrames(6);
    EXPECT_NEAR(HeightAt(0.0f, 0.0f), hatTop, 1e-3f);
}

TEST_F(PhysicsTest, FrozenAxesDoNotMove) {
    auto* ball = Box("Ball", Vector3(0.0f, 5.0f, 0.0f));
    Rigidbody* body = Body(ball, false);
    // Gravity stays on, so the exact comparison of y below shows that the constraint holds against
    // it, while x moves freely: 1 × 0.1 s = 0.1.
    body->SetConstraints(RigidbodyConstraints::FreezePositionY);
    body->SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    engine.RunFrames(3);
    EXPECT_EQ(ball->Position().y, 5.0f);
    EXPECT_NEAR(ball->Position().x, 0.1f, 1e-4f);
}

TEST_F(PhysicsTest, ANonFiniteTransformIsReportedOnceAndTheWorldGoesOn) {
    std::vector<std::string> errors;
    platform::Log::AddObserver([&errors](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    auto* ball = Box("Ball", Vector3(0.0f, 5.0f, 0.0f));
    Body(ball, false);
    auto* wall = Box("Wall", Vector3(3.0f, 0.0f, 0.0f));
    engine.RunFrames(1);
    wall->SetPosition(Vector3(std::nanf(""), 0.0f, 0.0f));
    ball->SetLocalScale(Vector3(std::numeric_limits<float>::infinity()));
    // These frames hold several steps with both transforms still broken, yet two errors are
    // expected in total, one per object. The ball's comes first although the wall was spoiled
    // first, so the reports do not follow the order of the changes.
    engine.RunFrames(3);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"Ball\""), std::string::npos);
    EXPECT_NE(errors[1].find("\"Wall\""), std::string::npos);

    wall->SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    ball->SetLocalScale(Vector3(1.0f));
    // Once the values are finite again the wall can be hit at its old place, with its top at 0 +
    // 0.5.
    EXPECT_NEAR(HeightAt(3.0f, 0.0f), 0.5f, 1e-4f);
    EXPECT_LT(ball->Position().y, 5.0f);
}

TEST_F(PhysicsTest, AFallingSwordStopsBeingATriggerAndLandsOnTheGround) {
    // As a run sword falls: its box collider stops being a trigger, its body stops being
    // kinematic and uses gravity.
    Box("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    auto* sword = Trigger("Sword", Vector3(0.0f, 2.0f, 0.0f), Vector3(0.2f, 2.0f, 0.2f));
    Rigidbody* body = Body(sword, true);
    body->SetUseGravity(false);
    Listen(Trigger("Zone", Vector3(0.0f, 2.0f, 0.0f)));
    engine.RunFrames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Zone enter Sword"), 1);

    // The zone is itself a trigger, so the pair remains a trigger contact after the sword turns
    // solid, and the sword can now rest on the ground.
    sword->GetComponent<BoxCollider>()->SetIsTrigger(false);
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    engine.RunSeconds(3.0);
    // Upright on the ground the sword's centre would be at 1.0, and lying flat at 0.1.
    EXPECT_LT(sword->Position().y, 1.0f);
    EXPECT_GT(sword->Position().y, 0.0f);
    // The zone spans 1.5 to 2.5 in height and an upright sword would still reach up to 2.0, so the
    // exit needs the sword to tip over or slide aside, not merely drop.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Zone exit Sword"), 1);
}

TEST(PhysicsDeterminismTest, TheSameSceneFallsTheSameWayEveryTime) {
    auto run = [] {
        // The engine lives inside the lambda, so the first one is gone before the second run
        // starts and the two can share no state.
        Engine engine(platform::EngineSetup({.seed = 7, .echoLog = false}));
        auto* ground = SceneObject::Create("Ground");
        ground->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(20.0f, 1.0f, 20.0f));
        std::vector<SceneObject*> pieces;
        for (int i = 0; i < 12; ++i) {
            auto* piece = SceneObject::Create("Piece");
            // The sideways shifts and growing angles make the boxes strike one another unevenly,
            // so that small differences in contact handling would spread into the final positions.
            piece->SetPosition(
                Vector3(0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * i, 0.1f * i));
            piece->SetEulerAngles(Vector3(10.0f * i, 5.0f * i, 0.0f));
            piece->AddComponent<BoxCollider>();
            piece->AddComponent<Rigidbody>();
            pieces.push_back(piece);
        }
        engine.RunSeconds(2.0);
        std::vector<Vector3> positions;
        for (SceneObject* piece : pieces)
            positions.push_back(piece->Position());
        // Positions are copied out because the pieces belong to the engine, which ends with this
        // call.
        return positions;
    };
    const std::vector<Vector3> first = run();
    // The comparison is exact, without tolerance: the same seed and the same building order must
    // give the same floats.
    EXPECT_EQ(run(), first);
    // The last piece starts at 1 + 1.1 × 11 = 13.1, so this rules out two runs that agree because
    // nothing fell.
    EXPECT_LT(first.back().y, 13.0f);
}

}  // namespace
