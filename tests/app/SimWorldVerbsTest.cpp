/*
 * Checks that SimWorldToScreen turns a world point into screen pixels through the camera tagged as
 * main, and that it refuses with a message when the point lies behind that camera or no such
 * camera exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/SimVerbs.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

// A main camera at (0, 10, -10) looking down at the origin, on a 1080 × 1920 screen.
class SimWorldVerbsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.Module<InputModule>().SetScreenSize(1080, 1920);
        auto* object = SceneObject::Create("Camera");
        object->SetTag("MainCamera");
        object->SetPosition(Vector3(0.0f, 10.0f, -10.0f));
        object->LookAt(Vector3(0.0f));
        camera = object->AddComponent<Camera>();
    }

    Engine engine{EngineSetup({.seed = 1, .echoLog = false})};
    Camera* camera = nullptr;
};

TEST_F(SimWorldVerbsTest, TheWorldVerbsProjectThroughTheMainCamera) {
    std::string error;
    const auto screen = app::SimWorldToScreen(Vector3(0.0f), error);
    ASSERT_TRUE(screen.has_value());
    // The camera looks straight at the origin, so the origin lands in the middle of the screen:
    // 1080 / 2 = 540 and 1920 / 2 = 960.
    EXPECT_NEAR(screen->x, 540.0f, 1e-2f);
    EXPECT_NEAR(screen->y, 960.0f, 1e-2f);

    // This point is on the line from the origin through the camera, as far again beyond it. Its
    // offset from the camera is (0, 10, -10) while the view runs along (0, -1, 1), so its depth is
    // negative.
    EXPECT_FALSE(app::SimWorldToScreen(Vector3(0.0f, 20.0f, -20.0f), error));
    EXPECT_NE(error.find("behind the main camera"), std::string::npos);
    EXPECT_LT(camera->WorldToScreenPoint(Vector3(0.0f, 20.0f, -20.0f)).z, 0.0f);

    camera->Owner().SetTag("Untagged");
    EXPECT_FALSE(app::SimWorldToScreen(Vector3(0.0f), error));
    EXPECT_NE(error.find("no main camera"), std::string::npos);
}

}  // namespace
