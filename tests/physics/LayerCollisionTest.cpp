// Layers told to ignore each other: their bodies pass through each other and meet everything
// else as before, and the broadphase that keeps a self-ignoring layer's objects apart finds the
// same pairs as Bullet's own.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/backends/bullet/BulletBroadphase.h"
#include "platform/backends/bullet/BulletContacts.h"
#include "platform/physics/PhysicsModule.h"

using namespace platform;

namespace {

class LayerCollisionTest : public PhysicsTest {
  protected:
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            PhysicsModule::Get().Step(0.02f);
    }
    // A floor at y = 0, a box resting on it and a second one dropped onto the first.
    std::pair<SceneObject*, SceneObject*> Drop(int layer) {
        floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
        SceneObject* low = Box("Low", Vector3(0, 0.5f, 0));
        SceneObject* high = Box("High", Vector3(0.3f, 3.0f, 0));
        for (SceneObject* box : {low, high}) {
            box->SetLayer(layer);
            Body(box, false);
        }
        return {low, high};
    }
    SceneObject* floor = nullptr;
    const int reward = LayerMask::NameToLayer("Reward");
    const int enemy = LayerMask::NameToLayer("Enemy");
};

TEST_F(LayerCollisionTest, BodiesOfALayerThatIgnoresItselfFallThroughEachOtherOntoTheFloor) {
    struct Case {
        bool ignore;
        float highRestsAt;
    };
    for (const Case c : {Case{false, 1.5f}, Case{true, 0.5f}}) {
        SCOPED_TRACE(c.ignore ? "ignoring" : "meeting");
        Physics::IgnoreLayerCollision(reward, reward, c.ignore);
        auto [low, high] = Drop(reward);
        Steps(150);
        EXPECT_NEAR(low->Position().y, 0.5f, 0.05f);
        EXPECT_NEAR(high->Position().y, c.highRestsAt, 0.05f);
        for (SceneObject* object : {low, high, floor})
            Destroy(object);
        engine.HeadlessFrame();
    }
}

TEST_F(LayerCollisionTest, AnIgnoredPairOfTwoLayersLeavesEachMeetingItself) {
    Physics::IgnoreLayerCollision(reward, enemy);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(enemy, reward));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(reward, reward));
    auto [low, high] = Drop(reward);
    Steps(150);
    EXPECT_NEAR(high->Position().y, 1.5f, 0.05f);
    // A layer out of range changes nothing and is never ignored.
    Physics::IgnoreLayerCollision(40, reward);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(40, reward));
}

// A coin that flies through the other coins still enters the blade's trigger, is still hit by a
// ray, and lands on a body of another layer.
TEST_F(LayerCollisionTest, APieceApartStillMeetsTriggersRaysAndOtherLayers) {
    Physics::IgnoreLayerCollision(reward, reward);
    SceneObject* blade = Trigger("Blade", Vector3(0, 2.0f, 0), Vector3(4, 0.5f, 4));
    Listen(blade);
    auto [low, high] = Drop(reward);
    SceneObject* shelf = Box("Shelf", Vector3(0, -5.0f, 5), Vector3(2, 1, 2));
    shelf->SetLayer(enemy);
    Body(shelf, true);
    SceneObject* coin = Box("Coin", Vector3(0, -2.0f, 5), Vector3(0.5f));
    coin->SetLayer(reward);
    Body(coin, false);
    Steps(150);
    const std::vector<std::string> heard = Take();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Blade enter High"), heard.end());
    EXPECT_NEAR(coin->Position().y, -4.25f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{Vector3(0, 0.5f, -10), Vector3(0, 0, 1)}, hit, 100.0f));
    EXPECT_EQ(hit.object.Get(), low);
}

// Told to meet again while its bodies lie inside each other, the layer pushes them apart.
TEST_F(LayerCollisionTest, ALayerMeetingItselfAgainSeparatesItsBodies) {
    Physics::IgnoreLayerCollision(reward, reward);
    auto [low, high] = Drop(reward);
    Steps(150);
    ASSERT_NEAR(high->Position().y, 0.5f, 0.05f);
    Physics::IgnoreLayerCollision(reward, reward, false);
    Steps(150);
    EXPECT_GT(glm::length(high->Position() - low->Position()), 0.9f);
}

// Boxes, a third of them on a layer that ignores itself, added, moved and taken out at random:
// after each change the broadphase holds every pair of boxes that overlap and may meet, and none
// that may not.
TEST(BulletBroadphaseTest, ObjectsApartArePairedWithEveryOverlappingObjectTheyMayMeet) {
    constexpr uint32_t kApart = 1u << 16;
    constexpr uint32_t kOther = 1u;
    LayerCollisions layers;
    layers.fill(~0u);
    layers[16] &= ~kApart;
    bullet::MeetFilter filter;
    filter.layers = layers;
    bullet::Broadphase broadphase(nullptr, filter.layers);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    btBoxShape shape(btVector3(0.6f, 0.6f, 0.6f));
    std::vector<std::unique_ptr<bullet::ObjectInfo>> infos;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    std::mt19937 random(7);
    std::uniform_real_distribution<float> near(-2.0f, 2.0f);
    int checkedPairs = 0;
    for (int change = 0; change < 300; ++change) {
        const btVector3 at(near(random), near(random), near(random));
        const auto kind = random() % 4;
        const std::size_t which = objects.empty() ? 0 : random() % objects.size();
        if (kind <= 1 || objects.empty()) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(&shape);
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            infos.push_back(std::make_unique<bullet::ObjectInfo>());
            infos.back()->layers = objects.size() % 3 == 0 ? kApart : kOther;
            object->setUserPointer(infos.back().get());
            world.addCollisionObject(object.get());
            objects.push_back(std::move(object));
        } else if (kind == 2 && objects[which]) {
            objects[which]->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            world.updateSingleAabb(objects[which].get());
        } else if (objects[which]) {
            world.removeCollisionObject(objects[which].get());
            objects[which].reset();
        }
        world.performDiscreteCollisionDetection();

        btOverlappingPairCache& pairs = *world.getPairCache();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            for (std::size_t j = i + 1; j < objects.size(); ++j) {
                if (!objects[i] || !objects[j]) continue;
                btBroadphaseProxy* a = objects[i]->getBroadphaseHandle();
                btBroadphaseProxy* b = objects[j]->getBroadphaseHandle();
                const bool mayMeet = infos[i]->layers != kApart || infos[j]->layers != kApart;
                const bool overlap =
                    TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax);
                const bool paired = pairs.findPair(a, b) != nullptr;
                if (!mayMeet) {
                    ASSERT_FALSE(paired) << "boxes " << i << " and " << j << ", change " << change;
                } else if (overlap) {
                    ASSERT_TRUE(paired) << "boxes " << i << " and " << j << ", change " << change;
                    ++checkedPairs;
                }
            }
        }
    }
    EXPECT_GT(checkedPairs, 1000);
}

}  // namespace
