// The physics world reads an object again only when it moved or its collider changed: every
// kind of change still reaches the world, and what did not change stays as it was.
#include "PhysicsFixture.h"
#include "platform/physics/PhysicsModule.h"

using namespace platform;

namespace {

class SyncTest : public PhysicsTest {
  protected:
    // The distance to the first collider along +z from the origin, or -1.
    float HitDistance(int mask = LayerMask::kDefaultRaycastLayers) {
        RaycastHit hit;
        if (!Physics::Raycast(Ray{Vector3(0.0f), Vector3(0, 0, 1)}, hit, 100.0f, mask))
            return -1.0f;
        return hit.distance;
    }
    void Step() { PhysicsModule::Get().Step(0.02f); }
};

TEST_F(SyncTest, AColliderFollowsItsAncestorsMovesTurnsAndScales) {
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* middle = SceneObject::Create("Middle", holder);
    Box("Wall", Vector3(0, 0, 10), Vector3(1.0f), middle);
    EXPECT_NEAR(HitDistance(), 9.5f, 1e-4f);
    holder->SetPosition({0, 0, 5});
    EXPECT_NEAR(HitDistance(), 14.5f, 1e-4f);
    middle->SetLocalScale({1, 1, 2});  // the wall's place and depth double along z
    EXPECT_NEAR(HitDistance(), 24.0f, 1e-4f);
    holder->SetEulerAngles({0, 180, 0});  // turned behind the ray
    EXPECT_EQ(HitDistance(), -1.0f);
    holder->SetEulerAngles({0, 0, 0});
    EXPECT_NEAR(HitDistance(), 24.0f, 1e-4f);
}

TEST_F(SyncTest, ASizeACentreOrALayerTakesEffectWithoutAnyMove) {
    SceneObject* wall = Box("Wall", Vector3(0, 0, 10));
    auto* box = wall->GetComponent<BoxCollider>();
    EXPECT_NEAR(HitDistance(), 9.5f, 1e-4f);
    box->SetSize({1, 1, 3});
    EXPECT_NEAR(HitDistance(), 8.5f, 1e-4f);
    box->SetCenter({0, 0, -2});
    EXPECT_NEAR(HitDistance(), 6.5f, 1e-4f);
    const int enemy = LayerMask::NameToLayer("Enemy");
    wall->SetLayer(enemy);
    EXPECT_EQ(HitDistance(LayerMask::Of(0)), -1.0f);
    EXPECT_NEAR(HitDistance(LayerMask::Of(enemy)), 6.5f, 1e-4f);
}

// A trigger on a falling body rides down with it into the trigger below, without anyone
// moving the trigger's own object.
TEST_F(SyncTest, ATriggerRidesOnItsBodyAsTheBodyMovesItsObject) {
    SceneObject* floor = Trigger("Floor", Vector3(0, -3, 0), Vector3(10, 1, 10));
    Listen(floor);
    SceneObject* stone = SceneObject::Create("Stone");
    stone->SetPosition({0, 0, 0});
    Body(stone, false);
    Trigger("Sensor", Vector3(0, 0, 0), Vector3(0.5f), stone);
    for (int i = 0; i < 100 && Take().empty(); ++i)
        Step();
    EXPECT_LT(stone->Position().y, -1.5f);
}

// Switched on and then placed in the same frame, as a pooled coin is thrown, a body enters the
// world where it was placed: nothing at its old place holds it.
TEST_F(SyncTest, ABodySwitchedOnThenPlacedEntersWhereItWasPlaced) {
    Box("Shelf", Vector3(0, -0.6f, 0), Vector3(4, 0.2f, 4));
    SceneObject* coin = Box("Coin", Vector3(0, 0, 0), Vector3(0.5f));
    Body(coin, false);
    coin->SetActive(false);
    coin->SetActive(true);
    coin->SetPosition({20, 0, 0});
    for (int i = 0; i < 50; ++i)
        Step();
    EXPECT_NEAR(coin->Position().x, 20.0f, 1e-3f);
    EXPECT_LT(coin->Position().y, -2.0f);  // fell freely: the shelf it left was never under it
}

}  // namespace
