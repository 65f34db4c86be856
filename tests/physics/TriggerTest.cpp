/*
 * Checks the life of a trigger contact: enter on the first step, stay on later ones, one exit
 * however the contact ends, and who gets to hear it. Probes on the objects write to the fixture's
 * log, and tests compare its lines, often including their order. Exact line counts follow from the
 * step pattern: from a fresh start the first frame holds one step of 0.02 s and the next two hold
 * two each. The later tests cover bodies with several shapes and the change from one scene to
 * another.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

// A kinematic body carrying a trigger ("Sensor"), overlapping a static box ("Wall").
class TriggerTest : public PhysicsTest {
  protected:
    // Also called by hand in the test that uses a fresh engine per case, where it builds a new
    // pair there and points the members at it.
    void SetUp() override {
        sensor = Trigger("Sensor", Vector3(0.0f));
        sensorBody = Body(sensor, true);
        wall = Box("Wall", Vector3(0.5f, 0.0f, 0.0f));
        Listen(sensor);
        Listen(wall);
    }

    SceneObject* sensor = nullptr;
    Rigidbody* sensorBody = nullptr;
    SceneObject* wall = nullptr;
};

TEST_F(TriggerTest, EnterOnceThenStayOnEveryStepThenExitOnSeparation) {
    // 0.1 s at the default step of 0.02 s is five steps, over three frames.
    engine.RunFrames(3);
    // The first step gives an enter and no stay, the other four give a stay, so five steps with
    // two listeners make ten lines. Within a step the sensor's line precedes the wall's.
    EXPECT_EQ(Take(),
              (Lines{"Sensor enter Wall", "Wall enter Sensor", "Sensor stay Wall",
                     "Wall stay Sensor", "Sensor stay Wall", "Wall stay Sensor", "Sensor stay Wall",
                     "Wall stay Sensor", "Sensor stay Wall", "Wall stay Sensor"}));

    // The sensor now spans 4.5 to 5.5 and the wall 0 to 1. Three frames are run to show that the
    // exit is not repeated on later steps.
    sensor->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    engine.RunFrames(3);
    EXPECT_EQ(Take(), (Lines{"Sensor exit Wall", "Wall exit Sensor"}));
}

TEST_F(TriggerTest, EveryWayOfEndingAContactCallsExitOnceAndOnlyOnLiveObjects) {
    struct Case {
        const char* name;
        std::function<void()> end;
        Lines expected;
    };
    // The lambdas capture this and read the members when called, so they act on the objects of the
    // current case, not on those that existed when the table was built. Disabling a collider or
    // removing the body leaves both objects active, so both hear the exit. An object that was
    // deactivated or destroyed hears nothing, and just its partner is told.
    const Case cases[] = {
        {"trigger disabled",
         [this] { sensor->GetComponent<BoxCollider>()->SetEnabled(false); },
         {"Sensor exit Wall", "Wall exit Sensor"}},
        {"other collider disabled",
         [this] { wall->GetComponent<BoxCollider>()->SetEnabled(false); },
         {"Sensor exit Wall", "Wall exit Sensor"}},
        {"other object deactivated", [this] { wall->SetActive(false); }, {"Sensor exit Wall"}},
        {"trigger's object deactivated",
         [this] { sensor->SetActive(false); },
         {"Wall exit Sensor"}},
        {"other object destroyed", [this] { Destroy(wall); }, {"Sensor exit Wall"}},
        {"other object destroyed at once",
         [this] { DestroyImmediate(wall); },
         {"Sensor exit Wall"}},
        {"the only body removed",
         [this] { Destroy(sensorBody); },
         {"Sensor exit Wall", "Wall exit Sensor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh(platform::EngineSetup({.seed = 1, .echoLog = false}));
        log.clear();
        // This must follow the construction of the fresh engine, or the pair would be built in the
        // previous scene.
        SetUp();
        fresh.RunFrames(2);
        Take();
        c.end();
        fresh.RunFrames(3);
        // A deferred destroy lets the frame's steps report stays first: only the end counts.
        Lines ends = Take();
        std::erase_if(
            ends, [](const std::string& line) { return line.find(" stay ") != std::string::npos; });
        EXPECT_EQ(ends, c.expected);
    }
}

// Destroys whatever enters its trigger, at once.
class Crusher : public Component {
  public:
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(&other.Owner()); }
};

TEST_F(TriggerTest, AnEnterHookThatDestroysTheOtherObjectGetsItsExitAndNothingMore) {
    // SetUp put the probe on the sensor first, so the enter is logged before this component
    // destroys the wall. The wall's own probe is gone before its turn, hence no "Wall enter
    // Sensor", and the sensor still gets its exit.
    sensor->AddComponent<Crusher>();
    engine.RunFrames(3);
    EXPECT_EQ(Take(), (Lines{"Sensor enter Wall", "Sensor exit Wall"}));
}

TEST_F(TriggerTest, ChangingTheBodyOrTheShapeKeepsTheContactGoing) {
    engine.RunFrames(1);
    Take();
    sensorBody->SetIsKinematic(false);
    // Without gravity the body stays in place while it is dynamic, so the overlap with the wall is
    // not lost by falling.
    sensorBody->SetUseGravity(false);
    engine.RunFrames(1);
    sensorBody->SetIsKinematic(true);
    sensor->GetComponent<BoxCollider>()->SetSize(Vector3(1.5f));
    // Size and scale multiply to 1.5 × 1.2 = 1.8, so the sensor still overlaps the wall and a
    // rebuilt shape must not count as a new contact.
    sensor->SetLocalScale(Vector3(1.2f));
    engine.RunFrames(1);
    // Two frames of two steps each, both sides: stays only.
    const Lines lines = Take();
    // Four steps with two listeners make eight lines; an exit and enter around a rebuild would
    // show up as lines without a stay.
    EXPECT_EQ(lines.size(), 8u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find(" stay "), std::string::npos) << line;
}

TEST_F(PhysicsTest, CollidersWithoutABodyNeverReportEachOther) {
    // The three overlap one another, which covers both trigger against solid and trigger against
    // trigger. A pair needs a Rigidbody on at least one side to be reported.
    Listen(Trigger("Zone", Vector3(0.0f)));
    Listen(Box("Rock", Vector3(0.2f, 0.0f, 0.0f)));
    Listen(Trigger("OtherZone", Vector3(-0.2f, 0.0f, 0.0f)));
    engine.RunFrames(5);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, ADynamicBodyFallingThroughATriggerEntersAndLeavesIt) {
    auto* ball = Box("Ball", Vector3(0.0f, 3.0f, 0.0f), Vector3(0.5f));
    Body(ball, false);
    // The zone's top is at 0.5 and the ball's underside starts at 2.75, so the ball begins
    // outside. Nothing lies below, and it falls right through.
    Listen(Trigger("Zone", Vector3(0.0f), Vector3(4.0f, 1.0f, 4.0f)));
    engine.RunSeconds(2.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Zone enter Ball"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Zone exit Ball"), 1);
    EXPECT_GT(std::count(log.begin(), log.end(), "Zone stay Ball"), 1);
}

TEST_F(PhysicsTest, ABodyObjectHearsTheTriggersOfItsChildrenButNotItsOwnShapes) {
    // A piece: the body and its solid collider on the model, a detector trigger on a child.
    auto* model = Box("Model", Vector3(0.0f));
    Body(model, true);
    auto* detector = Trigger("Detector", Vector3(0.0f, -0.5f, 0.0f), Vector3(1.0f), model);
    Listen(model);
    Listen(detector);
    // The board's top is at -0.75. The detector reaches down to -1 and touches it, but the model's
    // own box ends at -0.5 and does not. The model's line therefore comes from its child's
    // trigger, and the overlap of detector and model gives no line.
    Box("Board", Vector3(0.0f, -1.0f, 0.0f), Vector3(4.0f, 0.5f, 4.0f));
    engine.RunFrames(1);
    EXPECT_EQ(Take(), (Lines{"Detector enter Board", "Model enter Board"}));
}

TEST_F(PhysicsTest, TheOtherColliderOfACompoundBodyIsTheShapeThatWasTouched) {
    // A body with two solid shapes: its own box and a box on a child far to the side.
    auto* model = Box("Gem", Vector3(0.0f));
    Body(model, true);
    Box("Shard", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f), model);
    Listen(Trigger("NearGem", Vector3(0.0f, 0.8f, 0.0f)));
    Listen(Trigger("NearShard", Vector3(5.0f, 0.8f, 0.0f)));
    engine.RunFrames(1);
    // The probe prints the owner of the collider it was handed, so "Shard" shows that the hook
    // receives the touched shape and not the object carrying the body.
    EXPECT_EQ(Take(), (Lines{"NearGem enter Gem", "NearShard enter Shard"}));
}

TEST_F(PhysicsTest, ASceneChangeEndsEveryContactWithoutCallingAnyone) {
    engine.RegisterScene(1, "First", [this](Scene&) {
        Body(Trigger("Sensor", Vector3(0.0f)), true);
        // Only the wall listens in this scene, so an exit sent during the change would appear as
        // "Wall exit Sensor".
        Listen(Box("Wall", Vector3(0.5f, 0.0f, 0.0f)));
    });
    engine.RegisterScene(2, "Second", [this](Scene&) { Listen(Box("Lonely", Vector3(0.0f))); });
    engine.LoadSceneNow(1);
    engine.RunFrames(2);
    Take();
    engine.LoadSceneNow(2);
    engine.RunFrames(3);
    EXPECT_TRUE(Take().empty());
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3(0, 0, -5), Vector3(0, 0, 1)), hit));
    // The sensor of the first scene stood in the same place and triggers can be hit, so the name
    // shows that its collider is gone and the new one is in the world.
    EXPECT_EQ(hit.object->Name(), "Lonely");
}

}  // namespace
