/*
 * Checks which collider pairs a trigger reports: those its mask allows, not those on its own body,
 * and not a pair that has come to rest. Objects are placed so that they already overlap, a few
 * frames are run, and the probe's lines show whether the pair met. Several checks look just at the
 * first line or two, because a frame can hold two steps and the second one may add stay lines.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "platform/physics/LayerMask.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

class TriggerMaskTest : public PhysicsTest {};

// A trigger carried by a kinematic body ("Sensor", layer 1) overlapping "Other": which pairs meet.
TEST_F(TriggerMaskTest, ATriggerMeetsOnlyTheLayersOfItsMaskAndNeverItsOwnBody) {
    struct Case {
        const char* name;
        int sensorMask;
        int otherLayer;
        bool otherIsTrigger;
        int otherMask;
        bool meet;
    };
    // Against a solid only the trigger's mask counts, which is why an otherMask of 0 still meets
    // in the first two cases. Between two triggers it is enough that one of the masks holds the
    // other's layer.
    const Case cases[] = {
        {"every layer by default", LayerMask::kEverything, 3, false, 0, true},
        {"the other's layer in the mask", LayerMask::Of(3), 3, false, 0, true},
        {"the other's layer not in the mask", LayerMask::Of(4), 3, false, 0, false},
        {"an empty mask meets no solid", 0, 3, false, 0, false},
        {"two triggers: the other's mask holds the sensor", 0, 3, true, LayerMask::Of(1), true},
        {"two triggers: the sensor's mask holds the other", LayerMask::Of(3), 3, true, 0, true},
        {"two triggers: neither mask holds the other", LayerMask::Of(4), 3, true, LayerMask::Of(5),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh(platform::EngineSetup({.seed = 1, .echoLog = false}));
        // The engine of the previous case was torn down after its lines were taken and may have
        // logged more since.
        log.clear();
        SceneObject* sensor = Trigger("Sensor", Vector3(0.0f));
        sensor->SetLayer(1);
        sensor->GetComponent<BoxCollider>()->SetTriggerMask(c.sensorMask);
        Body(sensor, true);
        SceneObject* other = c.otherIsTrigger ? Trigger("Other", Vector3(0.5f, 0.0f, 0.0f))
                                              : Box("Other", Vector3(0.5f, 0.0f, 0.0f));
        other->SetLayer(c.otherLayer);
        other->GetComponent<BoxCollider>()->SetTriggerMask(c.otherMask);
        Listen(sensor);
        fresh.RunFrames(1);
        const Lines seen = Take();
        // The boxes span -0.5 to 0.5 and 0 to 1 along x, so they overlap in each case and an empty
        // log can only come from the masks.
        EXPECT_EQ(!seen.empty(), c.meet);
        if (c.meet) {
            EXPECT_EQ(seen.front(), "Sensor enter Other");
        }
    }
}

TEST_F(TriggerMaskTest, ATriggerNeverMeetsTheCollidersOfTheBodyItRidesOn) {
    SceneObject* piece = Box("Piece", Vector3(0.0f));
    Body(piece, true);
    // The detector is twice the size of the piece's box and encloses it, so the shared body is the
    // one thing that keeps the pair from being reported.
    Trigger("Detector", Vector3(0.0f), Vector3(2.0f), piece);
    Listen(piece);
    Listen(piece->Children()[0].get());
    engine.RunFrames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerMaskTest, APairAtRestCallsNoHookUntilOneSideMovesAndStillExits) {
    // The ground overlaps the zone too, but neither has a body, so that pair stays out of the log.
    Box("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    SceneObject* piece = Box("Piece", Vector3(0.0f, 0.5f, 0.0f));
    Body(piece, false);
    SceneObject* zone = Trigger("Zone", Vector3(0.0f, 0.5f, 0.0f), Vector3(2.0f));
    Listen(zone);
    engine.RunFrames(150);  // five seconds: the piece comes to rest and falls asleep
    const Lines first = Take();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "Zone enter Piece");

    engine.RunFrames(30);
    // Stays stop as well once the piece sleeps, although the overlap goes on for this whole
    // second.
    EXPECT_TRUE(Take().empty());

    // The zone has no body, so moving it by its transform must be enough to have the sleeping pair
    // checked again.
    zone->SetPosition(Vector3(8.0f, 0.5f, 0.0f));
    engine.RunFrames(1);
    EXPECT_EQ(Take(), Lines{"Zone exit Piece"});

    zone->SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    engine.RunFrames(1);
    const Lines back = Take();
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front(), "Zone enter Piece");
}

TEST_F(TriggerMaskTest, AColliderTakingTheSlotOfOneJustGoneIsEnteredAfresh) {
    SceneObject* sensor = Trigger("Sensor", Vector3(0.0f));
    Body(sensor, true);
    SceneObject* wall = Box("Wall", Vector3(0.5f, 0.0f, 0.0f));
    Listen(sensor);
    engine.RunFrames(2);
    Take();

    DestroyImmediate(wall);
    // The new box takes the old one's place before a step has run. If the contact were recognised
    // by a reused slot alone, the sensor would see one unbroken contact and report a stay.
    Box("NewWall", Vector3(0.5f, 0.0f, 0.0f));
    engine.RunFrames(1);
    const Lines seen = Take();
    ASSERT_GE(seen.size(), 2u);
    // The exit comes before the enter and still carries the name of the destroyed object.
    EXPECT_EQ(seen[0], "Sensor exit Wall");
    EXPECT_EQ(seen[1], "Sensor enter NewWall");
}

}  // namespace
