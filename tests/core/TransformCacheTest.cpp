// The world transform an object keeps between reads: always what working it out from the
// parents gives, bit for bit, whatever moved since.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/Core.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

// The world transform worked out from the parents on every read.
struct Worked {
    Matrix4 matrix;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Climbs to the root and composes downwards on the way back, reading only local values and
// parents, so it neither uses nor refreshes what the objects keep. The grouping of the operations
// matters: float products rounded in another order could differ in the last bits, and the
// comparison allows no difference.
Worked WorkOut(const SceneObject& o) {
    if (!o.Parent()) return {o.LocalMatrix(), o.LocalPosition(), o.LocalRotation(), o.LocalScale()};
    const Worked parent = WorkOut(*o.Parent());
    // The w of 1 makes the parent's translation apply to the position. Scales multiply axis by
    // axis, whatever the rotations between them.
    return {parent.matrix * o.LocalMatrix(),
            Vector3(parent.matrix * Vector4(o.LocalPosition(), 1.0f)),
            glm::normalize(parent.rotation * o.LocalRotation()), parent.scale * o.LocalScale()};
}

// Stricter than ==, as it also tells 0 from -0. It suits types made up of floats alone, since
// padding bytes would be compared too.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void ExpectWorkedOut(const SceneObject& o) {
    const Worked w = WorkOut(o);
    EXPECT_TRUE(Same(o.LocalToWorldMatrix(), w.matrix)) << o.Name();
    EXPECT_TRUE(Same(o.Position(), w.position)) << o.Name();
    EXPECT_TRUE(Same(o.Rotation(), w.rotation)) << o.Name();
    EXPECT_TRUE(Same(o.LossyScale(), w.scale)) << o.Name();
}

class TransformCacheTest : public ::testing::Test {
  protected:
    Engine engine{EngineOptions{.seed = 1, .echoLog = false}};
};

// Every way of moving, turning, scaling or reparenting, at every depth of a chain, each read
// after it; the objects below are read before the move too, so that a stale world would show.
TEST_F(TransformCacheTest, EveryReadMatchesTheWorldWorkedOutFromTheParents) {
    // Five objects, each the child of the one before. Uneven scales and angles keep the products
    // from coming out right by accident.
    std::vector<SceneObject*> chain{SceneObject::Create("0")};
    for (int i = 1; i < 5; ++i) {
        chain.push_back(SceneObject::Create(std::to_string(i), chain.back()));
        chain.back()->SetLocalPosition({0.3f * i, -0.7f, 1.1f});
        chain.back()->SetLocalEulerAngles({11.0f * i, 23.0f, -7.0f * i});
        chain.back()->SetLocalScale({1.0f + 0.1f * i, 0.9f, 1.3f});
    }
    SceneObject* other = SceneObject::Create("Other");
    other->SetLocalPosition({4.0f, 1.0f, -2.0f});
    other->SetLocalEulerAngles({0.0f, 37.0f, 0.0f});

    // Local and world setters are both listed, since a world setter has to work back through the
    // parent's current transform. Without captures the lambdas convert to plain function pointers.
    const std::vector<void (*)(SceneObject&)> moves{
        [](SceneObject& o) { o.SetLocalPosition(o.LocalPosition() + Vector3(0.5f, 0.0f, -0.25f)); },
        [](SceneObject& o) {
            o.SetPosition({1.5f, 2.5f, -3.5f});
        },
        [](SceneObject& o) { o.SetLocalRotation(glm::angleAxis(0.4f, Vector3(0, 1, 0))); },
        [](SceneObject& o) {
            o.SetRotation(glm::angleAxis(-1.1f, glm::normalize(Vector3(1, 2, 3))));
        },
        [](SceneObject& o) {
            o.SetLocalEulerAngles({5.0f, -80.0f, 12.0f});
        },
        [](SceneObject& o) {
            o.SetEulerAngles({30.0f, 10.0f, 0.0f});
        },
        [](SceneObject& o) {
            o.SetLocalScale({0.5f, 2.0f, 1.5f});
        },
        [](SceneObject& o) {
            o.LookAt({3.0f, -1.0f, 9.0f});
        },
        [](SceneObject& o) {
            o.Translate({0.0f, 0.75f, 0.0f});
        },
    };
    for (std::size_t depth = 0; depth < chain.size(); ++depth) {
        for (auto move : moves) {
            // Fills every object's kept transform first. An object with nothing kept would be
            // worked out afresh, and a move that failed to mark it stale would go unnoticed.
            for (SceneObject* o : chain)
                o->Position();
            move(*chain[depth]);
            // The whole chain is read, so objects above the moved one are checked as well as those
            // below. Moves pile up, and each starts from the pose the last one left.
            for (SceneObject* o : chain)
                ExpectWorkedOut(*o);
        }
    }
    // This keeps the world pose and rewrites the local one. chain[4] comes along below chain[3],
    // so it is checked too.
    chain[3]->SetParent(other);
    for (SceneObject* o : {chain[3], chain[4], other})
        ExpectWorkedOut(*o);
    // With false the local values stay and the world pose jumps, which everything below has to
    // follow.
    chain[3]->SetParent(chain[1], false);
    for (SceneObject* o : chain)
        ExpectWorkedOut(*o);
    SceneObject* born = SceneObject::Create("Born", chain[4]);
    born->SetLocalPosition({1.0f, 1.0f, 1.0f});
    ExpectWorkedOut(*born);
}

TEST_F(TransformCacheTest, TheVersionGrowsWhenTheObjectOrAnAncestorMovesAndOnlyThen) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root);
    SceneObject* sibling = SceneObject::Create("Sibling");
    // Both are read first, so the versions noted next belong to transforms that are up to date.
    child->Position();
    sibling->Position();
    const uint32_t childBefore = child->TransformVersion();
    const uint32_t siblingBefore = sibling->TransformVersion();
    child->Position();
    // Neither the name nor the layer enters the transform, so the version must stand still.
    child->SetName("Renamed");
    child->SetLayer(5);
    EXPECT_EQ(child->TransformVersion(), childBefore);

    root->SetLocalPosition({1.0f, 0.0f, 0.0f});
    // The child itself was not touched or read since; the move of its parent alone has to show.
    EXPECT_NE(child->TransformVersion(), childBefore);
    EXPECT_EQ(sibling->TransformVersion(), siblingBefore);

    // Moved twice between two reads, or moved to where it was, it still reads as changed.
    child->Position();
    const uint32_t read = child->TransformVersion();
    root->SetLocalPosition({2.0f, 0.0f, 0.0f});
    // The root ends where it was at the last read, so comparing positions would miss the moves
    // while the version does not.
    root->SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_NE(child->TransformVersion(), read);

    child->Position();
    const uint32_t beforeReparent = child->TransformVersion();
    // The world pose is kept here, yet the parent it is worked out from is another, and that
    // counts as a change.
    child->SetParent(sibling);
    EXPECT_NE(child->TransformVersion(), beforeReparent);
}

}  // namespace
