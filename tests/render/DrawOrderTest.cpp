// The meshes a frame draws come in the order their renderers were switched on, however many are
// switched on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

class DrawOrderTest : public ::testing::Test {
  protected:
    MeshRenderer* Add(const std::string& name) {
        auto* renderer = SceneObject::Create(name)->AddComponent<MeshRenderer>(box);
        renderer->materials = {Material{.name = name}};
        return renderer;
    }

    // The frame's meshes by their renderers' names.
    std::string Drawn() {
        std::string names;
        for (const MeshDraw& draw : RenderModule::Get().BuildFrame().meshes)
            names += draw.material->name + " ";
        return names;
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    MeshRef box = MakeMesh(Mesh::Box(Vector3(1.0f)));
};

TEST_F(DrawOrderTest, ARendererSwitchedOnAgainIsDrawnLastAndOneSwitchedOffNotAtAll) {
    MeshRenderer* a = Add("a");
    MeshRenderer* b = Add("b");
    Add("c");
    EXPECT_EQ(Drawn(), "a b c ");
    b->SetEnabled(false);
    EXPECT_EQ(Drawn(), "a c ");
    b->SetEnabled(true);
    EXPECT_EQ(Drawn(), "a c b ");
    a->Owner().SetActive(false);
    a->Owner().SetActive(true);
    b->SetEnabled(false);
    EXPECT_EQ(Drawn(), "c a ");
    Destroy(&a->Owner());
    engine.HeadlessFrame();
    EXPECT_EQ(Drawn(), "c ");
}

// Many switched off at once and on again in another order, so that the gaps they leave close
// while the frame is being assembled and again before it is drawn.
TEST_F(DrawOrderTest, TheOrderHoldsThroughManyRenderersSwitchedOffAndOn) {
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 40; ++i)
        renderers.push_back(Add(std::to_string(i)));
    for (int i = 0; i < 40; i += 2)
        renderers[static_cast<std::size_t>(i)]->SetEnabled(false);
    for (int i = 38; i >= 0; i -= 4)
        renderers[static_cast<std::size_t>(i)]->SetEnabled(true);
    std::string expected;
    for (int i = 1; i < 40; i += 2)
        expected += std::to_string(i) + " ";
    for (int i = 38; i >= 0; i -= 4)
        expected += std::to_string(i) + " ";
    EXPECT_EQ(Drawn(), expected);
}

}  // namespace
