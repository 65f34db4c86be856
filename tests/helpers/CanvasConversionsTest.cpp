/*
 * Checks conversions between viewport, screen, world and canvas coordinates on a portrait screen.
 * Canvas points are measured from the canvas centre, viewport points from the bottom-left corner
 * in the range 0 to 1. The fixture creates the engine and canvas, sets the screen size and runs a
 * frame before it reads the canvas size that the expected values are built from. Tests that go
 * through a camera add one themselves, so its absence can be tested too.
 */
#include <gtest/gtest.h>

#include "helpers/VectorExtensions.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Canvas.h"

using namespace platform;
using Wexa::Helpers::VectorExtensions;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A portrait screen on an 800 × 600 reference matched by width: the canvas is 800 × 1422.2.
class CanvasConversionsTest : public ::testing::Test {
  protected:
    CanvasConversionsTest() {
        engine.Module<InputModule>().SetScreenSize(1080, 1920);
        // The size is read only after a frame has run with the new screen size; the expected
        // points depend on it.
        engine.HeadlessFrame();
        size = canvas->Size();
    }

    Camera* MakeMainCamera(Vector3 position) {
        SceneObject* object = SceneObject::Create("Main Camera");
        // The tag is what lets the conversions find this camera when the caller passes none.
        object->SetTag("MainCamera");
        object->SetPosition(position);
        Camera* camera = object->AddComponent<Camera>();
        engine.HeadlessFrame();
        return camera;
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    Canvas* canvas = Canvas::Create("Canvas");
    Vector2 size;
};

TEST_F(CanvasConversionsTest, ViewportAndCanvasPointsMapBothWays) {
    ASSERT_NEAR(size.x, 800.0f, 1e-3f);
    // The width match gives 1080 / 800 = 1.35 pixels per canvas unit, so the height is 1920 / 1.35
    // = 1422.2.
    ASSERT_NEAR(size.y, 1920.0f / 1.35f, 1e-2f);
    struct Case {
        Vector3 viewport;
        Vector3 canvasPoint;
    };
    // The rule is (viewport - 0.5) × size: viewport (0.75, 0.25) gives (0.25 × 800, -0.25 ×
    // 1422.2) = (200, -355.6).
    const Case cases[] = {
        {{0.5f, 0.5f, 0.0f}, {0, 0, 0}},
        {{1, 1, 0}, {size.x / 2, size.y / 2, 0}},
        {{0, 0, 0}, {-size.x / 2, -size.y / 2, 0}},
        {{0.75f, 0.25f, 0}, {size.x / 4, -size.y / 4, 0}},
    };
    for (const Case& c : cases) {
        // A depth of 9 goes in and 0 must come out, so z plays no part in either direction.
        ExpectNear(VectorExtensions::ViewPortToCanvasPoint(c.viewport + Vector3(0, 0, 9), *canvas),
                   c.canvasPoint);
        ExpectNear(VectorExtensions::CanvasToViewPort(c.canvasPoint + Vector3(0, 0, 9), *canvas),
                   c.viewport);
    }
}

TEST_F(CanvasConversionsTest, WorldPointsGoThroughTheMainCameraOrTheGivenOne) {
    Camera* main = MakeMainCamera({0, 0, -10});
    // The viewport point (1, 0.75) lies half a canvas right of the centre and a quarter above it.
    const Vector3 rightQuarter = main->ViewportToWorldPoint({1.0f, 0.75f, 10.0f});
    ExpectNear(VectorExtensions::WorldToCanvasPoint({0, 0, 5}, *canvas), {0, 0, 0});
    ExpectNear(VectorExtensions::WorldToCanvasPoint(rightQuarter, *canvas),
               {size.x / 2, size.y / 4, 0});

    SceneObject* other = SceneObject::Create("Other");
    other->SetPosition({3, 0, -10});
    Camera* side = other->AddComponent<Camera>();
    // The side camera looks straight at x = 3, so the point is central for it; the main camera at
    // x = 0 would put it off centre.
    ExpectNear(VectorExtensions::WorldToCanvasPoint({3, 0, 0}, *canvas, side), {0, 0, 0});
}

TEST_F(CanvasConversionsTest, ScreenPointsUseThePixelsOfTheScreen) {
    MakeMainCamera({0, 0, -10});
    ExpectNear(VectorExtensions::ScreenToCanvasPoint({540, 960, 0}, *canvas), {0, 0, 0});
    ExpectNear(VectorExtensions::ScreenToCanvasPoint({1080, 1920, 0}, *canvas),
               {size.x / 2, size.y / 2, 0});
}

TEST_F(CanvasConversionsTest, WithoutAnyCameraTheCanvasCentreComesBack) {
    ExpectNear(VectorExtensions::WorldToCanvasPoint({4, 5, 6}, *canvas), {0, 0, 0});
    ExpectNear(VectorExtensions::ScreenToCanvasPoint({4, 5, 6}, *canvas), {0, 0, 0});
}

TEST_F(CanvasConversionsTest, ACanvasPointGoesOutAlongTheCameraRayByTheDepthDistance) {
    Camera* camera = MakeMainCamera({0, 1, -10});
    const Vector3 canvasPoint{size.x / 4, -size.y / 4, 0};
    const Vector3 world = VectorExtensions::CanvasToWorldPoint(canvasPoint, 2.0f, *canvas, *camera);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    EXPECT_NEAR(viewport.x, 0.75f, 1e-4f);
    EXPECT_NEAR(viewport.y, 0.25f, 1e-4f);
    const Ray ray = camera->ViewportPointToRay({0.75f, 0.25f, 0});
    // The camera stands at z = -10 and the depth is 2, so the point lies 2 + 10 = 12 from the
    // ray's origin, measured along the slanted ray and not along z.
    EXPECT_NEAR(glm::distance(ray.origin, world), 12.0f, 1e-4f);
}

}  // namespace
