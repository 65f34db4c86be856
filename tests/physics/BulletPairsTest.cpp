// The engine's pair cache against Bullet's own: the same objects added, moved and taken out in
// the same order leave the same pairs in the same order, and every list of partners matches.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/backends/bullet/BulletContacts.h"
#include "platform/backends/bullet/BulletPairs.h"

using platform::bullet::ObjectInfo;
using platform::bullet::PairCache;

namespace {

// A collision world of boxes on its own pair cache.
struct Boxes {
    explicit Boxes(btOverlappingPairCache* cache)
        : broadphase(cache), world(&dispatcher, &broadphase, &configuration) {}
    // The world first, while the objects it still holds are there.
    ~Boxes() {
        for (auto& object : objects) {
            if (object) world.removeCollisionObject(object.get());
        }
    }

    void Add(const btVector3& at) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        infos.push_back(std::make_unique<ObjectInfo>());
        object->setUserPointer(infos.back().get());
        world.addCollisionObject(object.get());
        objects.push_back(std::move(object));
    }
    void Move(std::size_t i, const btVector3& to) {
        objects[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), to));
        world.updateSingleAabb(objects[i].get());
        world.getBroadphase()->calculateOverlappingPairs(&dispatcher);
    }
    void Remove(std::size_t i) {
        world.removeCollisionObject(objects[i].get());
        objects[i].reset();
    }

    // The pairs in the cache's order, as the proxies' ids.
    std::vector<std::pair<int, int>> Pairs() {
        std::vector<std::pair<int, int>> pairs;
        btBroadphasePairArray& array = world.getPairCache()->getOverlappingPairArray();
        for (int i = 0; i < array.size(); ++i)
            pairs.emplace_back(array[i].m_pProxy0->getUid(), array[i].m_pProxy1->getUid());
        return pairs;
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    btBoxShape shape{btVector3(0.6f, 0.6f, 0.6f)};
    std::vector<std::unique_ptr<ObjectInfo>> infos;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

TEST(BulletPairsTest, TakingObjectsOutLeavesThePairsBulletsOwnCacheWouldLeave) {
    PairCache engines;
    Boxes ours(&engines);
    Boxes bullets(nullptr);
    // A crowded row and a pile: each box overlaps its neighbours, some many of them.
    for (Boxes* boxes : {&ours, &bullets}) {
        for (int i = 0; i < 40; ++i)
            boxes->Add(btVector3(static_cast<float>(i % 10), static_cast<float>(i / 10) * 0.5f, 0));
        for (int i = 0; i < 20; ++i)
            boxes->Add(btVector3(3.0f, 0.1f * static_cast<float>(i), 0.2f));
        boxes->world.performDiscreteCollisionDetection();
    }
    ASSERT_GT(ours.Pairs().size(), 100u);
    ASSERT_EQ(ours.Pairs(), bullets.Pairs());
    // Each time one box out, and the next one moved into the crowd.
    for (std::size_t i : {45u, 3u, 58u, 22u, 0u, 50u, 13u, 47u}) {
        for (Boxes* boxes : {&ours, &bullets}) {
            boxes->Remove(i);
            boxes->Move(i + 1, btVector3(3.0f, 1.0f, 0.0f));
        }
        EXPECT_EQ(ours.Pairs(), bullets.Pairs()) << "after taking out box " << i;
    }
    // Each object's partners are the ones its pairs name.
    for (std::size_t i = 0; i < ours.objects.size(); ++i) {
        if (!ours.objects[i]) continue;
        const int uid = ours.objects[i]->getBroadphaseHandle()->getUid();
        int paired = 0;
        for (const auto& [a, b] : ours.Pairs())
            paired += a == uid || b == uid ? 1 : 0;
        EXPECT_EQ(ours.infos[i]->partners.size(), paired) << "box " << i;
    }
}

}  // namespace
