/*
 * Checks how a camera converts between screen pixels, viewport fractions and world points, and
 * which camera counts as the main one. The fixture puts a tagged camera above and behind the
 * origin, and each test compares a conversion with its inverse, with plain trigonometry, with the
 * projection and view matrices, or with what a physics ray hits. The parameterised part changes
 * the screen size after the camera exists, so the conversions must follow the current size
 * together with the fit aspect.
 */
#include "physics/PhysicsFixture.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

// The tolerance holds for each component on its own, so for a screen point the same number bounds
// pixels in x and y and world units of depth in z.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A main camera at (0, 10, -10) looking down at the origin, on a 1080 × 1920 screen.
class CameraTest : public PhysicsTest {
  protected:
    // The position is set before LookAt, because the turn towards the origin depends on where the
    // object stands. The view then runs along (0, -1, 1) / √2, on which the expected signs and
    // distances below rest.
    void SetUp() override {
        engine.Module<InputModule>().SetScreenSize(1080, 1920);
        auto* object = SceneObject::Create("Camera");
        object->SetTag("MainCamera");
        object->SetPosition(Vector3(0.0f, 10.0f, -10.0f));
        object->LookAt(Vector3(0.0f));
        camera = object->AddComponent<Camera>();
    }

    // Belongs to its scene object. The main camera test destroys that object and leaves this
    // pointer alone once the next frame has run.
    Camera* camera = nullptr;
};

// Goes both ways, from pixels to the world and back and from the world to pixels and back, so an
// error in one conversion can't hide unless the other undoes it exactly.
TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    const Vector3 pixels[] = {{540, 960, 10}, {0, 0, 1}, {1080, 1920, 50}, {100, 1700, 0.5f}};
    for (const Vector3& pixel : pixels) {
        SCOPED_TRACE(testing::Message() << pixel.x << ", " << pixel.y << ", " << pixel.z);
        const Vector3 world = camera->ScreenToWorldPoint(pixel);
        ExpectNear(camera->WorldToScreenPoint(world), pixel, 1e-2f);
        // Depth is measured along the forward axis, not as the distance from the eye: the corner
        // pixel (0, 0) at depth 1 gives a point more than 1 away whose projection on the axis is
        // still 1.
        const Vector3 fromCamera = world - camera->Owner().Position();
        EXPECT_NEAR(glm::dot(fromCamera, camera->Owner().Forward()), pixel.z, 1e-3f);
    }
    // All three lie in front of the camera, at depths of about 14.1, 17.7 and 24.7. A point at
    // depth 0 would have no screen position to come back from, as projecting divides by the depth.
    const Vector3 worlds[] = {{0, 0, 0}, {3, -1, 4}, {-2, 5, 20}};
    for (const Vector3& world : worlds) {
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, 1e-3f);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f);
    }
}

TEST_F(CameraTest, PixelsStartAtTheBottomLeftAndDepthRunsAlongTheView) {
    // The screen centre at depth d lies d along the camera's forward axis.
    const float d = std::sqrt(200.0f);
    // The eye is √(10² + 10²) = √200, about 14.14, from the origin and looks straight at it, so
    // the centre pixel at that depth must give the origin.
    ExpectNear(camera->ScreenToWorldPoint(Vector3(540, 960, d)), Vector3(0.0f), 1e-3f);
    // Right on screen is +x, up on screen is up and away.
    const Vector3 right = camera->ScreenToWorldPoint(Vector3(1080, 960, d));
    const Vector3 top = camera->ScreenToWorldPoint(Vector3(540, 1920, d));
    EXPECT_GT(right.x, 0.0f);
    EXPECT_GT(top.y, 0.0f);
    // The camera is pitched down by 45 degrees, so its own up axis is (0, 1, 1) / √2 and going up
    // the screen raises y and z alike.
    EXPECT_GT(top.z, 0.0f);
    // The top edge is half the vertical field of view above the axis.
    const float halfHeight = d * std::tan(glm::radians(camera->FieldOfView() * 0.5f));
    EXPECT_NEAR(glm::distance(top, Vector3(0.0f)), halfHeight, 1e-3f);
    // The same scale holds on both axes, so half the width is the half height times 1080 / 1920 =
    // 0.5625.
    EXPECT_NEAR(glm::distance(right, Vector3(0.0f)), halfHeight * 1080.0f / 1920.0f, 1e-3f);
}

TEST_F(CameraTest, TheRendererMatricesAgreeWithTheViewportConversion) {
    const Vector3 world(1.5f, 0.5f, 2.0f);
    const Vector4 clip =
        camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    // Dividing by w gives -1 to 1 across the screen, and halving and adding 0.5 turns that into
    // the viewport's 0 to 1.
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    // With a perspective projection w carries the depth along the view, here about 15.2, which is
    // what the viewport point keeps in z. The two checks after it place the point between the near
    // and far planes.
    EXPECT_NEAR(clip.w, viewport.z, 1e-4f);
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
}

TEST_F(CameraTest, ARayThroughThePointerHitsWhatIsDrawnThere) {
    // The two boxes mirror each other in x, so a conversion with its horizontal axis flipped would
    // hit the decoy instead of missing everything.
    Box("Target", Vector3(2.0f, 0.0f, 3.0f), Vector3(0.5f));
    Box("Decoy", Vector3(-2.0f, 0.0f, 3.0f), Vector3(0.5f));
    // The centre of the target's top face: the box is 0.5 high around y = 0, so its top is at
    // 0.25, and the camera sees it from above.
    const Vector3 pixel = camera->WorldToScreenPoint(Vector3(2.0f, 0.25f, 3.0f));
    const Ray ray = camera->ScreenPointToRay(pixel);
    // The ray starts at the near plane rather than at the eye. Off the centre of the view a point
    // on that plane is a little farther away than the plane's distance, hence the loose tolerance.
    EXPECT_NEAR(glm::distance(ray.origin, camera->Owner().Position()), camera->NearClipPlane(),
                0.1f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f));
    EXPECT_EQ(hit.object->Name(), "Target");
    ExpectNear(camera->ViewportPointToRay(camera->ScreenToViewportPoint(pixel)).direction,
               ray.direction, 1e-5f);
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), camera);
    auto* other = SceneObject::Create("Other")->AddComponent<Camera>();
    // With the tagged camera disabled, the other one is enabled but has no tag yet, so there is no
    // main camera at all.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    other->Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), other);
    // For a moment both cameras are tagged and enabled. Which one wins is not checked: the other
    // object is switched off first, leaving one candidate.
    camera->SetEnabled(true);
    other->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
    Destroy(&camera->Owner());
    engine.HeadlessFrame();
    EXPECT_EQ(Camera::Main(), nullptr);
}

// A view framed for 9:16: where the framed view's right and top edges land on other screens.
struct FitCase {
    int width;
    int height;
    bool keepsWidth;   // the framed right edge stays on the screen's edge
    bool keepsHeight;  // the framed top edge stays on the screen's edge
};

class CameraFitTest : public CameraTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CameraFitTest, ANarrowerScreenKeepsTheFramedWidthAndAWiderOneTheFramedHeight) {
    const FitCase& screen = GetParam();
    engine.Module<InputModule>().SetScreenSize(screen.width, screen.height);
    camera->SetFitAspect(9.0f / 16.0f);
    const float depth = 10.0f;
    // Uses the angle set on the camera, not ScreenFieldOfView, since the framed view must stay the
    // same while the screen changes.
    const float halfHeight = depth * std::tan(glm::radians(camera->FieldOfView() * 0.5f));
    const Vector3 eye = camera->Owner().Position();
    const Quaternion turn = camera->Owner().Rotation();
    // Each edge point is laid out in the camera's own axes, with z forward, then turned and moved
    // into the world, so the camera's pitch doesn't enter the expected values.
    const Vector3 right =
        camera->WorldToViewportPoint(eye + turn * Vector3(halfHeight * 9.0f / 16.0f, 0.0f, depth));
    const Vector3 top = camera->WorldToViewportPoint(eye + turn * Vector3(0.0f, halfHeight, depth));
    if (screen.keepsWidth) {
        EXPECT_NEAR(right.x, 1.0f, 1e-4f);
    } else {
        EXPECT_LT(right.x, 0.99f) << "a wider screen shows more on the sides";
    }
    if (screen.keepsHeight) {
        EXPECT_NEAR(top.y, 1.0f, 1e-4f);
    } else {
        EXPECT_LT(top.y, 0.99f) << "a taller screen shows more above and below";
    }
    // The renderer draws what the conversions compute.
    const Vector3 world = eye + turn * Vector3(1.0f, 2.0f, depth);
    // The point is off centre on both axes, so a matrix that ignored the fit on either one would
    // disagree with the viewport point.
    const Vector4 clip =
        camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(FitCase{1080, 1920, true, true},
                                           FitCase{1080, 2400, true, false},
                                           FitCase{540, 1260, true, false},
                                           FitCase{768, 1024, false, true},
                                           FitCase{1920, 1080, false, true}));

// The screens fall on both sides of 9:16, one narrower and one wider, so a fit applied by default
// would change the angle on at least one of them.
TEST_F(CameraTest, WithoutAFitAspectTheVerticalAngleHoldsOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{1080, 2400}, std::pair{768, 1024}}) {
        engine.Module<InputModule>().SetScreenSize(width, height);
        EXPECT_FLOAT_EQ(camera->ScreenFieldOfView(), camera->FieldOfView())
            << width << "x" << height;
    }
}

}  // namespace
