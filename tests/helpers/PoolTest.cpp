/*
 * Checks a pool that hands out copies made from a template and reuses them when they are free. A
 * request takes the first free entry in list order and makes a copy only if there is none. An
 * entry becomes free by being given back, by its busy time running out on the game clock, or by
 * reporting itself when the pool asks. Pools are declared after the engine, so they are destroyed
 * first, which matters because a dying pool destroys its busy objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/Pool.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;
using Wexa::Helpers::Pool;

namespace {

class Coin : public Component {};

// Knows by itself when its flight is over.
class Flyer : public Component, public IPooledObject<Flyer> {
  public:
    bool landed = false;
    // The list is not owned. The template must set it before the pool first asks this object,
    // since CheckAvailable writes through it.
    std::vector<std::string>* calls = nullptr;

    void CheckAvailable(Pool<Flyer>& pool) override {
        calls->push_back(Owner().Name());
        if (landed) pool.SetObjectAvailable(this);
    }
};

// The function inside runs once for each copy. The position is not the origin, so a test can tell
// that the copy kept the template's place.
Template CoinTemplate() {
    return Template([](SceneObject* parent) {
        SceneObject* coin = SceneObject::Create("Coin", parent);
        coin->SetPosition({1.0f, 2.0f, 3.0f});
        coin->AddComponent<Coin>();
        return coin;
    });
}

class PoolTest : public ::testing::Test {
  protected:
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
};

TEST_F(PoolTest, TwoRequestsInOneFrameGetTwoCopiesAtTheTemplatesPlace) {
    Pool<SceneObject> pool(CoinTemplate(), true, 1.5f);
    SceneObject* a = pool.GetAvailableObject();
    SceneObject* b = pool.GetAvailableObject();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->Position(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(PoolTest, ComponentPoolsHandOutTheComponentOfTheCopy) {
    Pool<Coin> pool(CoinTemplate(), true, 1.5f);
    Coin* coin = pool.GetAvailableObject();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Owner().Name(), "Coin");
}

TEST_F(PoolTest, ACopyWithoutTheComponentIsNoObjectAndIsNotLeftBehind) {
    Pool<Flyer> pool(CoinTemplate(), true, 1.5f);
    EXPECT_EQ(pool.GetAvailableObject(), nullptr);
    EXPECT_EQ(pool.Count(), 0);
    // Destroyed objects are looked for only after a frame has run, here and in the tests below.
    engine.HeadlessFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().FindObject("Coin"), nullptr);
}

// Handed out at 10 s; the busy time is 1.5 s and the age must be strictly greater.
TEST(PoolTiming, AnObjectIsReusedOnlyOnceItsAgeExceedsTheBusyTime) {
    struct Case {
        int framesAfter;  // at 30 frames a second
        bool reused;
    };
    // At 30 frames a second the busy time of 1.5 s is 45 frames. At frame 45 the age equals it and
    // the object is still busy; at 46 it is free.
    const Case cases[] = {{30, false}, {44, false}, {45, false}, {46, true}, {48, true}};
    for (const Case& c : cases) {
        // A new engine for each case starts the clock at zero, so 300 frames always lead to 10 s.
        Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
        Pool<SceneObject> pool(CoinTemplate(), true, 1.5f);
        engine.RunFrames(300);
        ASSERT_NEAR(Time::GameClock(), 10.0, 1e-9);
        SceneObject* first = pool.GetAvailableObject();
        engine.RunFrames(c.framesAfter);
        SceneObject* second = pool.GetAvailableObject();
        EXPECT_EQ(second == first, c.reused) << "at 10 s + " << c.framesAfter << " frames";
        EXPECT_EQ(pool.Count(), c.reused ? 1 : 2);
    }
}

TEST_F(PoolTest, NothingBecomesFreeWhileTheGameIsPaused) {
    Pool<SceneObject> pool(CoinTemplate(), true, 1.5f);
    engine.RunFrames(300);
    SceneObject* first = pool.GetAvailableObject();
    Time::SetTimeScaleAndFixedStep(0.0f);
    // Ninety frames are 3 s of real time, twice the busy time, but the game clock stands still and
    // a second copy has to be made.
    engine.RunFrames(90);
    SceneObject* duringPause = pool.GetAvailableObject();
    EXPECT_NE(duringPause, first);

    Time::SetTimeScaleAndFixedStep(1.0f);
    // Both copies have now aged 46 frames of game time, and the first one wins because it comes
    // earlier in the list.
    engine.RunFrames(46);
    EXPECT_EQ(pool.GetAvailableObject(), first);
}

TEST_F(PoolTest, WithoutTimeAnObjectStaysBusyUntilGivenBack) {
    Pool<SceneObject> pool(CoinTemplate(), false, 1.5f);
    SceneObject* a = pool.GetAvailableObject();
    SceneObject* b = pool.GetAvailableObject();
    // Ten seconds pass, far beyond the 1.5 s given to the pool, which must be ignored when reuse
    // by time is off.
    engine.RunFrames(300);
    SceneObject* c = pool.GetAvailableObject();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);

    // They are given back in reverse, so the next two requests show that list order decides and
    // not the order of return.
    pool.SetObjectAvailable(b);
    pool.SetObjectAvailable(a);
    EXPECT_EQ(pool.GetAvailableObject(), a) << "the first free entry in creation order";
    EXPECT_EQ(pool.GetAvailableObject(), b);
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(PoolTest, GivingBackAnObjectThePoolDoesNotHoldChangesNothing) {
    Pool<SceneObject> pool(CoinTemplate(), false, 0.0f);
    SceneObject* held = pool.GetAvailableObject();
    SceneObject* stranger = SceneObject::Create("Stranger");
    pool.SetObjectAvailable(stranger);
    pool.SetObjectAvailable(nullptr);
    EXPECT_EQ(pool.Count(), 1);
    // The held object is still busy, so both requests make copies; the stranger must not have
    // entered the list either.
    EXPECT_NE(pool.GetAvailableObject(), held);
    EXPECT_NE(pool.GetAvailableObject(), stranger);
}

TEST_F(PoolTest, WithoutATemplateAFullPoolReturnsNullAndAddsNothing) {
    Pool<SceneObject> empty;
    EXPECT_EQ(empty.GetAvailableObject(), nullptr);
    EXPECT_EQ(empty.Count(), 0);

    Pool<SceneObject> pool(CoinTemplate(), false, 0.0f);
    SceneObject* held = pool.GetAvailableObject();
    // An empty template stops new copies, but entries already in the list keep working.
    pool.SetTemplate(Template());
    EXPECT_EQ(pool.GetAvailableObject(), nullptr);
    EXPECT_EQ(pool.Count(), 1);
    pool.SetObjectAvailable(held);
    EXPECT_EQ(pool.GetAvailableObject(), held) << "a free entry needs no template";
}

TEST_F(PoolTest, DisposeDestroysExactlyTheBusyObjectsAndEmptiesTheList) {
    Pool<SceneObject> pool(CoinTemplate(), false, 0.0f);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<SceneObject> a = pool.GetAvailableObject();
    Ref<SceneObject> b = pool.GetAvailableObject();
    Ref<SceneObject> c = pool.GetAvailableObject();
    pool.SetObjectAvailable(a);
    pool.SetObjectAvailable(c);

    pool.Dispose();
    EXPECT_EQ(pool.Count(), 0);
    engine.HeadlessFrame();
    // Free objects survive Dispose, yet the pool forgets them: the next request makes a new copy
    // and returns neither of them.
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
    SceneObject* next = pool.GetAvailableObject();
    EXPECT_NE(next, a.Get());
    EXPECT_NE(next, c.Get());
}

TEST_F(PoolTest, DisposingAComponentPoolDestroysTheWholeObjectOfABusyEntry) {
    Pool<Coin> pool(CoinTemplate(), false, 0.0f);
    // The Ref watches the object that carries the component, because destroying just the component
    // would leave an empty coin in the scene.
    Ref<SceneObject> busy(&pool.GetAvailableObject()->Owner());
    pool.Dispose();
    engine.HeadlessFrame();
    EXPECT_FALSE(busy) << "no coin object may stay behind without its component";
    EXPECT_EQ(FindObjectOfType<Coin>(), nullptr);
}

TEST_F(PoolTest, ADiscardedPoolDisposesItself) {
    Ref<SceneObject> busy;
    Ref<SceneObject> free;
    {
        Pool<SceneObject> pool(CoinTemplate(), false, 0.0f);
        busy = pool.GetAvailableObject();
        free = pool.GetAvailableObject();
        pool.SetObjectAvailable(free);
    }
    engine.HeadlessFrame();
    EXPECT_FALSE(busy);
    EXPECT_TRUE(free);
}

TEST_F(PoolTest, AMovedPoolKeepsItsObjects) {
    Pool<SceneObject> pool;
    Ref<SceneObject> busy;
    {
        Pool<SceneObject> first(CoinTemplate(), false, 0.0f);
        busy = first.GetAvailableObject();
        // The move hands over the entries, so the end of the inner scope must not destroy the busy
        // object.
        pool = std::move(first);
    }
    engine.HeadlessFrame();
    EXPECT_TRUE(busy) << "the moved-from pool had nothing left to dispose";
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(PoolTest, DestroyedObjectsDropOutOfTheList) {
    Pool<SceneObject> pool(CoinTemplate(), false, 0.0f);
    SceneObject* a = pool.GetAvailableObject();
    Ref<SceneObject> b = pool.GetAvailableObject();
    pool.SetObjectAvailable(a);
    // This entry was free and first in the list, so without dropping destroyed objects the next
    // request would return it.
    Destroy(a);
    engine.HeadlessFrame();
    pool.SetObjectAvailable(b);
    EXPECT_EQ(pool.GetAvailableObject(), b.Get());
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(PoolTest, AfterASceneChangeThePoolCopiesAfresh) {
    engine.RegisterScene(1, "Next", [](Scene&) {});
    Pool<SceneObject> pool(CoinTemplate(), false, 0.0f);
    Ref<SceneObject> old = pool.GetAvailableObject();
    pool.SetObjectAvailable(old);
    // Loading the scene destroys the free copy. Its entry is dropped, so the count is 1 after the
    // new copy and not 2.
    engine.LoadSceneNow(1);
    EXPECT_FALSE(old);
    SceneObject* fresh = pool.GetAvailableObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetScene(), &SceneManager::GetActiveScene());
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(PoolTest, FilledCopiesWaitInactiveUnderTheirParentAndAreHandedOutWithoutNewOnes) {
    SceneObject* layer = SceneObject::Create("Layer");
    Pool<Coin> pool(CoinTemplate(), true, 1.5f);
    pool.Fill(2, layer);
    ASSERT_EQ(pool.Count(), 2);
    ASSERT_EQ(layer->ChildCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(layer->GetChild(i)->ActiveSelf());

    Coin* a = pool.GetAvailableObject();
    Coin* b = pool.GetAvailableObject();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(&a->Owner(), layer->GetChild(0));
    EXPECT_EQ(&b->Owner(), layer->GetChild(1));
    EXPECT_EQ(pool.Count(), 2);

    // Fill tops the pool up to a total and counts busy entries too: two exist already, so nothing
    // is added.
    pool.Fill(2, layer);
    EXPECT_EQ(pool.Count(), 2);
}

TEST_F(PoolTest, PooledObjectsAreAskedInListOrderBeforeEverySearch) {
    // The list and the counter are declared before the pool, because its template and its objects
    // refer to them.
    std::vector<std::string> calls;
    int made = 0;
    Pool<Flyer> pool(Template([&](SceneObject* parent) {
                         SceneObject* o =
                             SceneObject::Create("Flyer" + std::to_string(++made), parent);
                         o->AddComponent<Flyer>()->calls = &calls;
                         return o;
                     }),
                     false, 0.0f);
    Flyer* first = pool.GetAvailableObject();
    Flyer* second = pool.GetAvailableObject();
    // The first request found an empty list and asked nobody. The second asked Flyer1, which was
    // still flying, and then made Flyer2, which was not asked in that same request.
    EXPECT_EQ(calls, (std::vector<std::string>{"Flyer1"}));

    calls.clear();
    second->landed = true;
    EXPECT_EQ(pool.GetAvailableObject(), second);
    // Both were asked although only the second had landed, so the whole list is asked before the
    // search for a free entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"Flyer1", "Flyer2"}));

    first->landed = true;
    // The second flyer still reports itself landed and is free again too, but the first comes
    // earlier in the list.
    EXPECT_EQ(pool.GetAvailableObject(), first);
}

}  // namespace
