/*
 * Fixes the order in which the engine calls component hooks, from creation to destruction. Probes
 * write each hook they receive into a shared journal, and a test drives the engine frame by frame
 * and compares the journal with the exact sequence expected. Many tests clear the journal halfway,
 * so that the comparison covers just the step under test. Some hooks run inside the call that
 * causes them, others wait for the next frame, and the placing of the HeadlessFrame calls tells
 * the two apart.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Engine.h"

using namespace platform;
using Journal = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
  protected:
    Journal journal;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine{EngineOptions{.seed = 1, .echoLog = false}};
};

TEST_F(LifecycleTest, SceneStartRunsEveryAwakeBeforeAnyStartAndStartBeforeUpdate) {
    // Written after both components are added, yet expected first in the journal: while a scene is
    // being built no Awake runs.
    engine.RegisterScene(1, "Level", [this](Scene&) {
        auto* a = SceneObject::Create("A");
        a->AddComponent<Probe>(&journal, "a");
        auto* b = SceneObject::Create("B", a);
        b->AddComponent<Probe>(&journal, "b");
        journal.push_back("built");
    });
    engine.LoadSceneNow(1);
    engine.HeadlessFrame();
    // Awake and OnEnable come as a pair for each object, the parent before its child, whereas
    // Start, Update and LateUpdate each go through all objects before the next hook begins.
    const Journal expected{"built",      "a.Awake",      "a.OnEnable",  "b.Awake",
                           "b.OnEnable", "a.Start",      "b.Start",     "a.Update",
                           "b.Update",   "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

// Creates a probe in its first update, to see when the newcomer's hooks run.
class Spawner : public Component {
  public:
    explicit Spawner(Journal* journal) : journal_(journal) {}
    void Update() override {
        journal_->push_back("spawner.Update");
        // Spawns once; a second newcomer in the next frame would blur the expected sequence.
        if (spawned_) return;
        spawned_ = true;
        SceneObject::Create("Late")->AddComponent<Probe>(journal_, "late");
        journal_->push_back("spawned");
    }

  private:
    Journal* journal_;
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameAwakesAtOnceAndStartsNextFrame) {
    SceneObject::Create("Spawner")->AddComponent<Spawner>(&journal);
    engine.HeadlessFrame();
    engine.HeadlessFrame();
    // The first frame ends at "spawned": the newcomer is awake and enabled but gets neither Start
    // nor an update. In the second frame its Start comes before even the spawner's Update.
    const Journal expected{"spawner.Update", "late.Awake",     "late.OnEnable", "spawned",
                           "late.Start",     "spawner.Update", "late.Update",   "late.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

// Records, in its late update, how many updates ran this frame.
class Counter : public Component {
  public:
    // Both pointers are shared by all counters of the test and stay owned by it.
    explicit Counter(int* updates, std::vector<int>* seen) : updates_(updates), seen_(seen) {}
    void Update() override { ++*updates_; }
    void LateUpdate() override { seen_->push_back(*updates_); }

  private:
    int* updates_;
    std::vector<int>* seen_;
};

TEST_F(LifecycleTest, LateUpdatesRunAfterEveryUpdateOfTheFrame) {
    int updates = 0;
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i)
        SceneObject::Create("C")->AddComponent<Counter>(&updates, &seen);
    engine.HeadlessFrame();
    // If each object ran its late update straight after its own update, this would read 1, 2, 3.
    EXPECT_EQ(seen, (std::vector<int>{3, 3, 3}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
    auto* parent = SceneObject::Create("Parent");
    // The parent is switched off before the child exists, so the child is inactive from the
    // beginning though its own flag was never touched.
    parent->SetActive(false);
    auto* child = SceneObject::Create("Child", parent);
    child->AddComponent<Probe>(&journal, "child");
    engine.HeadlessFrame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    // No frame has run since the activation, so these hooks come from inside SetActive, and Start
    // is still to follow.
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"child.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
    auto* object = SceneObject::Create("O");
    auto* probe = object->AddComponent<Probe>(&journal, "p");
    probe->SetEnabled(false);
    // Drops the hooks from adding and disabling the probe.
    journal.clear();
    engine.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    probe->SetEnabled(true);
    engine.HeadlessFrame();
    // Start was not used up by the two frames spent disabled; it runs in the first frame after
    // enabling.
    EXPECT_EQ(journal, (Journal{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

// Awake and OnDestroy pair up, so a component disabled from the start still releases what its
// Awake took; every other hook waits for it to be enabled on an active object.
TEST_F(LifecycleTest, AwakeAndOnDestroyReachADisabledComponentAndNoOtherHookDoes) {
    auto* object = SceneObject::Create("O");
    // On an active object Awake would run as soon as the component is added, before it could be
    // disabled.
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>(&journal, "p");
    probe->SetEnabled(false);
    object->SetActive(true);
    engine.RunFrames(2);
    // A pause and a resume are sent as well, to show that neither reaches a disabled component.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(journal, (Journal{"p.Awake"}));

    object->SetActive(false);
    Destroy(object);
    engine.HeadlessFrame();
    // OnDisable is absent because OnEnable never ran; OnDestroy is there because Awake did.
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, AComponentThatNeverAwokeIsDestroyedWithoutAHook) {
    auto* object = SceneObject::Create("O");
    object->SetActive(false);
    object->AddComponent<Probe>(&journal, "p");
    // The object was never active, so there was no Awake and hence nothing for an OnDestroy to
    // pair with.
    Destroy(object);
    engine.HeadlessFrame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* parent = SceneObject::Create("Parent");
    parent->AddComponent<Probe>(&journal, "parent");
    auto* child = SceneObject::Create("Child", parent);
    child->AddComponent<Probe>(&journal, "child");
    // The references do not keep their targets alive; they turn empty once the target is
    // destroyed.
    Ref<SceneObject> parentRef(parent);
    Ref<SceneObject> childRef(child);
    Ref<Probe> probeRef(child->GetComponent<Probe>());
    engine.HeadlessFrame();
    journal.clear();

    // Only the parent is named, but the child and its component go with it.
    Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    engine.HeadlessFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    // The child still gets a full frame of updates after Destroy, and the teardown hooks follow
    // its LateUpdate.
    EXPECT_EQ(Only(journal, "child"),
              (Journal{"child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(engine.ActiveScene().RootObjects().size(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateEmptiesReferencesAtOnce) {
    auto* object = SceneObject::Create("O");
    Ref<Probe> probe(object->AddComponent<Probe>(&journal, "p"));
    DestroyImmediate(probe.Get());
    EXPECT_FALSE(probe);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    // OnDisable and OnDestroy have run before any frame, inside the call itself.
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
    engine.HeadlessFrame();
    EXPECT_TRUE(object->Components().empty());
}

TEST_F(LifecycleTest, InactiveObjectsGetNoUpdatesUntilReactivated) {
    auto* parent = SceneObject::Create("Parent");
    SceneObject::Create("Child", parent)->AddComponent<Probe>(&journal, "c");
    engine.HeadlessFrame();
    parent->SetActive(false);
    journal.clear();
    engine.HeadlessFrame();
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    engine.HeadlessFrame();
    // Start belongs to the first activation and is not repeated; OnEnable is.
    EXPECT_EQ(journal, (Journal{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    SceneObject::Create("O")->AddComponent<Probe>(&journal, "p");
    auto* off = SceneObject::Create("Off");
    off->AddComponent<Probe>(&journal, "off");
    off->SetActive(false);
    // Clears the hooks of both objects up to here, including those of switching the second one
    // off.
    journal.clear();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(journal, (Journal{"p.Pause", "p.Resume"}));
}

TEST_F(LifecycleTest, TemplateAwakesOnlyOnceTheWholeSubtreeIsBuilt) {
    Template shard([this](SceneObject* parent) {
        auto* root = SceneObject::Create("Shard", parent);
        root->AddComponent<Probe>(&journal, "root");
        // Marks a moment when the root has its component but the model does not exist yet; an
        // Awake before this entry would see half a subtree.
        journal.push_back("root added");
        SceneObject::Create("Model", root)->AddComponent<Probe>(&journal, "model");
        return root;
    });
    SceneObject* copy = shard.Instantiate(Vector3(1, 2, 3), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(journal, (Journal{"root added", "root.Awake", "root.OnEnable", "model.Awake",
                                "model.OnEnable"}));
    EXPECT_EQ(copy->Position(), Vector3(1, 2, 3));
    // Each call runs the builder again and gives a new object. It also writes to the journal, so
    // it has to come after the comparison above.
    EXPECT_NE(shard.Instantiate(), copy);
}

}  // namespace
