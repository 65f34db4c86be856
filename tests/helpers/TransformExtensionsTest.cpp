/*
 * Checks the helpers that set one component of a scene object's position or scale, and the one
 * that trims its children to a given count. The fixture puts an object under a parent, so world
 * and local positions can differ. Child tests compare the names still listed under the object with
 * Ref handles, which turn false once their object is destroyed; together they separate leaving the
 * list from being destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/TransformExtensions.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;
using Wexa::Helpers::TransformExtensions;

namespace {

class TransformExtensionsTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order: the engine must exist before scene objects are
    // created, and parent before the object placed under it.
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* object = SceneObject::Create("Object", parent);

    std::vector<Ref<SceneObject>> MakeChildren(int count) {
        std::vector<Ref<SceneObject>> children;
        for (int i = 0; i < count; ++i)
            children.emplace_back(SceneObject::Create("Child" + std::to_string(i), object));
        return children;
    }
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < object->ChildCount(); ++i)
            names.push_back(object->GetChild(i)->Name());
        return names;
    }
};

TEST_F(TransformExtensionsTest, OneComponentSetters) {
    parent->SetPosition({10, 0, 0});
    object->SetLocalPosition({1, 2, 3});
    // The parent sits at x 10, so the object starts at world x 11. Setting world x to 5 must leave
    // y and z at 2 and 3.
    TransformExtensions::SetPosX(*object, 5);
    EXPECT_EQ(object->Position(), Vector3(5, 2, 3));
    TransformExtensions::SetPosY(*object, 6);
    TransformExtensions::SetPosZ(*object, 7);
    EXPECT_EQ(object->Position(), Vector3(5, 6, 7));

    TransformExtensions::SetLocalPosX(*object, 1);
    TransformExtensions::SetLocalPosY(*object, 2);
    TransformExtensions::SetLocalPosZ(*object, 3);
    EXPECT_EQ(object->LocalPosition(), Vector3(1, 2, 3));
    // The local setters ignore the parent: local (1, 2, 3) plus the parent's (10, 0, 0) gives (11,
    // 2, 3).
    EXPECT_EQ(object->Position(), Vector3(11, 2, 3));

    TransformExtensions::SetScaleX(*object, 2);
    TransformExtensions::SetScaleY(*object, 3);
    TransformExtensions::SetScaleZ(*object, 4);
    EXPECT_EQ(object->LocalScale(), Vector3(2, 3, 4));
}

TEST_F(TransformExtensionsTest, ClearChildrenKeepsTheRemainingCount) {
    struct Case {
        int remaining;
        bool fromTop;
        std::vector<std::string> kept;
    };
    // Removing from the top takes the first children, so keeping 2 of 5 leaves Child3 and Child4.
    // A remaining count above the number of children, such as 9, removes nothing.
    const std::vector<Case> cases = {
        {2, true, {"Child3", "Child4"}},
        {2, false, {"Child0", "Child1"}},
        {0, true, {}},
        {5, true, {"Child0", "Child1", "Child2", "Child3", "Child4"}},
        {9, false, {"Child0", "Child1", "Child2", "Child3", "Child4"}},
    };
    for (const Case& c : cases) {
        auto children = MakeChildren(5);
        TransformExtensions::ClearChildren(*object, c.remaining, c.fromTop);
        // Checked before the frame runs: removed children leave the child list at once, although
        // their objects live on until the frame ends.
        EXPECT_EQ(ChildNames(), c.kept)
            << c.remaining << (c.fromTop ? " from top" : " from bottom");
        const int removed = 5 - static_cast<int>(c.kept.size());
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(children[i]) << "deferred: alive until the end of the frame";
        engine.HeadlessFrame();
        int alive = 0;
        for (auto& child : children)
            alive += child ? 1 : 0;
        EXPECT_EQ(alive, 5 - removed);
        // Empties the object immediately, so the next case starts from exactly five new children.
        TransformExtensions::ClearChildren(*object, 0, true, true);
    }
}

TEST_F(TransformExtensionsTest, ClearChildrenAtOnceDestroysBeforeTheFrameEnds) {
    auto children = MakeChildren(3);
    // Keeping one of three from the top destroys the first two during the call, with no frame run
    // in between.
    TransformExtensions::ClearChildren(*object, 1, true, true);
    EXPECT_FALSE(children[0]);
    EXPECT_FALSE(children[1]);
    EXPECT_TRUE(children[2]);
    EXPECT_EQ(object->ChildCount(), 1);
}

}  // namespace
