/*
 * Checks how scene objects compose their transforms, nest, switch on and off and find one another,
 * by calling them directly without running a frame. The fixture gives each test a fresh engine,
 * and objects made with SceneObject::Create land in that engine's active scene without being
 * handed it. Probes get a pointer to the fixture's journal. Expected poses are small numbers
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Probe.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

// No object here carries this type, which makes it a cast target that has to fail.
class SceneLoadDummy : public Component {};

class ObjectModelTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order of declaration, so this has to stay above the engine:
    // the probes hold its address.
    std::vector<std::string> journal;  // outlives the engine
    Engine engine{EngineOptions{.seed = 1, .echoLog = false}};
};

// Compares within 1e-4 on each axis, since rotations by sines and cosines leave small float
// errors. EXPECT_ rather than ASSERT_ lets one call report all three axes.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ObjectModelTest, WorldTransformComposesParentPositionRotationAndScale) {
    auto* parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    auto* child = SceneObject::Create("Child", parent);
    child->SetLocalPosition({0, 0, 1});
    // +90 about y turns +z towards +x; the parent's scale doubles the offset.
    ExpectNear(child->Position(), {12, 0, 0});
    // Still of length 1: the parent's scale stretches offsets but not directions.
    ExpectNear(child->Forward(), {1, 0, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});
    // The world offset from the parent is (0, 4, 0). Turning back about y leaves it alone and
    // dividing by the scale of 2 gives the local (0, 2, 0).
    child->SetPosition({10, 4, 0});
    ExpectNear(child->LocalPosition(), {0, 2, 0});
    ExpectNear(parent->InverseTransformPoint(child->Position()), child->LocalPosition());
}

TEST_F(ObjectModelTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    auto* a = SceneObject::Create("A");
    a->SetPosition({5, 0, 0});
    auto* b = SceneObject::Create("B");
    b->SetPosition({1, 1, 1});
    // By default the world pose is kept, so the local position is rewritten: 1 - 5 = -4 on x.
    b->SetParent(a);
    ExpectNear(b->Position(), {1, 1, 1});
    ExpectNear(b->LocalPosition(), {-4, 1, 1});
    auto* c = SceneObject::Create("C");
    c->SetLocalPosition({1, 0, 0});
    // With false the local position is kept instead and the world one moves: 5 + 1 = 6 on x.
    c->SetParent(a, false);
    ExpectNear(c->Position(), {6, 0, 0});
    EXPECT_EQ(a->ChildCount(), 2);
    // New children join at the end, so c comes after b until it is moved to the front.
    EXPECT_EQ(c->GetSiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    // A parent cannot become a child of its own descendant.
    Log::SetEcho(false);
    a->SetParent(c);
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST_F(ObjectModelTest, EulerAnglesRoundTripInDegrees) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {0, 270, 0}, {350, 10, 180}, {90, 0, 0}};
    auto* o = SceneObject::Create("O");
    for (const Vector3& e : cases) {
        o->SetEulerAngles(e);
        const Quaternion back = EulerToQuaternion(o->EulerAngles());
        // Different angle triples can describe one rotation, so the rotations are compared, not
        // the angles. A quaternion and its negative turn alike, hence the absolute value: a dot
        // product of 1 or -1 between unit quaternions means the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(back, o->Rotation())), 1.0f, 1e-4f) << e.x << "," << e.y;
    }
    o->SetEulerAngles({30, 45, 60});
    ExpectNear(o->EulerAngles(), {30, 45, 60});
}

TEST_F(ObjectModelTest, LookAtPointsForwardAtTheTarget) {
    auto* o = SceneObject::Create("O");
    o->SetPosition({1, 2, 3});
    o->LookAt({1, 2, 13});
    ExpectNear(o->Forward(), {0, 0, 1});
    // The offset to the target is (3, 4, 0) with length 5, which gives (0.6, 0.8, 0).
    o->LookAt({4, 6, 3});
    ExpectNear(o->Forward(), {0.6f, 0.8f, 0});
}

TEST_F(ObjectModelTest, FindByNameOrPathAndComponentLookups) {
    auto* board = SceneObject::Create("Board");
    auto* spawn = SceneObject::Create("Spawn4", board);
    auto* hand = SceneObject::Create("Hand", spawn);
    hand->AddComponent<Probe>(&journal, "hand");
    EXPECT_EQ(board->Find("Spawn4"), spawn);
    // Paths given to Find start below the object it is called on, while Path and the scene's
    // FindObject include the root's name.
    EXPECT_EQ(board->Find("Spawn4/Hand"), hand);
    EXPECT_EQ(board->Find("Spawn4/Nope"), nullptr);
    EXPECT_EQ(hand->Path(), "Board/Spawn4/Hand");
    EXPECT_EQ(engine.ActiveScene().FindObject("Board/Spawn4"), spawn);

    EXPECT_EQ(board->GetComponentInChildren<Probe>(), hand->GetComponent<Probe>());
    // Hand's own flag stays on; it drops out of the searches because an ancestor is off.
    spawn->SetActive(false);
    EXPECT_EQ(board->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(board->GetComponentsInChildren<Probe>(true).size(), 1u);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
    // The upward search starts with the object itself, and finds the probe although Spawn4 is
    // still inactive.
    EXPECT_EQ(hand->GetComponentInParent<Probe>(), hand->GetComponent<Probe>());
}

// The first one found is the first of the list, depth first: an object's own before its
// children's, a child's subtree before its next sibling; destroyed ones and (unless asked)
// inactive subtrees are passed over.
TEST_F(ObjectModelTest, TheFirstComponentInChildrenIsTheFirstOfTheirList) {
    auto* root = SceneObject::Create("Root");
    auto* left = SceneObject::Create("Left", root);
    auto* deep = SceneObject::Create("Deep", SceneObject::Create("Middle", left));
    auto* right = SceneObject::Create("Right", root);
    Probe* deepProbe = deep->AddComponent<Probe>(&journal, "deep");
    Probe* rightProbe = right->AddComponent<Probe>(&journal, "right");
    Probe* ownProbe = root->AddComponent<Probe>(&journal, "own");

    struct Case {
        const char* what;
        std::function<void()> change;
        bool includeInactive;
        Probe* expected;
    };
    // The changes add up on one tree, so the order of the cases matters. For example, the fourth
    // finds the deep probe only because the third switched Left off without destroying anything,
    // and the last finds nothing because Left is still off when the right probe goes.
    const std::vector<Case> cases = {
        {"its own first", [] {}, false, ownProbe},
        {"then the first child's subtree, however deep", [&] { DestroyImmediate(ownProbe); }, false,
         deepProbe},
        {"an inactive subtree passed over", [&] { left->SetActive(false); }, false, rightProbe},
        {"unless inactive ones are asked for", [] {}, true, deepProbe},
        {"none left", [&] { DestroyImmediate(rightProbe); }, false, nullptr},
    };
    for (const Case& c : cases) {
        c.change();
        const std::vector<Probe*> all = root->GetComponentsInChildren<Probe>(c.includeInactive);
        EXPECT_EQ(root->GetComponentInChildren<Probe>(c.includeInactive), c.expected) << c.what;
        // Ties the single lookup to the list lookup, so the two cannot drift apart in order or in
        // what they skip.
        EXPECT_EQ(all.empty() ? nullptr : all.front(), c.expected) << c.what;
    }
}

TEST_F(ObjectModelTest, ActiveInHierarchyFollowsEveryAncestor) {
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B", a);
    auto* c = SceneObject::Create("C", b);
    b->SetActive(false);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());
    // Switching B back on is not enough while A is off, since a single inactive ancestor hides the
    // whole subtree.
    a->SetActive(false);
    b->SetActive(true);
    EXPECT_FALSE(c->ActiveInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(c->ActiveInHierarchy());
    // Once detached, C no longer depends on B, so switching B off leaves it active.
    c->SetParent(nullptr);
    b->SetActive(false);
    EXPECT_TRUE(c->ActiveInHierarchy());
}

TEST_F(ObjectModelTest, WeakReferencesCompareAndCrossCast) {
    auto* o = SceneObject::Create("O");
    Probe* probe = o->AddComponent<Probe>(&journal, "p");
    Ref<Component> asComponent(probe);
    Ref<Probe> back = asComponent.As<Probe>();
    EXPECT_EQ(back, probe);
    // A cast to a type the component does not have gives an empty reference rather than a wrong
    // one.
    EXPECT_FALSE(asComponent.As<SceneLoadDummy>());
    DestroyImmediate(o);
    // Nobody reset this reference: destroying the object took its component along, and that
    // emptied it.
    EXPECT_EQ(back, nullptr);
}

}  // namespace
