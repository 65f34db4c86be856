/*
 * Checks ray queries against three boxes in a row and the mapping between layer names and mask
 * bits. The ray starts at the origin and runs along +z, so which box is reported depends on layer,
 * mask, distance and enabled state. These ray tests run no frames: a query must see a collider
 * that was just created, moved to another layer or switched off without a physics step in between.
 * The last test needs no boxes and builds its own engine.
 */
#include "PhysicsFixture.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

// Boxes one unit wide on the +z axis at z = 5, 10 and 15; the first on the "Enemy" layer.
class RaycastTest : public PhysicsTest {
  protected:
    void SetUp() override {
        near = Box("Near", Vector3(0, 0, 5));
        near->SetLayer(LayerMask::NameToLayer("Enemy"));
        middle = Box("Middle", Vector3(0, 0, 10));
        far = Box("Far", Vector3(0, 0, 15));
    }

    // Turns the query into a name that can be compared; the hit is read only after Raycast
    // returned true, because a miss fills nothing in.
    std::string FirstHit(float maxDistance, int mask) {
        RaycastHit hit;
        if (!Physics::Raycast(forward, hit, maxDistance, mask)) return "none";
        return hit.object->Name();
    }

    const Ray forward{Vector3(0.0f), Vector3(0, 0, 1)};
    SceneObject* near = nullptr;
    SceneObject* middle = nullptr;
    SceneObject* far = nullptr;
};

TEST_F(RaycastTest, TheNearestHitComesWithPointNormalDistanceAndCollider) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.object.Get(), near);
    EXPECT_EQ(hit.collider.Get(), near->GetComponent<BoxCollider>());
    EXPECT_FALSE(hit.rigidbody);
    // The box is centred at z = 5 and one unit deep, so its front face lies at 5 - 0.5 = 4.5. The
    // normal points back along the ray, hence z = -1.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

TEST_F(RaycastTest, LayerMasksAndTheMaximumDistanceChooseWhatCanBeHit) {
    const int enemy = LayerMask::GetMask("Enemy");
    const int other = LayerMask::GetMask("Default");
    struct Case {
        float maxDistance;
        int mask;
        std::string expected;
    };
    // The front faces lie at 4.5 for Near and 9.5 for Middle, so the limits 4.4 and 4.6, then 9.4
    // and 9.6, sit just on either side of them. Middle and Far stay on the Default layer. A mask
    // that leaves out Near lets the ray pass through it to Middle, and a mask of 0 matches
    // nothing.
    const Case cases[] = {
        {100.0f, enemy, "Near"},
        {100.0f, other, "Middle"},
        {100.0f, 0, "none"},
        {4.4f, enemy, "none"},
        {4.6f, enemy, "Near"},
        {9.4f, other, "none"},
        {9.6f, other, "Middle"},
        {Physics::kInfinity, ~enemy, "Middle"},
        {100.0f, LayerMask::kEverything, "Near"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxDistance << " mask " << c.mask);
        EXPECT_EQ(FirstHit(c.maxDistance, c.mask), c.expected);
    }
}

TEST_F(RaycastTest, TriggersAreHitButDisabledAndInactiveCollidersAreNot) {
    // The steps build on one another. Near stays a trigger to the end, is disabled through its
    // component, and Middle is then removed through its object, so the hit moves back one box at a
    // time. Enabling Near again must bring it back at the front.
    near->GetComponent<BoxCollider>()->SetIsTrigger(true);
    EXPECT_EQ(FirstHit(100.0f, LayerMask::kEverything), "Near");
    near->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(FirstHit(100.0f, LayerMask::kEverything), "Middle");
    middle->SetActive(false);
    EXPECT_EQ(FirstHit(100.0f, LayerMask::kEverything), "Far");
    near->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(FirstHit(100.0f, LayerMask::kEverything), "Near");
}

TEST_F(RaycastTest, ALayerChangedAfterCreationCountsAtOnce) {
    // This swaps the layers given in SetUp. A query using the layers from creation time would
    // still answer "Near".
    middle->SetLayer(LayerMask::NameToLayer("Enemy"));
    near->SetLayer(0);
    EXPECT_EQ(FirstHit(100.0f, LayerMask::GetMask("Enemy")), "Middle");
}

TEST_F(RaycastTest, TheDefaultMaskSkipsTheNoRaycastLayer) {
    near->SetLayer(LayerMask::NameToLayer("NoRaycast"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.object.Get(), middle);
}

TEST_F(RaycastTest, AHitOnABodyNamesTheBodyAndItsChildCollider) {
    auto* body = Body(middle, true);
    auto* fin = Box("Fin", Vector3(0, 0, 8), Vector3(1.0f), middle);
    // Near would stop the ray at 4.5. Without it the first face is that of Fin at 8 - 0.5 = 7.5,
    // ahead of Middle's own at 9.5. The hit object is then the child, while the rigidbody is the
    // one on its parent.
    near->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.object.Get(), fin);
    EXPECT_EQ(hit.rigidbody.Get(), body);
    EXPECT_EQ(hit.collider->AttachedRigidbody(), body);
}

TEST_F(RaycastTest, AMissLeavesTheHitUntouched) {
    RaycastHit hit;
    // 42 is a marker no query here could produce, so finding it afterwards shows that neither miss
    // wrote to the struct. The first ray misses by direction, the second by having no length.
    hit.distance = 42.0f;
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0.0f), Vector3(0, 1, 0)), hit));
    EXPECT_FALSE(Physics::Raycast(forward, hit, 0.0f));
    EXPECT_EQ(hit.distance, 42.0f);
    EXPECT_FALSE(hit.collider);
}

TEST(LayerMaskTest, NamesAndMasks) {
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
    std::vector<std::string> errors;
    Log::AddObserver([&errors](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    // The value 64 is bit 6 and 128 is bit 7; Enemy is layer 8, so its mask is 1 << 8 = 256.
    EXPECT_EQ(LayerMask::GetMask("Pick"), 64);
    EXPECT_EQ(LayerMask::GetMask("Board"), 128);
    EXPECT_EQ(LayerMask::GetMask("Enemy"), 1 << LayerMask::NameToLayer("Enemy"));
    EXPECT_EQ(LayerMask::GetMask("Pick", "Board"), 64 | 128);
    EXPECT_EQ(LayerMask::LayerToName(8), "Enemy");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // This has to come before the lookups of "Nowhere", which do log an error.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    // An unknown name adds no bits and does not spoil the known ones. The two lookups of "Nowhere"
    // leave one error between them, not two.
    EXPECT_EQ(LayerMask::GetMask("Nowhere", "Pick"), 64);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
}

}  // namespace
