/*
 * Checks which lighting a frame uses when scenes and components supply their own. Loading a
 * registered scene runs its builder, and the tests then compare the module's current environment
 * and the built frame with the expected values. The render module's own environment is the
 * fallback when no Lighting component is active.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/render/Lighting.h"
#include "platform/render/RenderModule.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

// Two scenes: a dusk one carrying its own lighting, and a plain one without.
class LightingTest : public ::testing::Test {
  protected:
    // The constructor body runs after the members below are initialised, so the engine is ready to
    // register scenes.
    LightingTest() {
        // Dusk is static, so this builder can call it without capturing the fixture.
        engine.RegisterScene(1, "Dusk", [](Scene&) {
            SceneObject::Create("Lighting")->AddComponent<Lighting>()->environment = Dusk();
        });
        engine.RegisterScene(2, "Plain", [](Scene&) { SceneObject::Create("Nothing"); });
    }
    static Environment Dusk() {
        Environment dusk;
        dusk.light.color = {1.0f, 0.6f, 0.4f, 1.0f};
        dusk.ambientLight = {0.5f, 0.3f, 0.3f, 1.0f};
        dusk.backgroundColor = {0.9f, 0.5f, 0.4f, 1.0f};
        dusk.fogDensity = 0.03f;
        return dusk;
    }
    const RenderFrame& Frame() { return render.BuildFrame(); }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    RenderModule& render = RenderModule::Get();
};

TEST_F(LightingTest, AScenesLightingIsSeenWhileItIsThereAndGoesWithItsScene) {
    engine.LoadSceneNow(1);
    engine.HeadlessFrame();
    EXPECT_EQ(render.CurrentEnvironment(), Dusk());
    EXPECT_EQ(Frame().light.color, Dusk().light.color);
    EXPECT_EQ(Frame().ambient, Dusk().ambientLight);
    EXPECT_EQ(Frame().clearColor, Dusk().backgroundColor);
    EXPECT_FLOAT_EQ(Frame().fogDensity, 0.03f);

    engine.LoadSceneNow(2);
    engine.HeadlessFrame();
    // The dusk component left with its scene, so the module's own environment counts again.
    EXPECT_EQ(render.CurrentEnvironment(), render.environment);
    EXPECT_EQ(Frame().clearColor, render.environment.backgroundColor);
}

TEST_F(LightingTest, TheLightingEnabledLastWinsAndADisabledOneIsNotSeen) {
    engine.LoadSceneNow(1);
    engine.HeadlessFrame();
    auto* night = SceneObject::Create("Night")->AddComponent<Lighting>();
    night->environment.ambientLight = {0.1f, 0.1f, 0.3f, 1.0f};
    EXPECT_EQ(Frame().ambient, night->environment.ambientLight);

    night->SetEnabled(false);
    EXPECT_EQ(Frame().ambient, Dusk().ambientLight);
    // Enabling it again puts it back in front of the scene's lighting.
    night->SetEnabled(true);
    EXPECT_EQ(Frame().ambient, night->environment.ambientLight);
    // An inactive owner has the same effect as a disabled component.
    night->Owner().SetActive(false);
    EXPECT_EQ(Frame().ambient, Dusk().ambientLight);
}

}  // namespace
