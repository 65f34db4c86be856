/*
 * Renders a small scene with OpenGL ES into a hidden window and checks the pixels read back. SetUp
 * opens the window, then makes the engine and the device, and builds a scene with a camera, a red
 * box, an image and a label. Shoot draws a frame and returns it as a decoded PNG, with Pixel and
 * ScreenOf giving the colour at a screen position and the position of a world point. Where no
 * context or shaders can be had, the tests are skipped instead of failing.
 */
#include <gtest/gtest.h>

#include "PngDecode.h"
#include "platform/backends/gles/GlesDevice.h"
#include "platform/backends/sdl/SdlText.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/Volume.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Ui.h"

using namespace platform;

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// A lit red box under a camera, a green image and a white label, drawn off screen.
class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // The window comes first because the device needs its OpenGL ES context. GTEST_SKIP
        // returns from SetUp and keeps the test body from running, so the pointers left null here
        // are never used by a test.
        window = sdl::Window::Open({"test", kWidth, kHeight, true}, error);
        if (!window) GTEST_SKIP() << "no OpenGL ES context can be created here: " << error;
        engine = std::make_unique<Engine>(platform::EngineSetup({.seed = 1, .echoLog = false}));
        auto device = gles::CreateGlesDevice();
        if (!device) GTEST_SKIP() << "the OpenGL ES context cannot build the shaders";
        engine->Module<InputModule>().SetScreenSize(kWidth, kHeight);
        render = &RenderModule::Get();
        render->SetDevice(std::move(device));
        render->SetTextRasterizer(sdl::OpenTextRasterizer());
        BuildScene();
    }

    void BuildScene() {
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        cameraObject->SetPosition({0.0f, 2.0f, -5.0f});
        cameraObject->LookAt({0.0f, 0.5f, 0.0f});
        box = SceneObject::Create("Box");
        box->SetPosition({0.0f, 0.5f, 0.0f});
        box->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box(Vector3(1.2f))),
                                        Material{"Red", {0.9f, 0.1f, 0.1f, 1.0f}});

        Canvas* canvas = Canvas::Create("Canvas");
        // The reference size equals the screen, so one canvas unit is one pixel. Positions count
        // from the centre at (135, 240): the image's middle is at x 135 - 60 = 75 and y 240 - 150
        // = 90, the point the first test samples.
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {kWidth, kHeight};
        RectTransform* imageRect = RectTransform::Create("Image", &canvas->Owner());
        imageRect->Place({-60.0f, -150.0f}, {80.0f, 60.0f});  // x 35..115, y 60..120
        imageRect->Owner().AddComponent<Image>()->color = {0.0f, 0.8f, 0.0f, 1.0f};
        RectTransform* labelRect = RectTransform::Create("Label", &canvas->Owner());
        labelRect->Place({0.0f, 180.0f}, {260.0f, 60.0f});  // y 390..450
        auto* label = labelRect->Owner().AddComponent<Text>();
        label->text = "Forge";
        label->fontSize = 40.0f;
    }

    DecodedPng Shoot() {
        engine->HeadlessFrame();
        std::vector<uint8_t> pixels;
        // EXPECT is used since ASSERT returns without a value and does not compile in a function
        // that has one to return. After a failure the picture may therefore be empty.
        EXPECT_TRUE(render->Device()->ReadPixels(kWidth, kHeight, pixels));
        DecodedPng png;
        std::string error;
        EXPECT_TRUE(DecodePng(EncodePng(kWidth, kHeight, pixels), png, error)) << error;
        return png;
    }

    // A pixel by screen coordinates (origin bottom left) as 0..255 RGB.
    static Vector3 Pixel(const DecodedPng& png, int x, int y) {
        // The picture's rows run from the top, so screen y 0 is row 479.
        const uint8_t* p = png.At(x, kHeight - 1 - y);
        return {p[0], p[1], p[2]};
    }

    // Where a world point lands on the screen in the frame just drawn.
    Vector2 ScreenOf(const Vector3& world) {
        const RenderFrame& frame = render->BuildFrame();
        // Division by w turns the clip position into -1..1 on both axes, which is then stretched
        // over the whole device. A point in the middle of the view lands on (135, 240). This fits
        // only while the game fills the device.
        const Vector4 clip = frame.projection * frame.view * Vector4(world, 1.0f);
        const Vector2 ndc = Vector2(clip) / clip.w;
        return {(ndc.x * 0.5f + 0.5f) * kWidth, (ndc.y * 0.5f + 0.5f) * kHeight};
    }

    std::unique_ptr<sdl::Window> window;  // outlives the engine and its GL objects
    std::unique_ptr<Engine> engine;
    RenderModule* render = nullptr;
    SceneObject* box = nullptr;
};

TEST_F(ScreenshotTest, TheFrameShowsTheBackgroundTheLitBoxTheImageAndTheLabel) {
    const DecodedPng png = Shoot();
    ASSERT_EQ(png.width, kWidth);
    ASSERT_EQ(png.height, kHeight);
    EXPECT_GT(render->Device()->DrawCalls(), 0);

    const Vector3 sky = Vector3(render->environment.backgroundColor) * 255.0f;
    const Vector3 corner = Pixel(png, 5, 300);
    EXPECT_NEAR(corner.r, sky.r, 1.5f);
    EXPECT_NEAR(corner.g, sky.g, 1.5f);
    EXPECT_NEAR(corner.b, sky.b, 1.5f);
    // Above the horizon the sky deepens towards its upper colour.
    const Vector3 high = Pixel(png, 5, kHeight - 3);
    EXPECT_LT(high.r, corner.r - 10.0f);
    EXPECT_GT(high.r, render->environment.skyColor.r * 255.0f);

    // The box's front face (towards the camera) and its top: red, lit, the top the brighter.
    const Vector2 front = ScreenOf({0.0f, 0.5f, -0.6f});
    const Vector2 top = ScreenOf({0.0f, 1.1f, 0.0f});
    const Vector3 frontColor = Pixel(png, int(front.x), int(front.y));
    const Vector3 topColor = Pixel(png, int(top.x), int(top.y));
    EXPECT_GT(frontColor.r, 120.0f);
    EXPECT_LT(frontColor.g, frontColor.r * 0.5f);
    EXPECT_LT(frontColor.b, frontColor.r * 0.5f);
    EXPECT_GT(topColor.r, frontColor.r);

    const Vector3 green = Pixel(png, 75, 90);
    EXPECT_NEAR(green.r, 0.0f, 1.5f);
    // The image's green of 0.8 is 0.8 * 255 = 204, so the interface is drawn without lighting.
    EXPECT_NEAR(green.g, 204.0f, 1.5f);
    EXPECT_NEAR(green.b, 0.0f, 1.5f);
    EXPECT_NEAR(Pixel(png, 30, 90).b, sky.b, 1.5f);  // just left of the image

    int white = 0;
    // These bounds are the label's rectangle. Only nearly white pixels are counted, which leaves
    // out the blended edges of the letters and keeps the check independent of their exact shapes.
    for (int y = 390; y < 450; ++y) {
        for (int x = 5; x < 265; ++x) {
            const Vector3 c = Pixel(png, x, y);
            white += c.r > 240.0f && c.g > 240.0f && c.b > 240.0f;
        }
    }
    EXPECT_GT(white, 200) << "the label's glyphs";
}

// A device wider than the game's shape: the game draws in its viewport, the rest is the fill.
TEST_F(ScreenshotTest, ANarrowerGameScreenIsDrawnInTheMiddleWithTheFillBesideIt) {
    engine->Module<InputModule>().SetWidestAspect(0.25f);  // 120 x 480, from x 75 to 195
    render->besideScreen = {0.2f, 0.4f, 0.6f, 1.0f};
    const DecodedPng png = Shoot();
    ASSERT_EQ(png.width, kWidth) << "the whole device is read back";
    // Columns 73 and 197 lie just outside the game's 75 to 195, the other two near the device's
    // edges. The fill's 0.2, 0.4 and 0.6 become 51, 102 and 153.
    for (const int x : {1, 73, 197, kWidth - 2}) {
        const Vector3 beside = Pixel(png, x, 240);
        EXPECT_NEAR(beside.r, 51.0f, 1.5f) << x;
        EXPECT_NEAR(beside.g, 102.0f, 1.5f) << x;
        EXPECT_NEAR(beside.b, 153.0f, 1.5f) << x;
    }
    const Vector3 sky = Vector3(render->environment.backgroundColor) * 255.0f;
    EXPECT_NEAR(Pixel(png, 77, 300).b, sky.b, 1.5f) << "the game's own edge";

    const RenderFrame& frame = render->BuildFrame();
    // ScreenOf is no use here as it stretches over all 270 columns; the game's screen is 120 wide
    // and starts at 75.
    const Vector4 clip = frame.projection * frame.view * Vector4(0.0f, 0.5f, -0.6f, 1.0f);
    const Vector2 ndc = Vector2(clip) / clip.w;
    const Vector3 front =
        Pixel(png, 75 + int((ndc.x * 0.5f + 0.5f) * 120.0f), int((ndc.y * 0.5f + 0.5f) * kHeight));
    EXPECT_GT(front.r, 120.0f) << "the box, drawn in the game's screen";
    EXPECT_LT(front.g, front.r * 0.5f);
}

TEST_F(ScreenshotTest, AVignetteDarkensTheEdgesByItsWeightAndLeavesTheCentre) {
    const DecodedPng plain = Shoot();
    // The three shots differ only in the volume's weight: none, then 0.5, then 1.
    Volume* volume = Volume::CreateTemporary(0, 100.0f, Vignette{.intensity = 0.7f}, 0.5f);
    const DecodedPng half = Shoot();
    volume->weight = 1.0f;
    const DecodedPng full = Shoot();

    const auto brightness = [](const DecodedPng& png, int x, int y) {
        const Vector3 c = Pixel(png, x, y);
        return c.r + c.g + c.b;
    };
    // Brightness is the sum of three channels, so 30 is about 10 in each.
    EXPECT_LT(brightness(half, 2, 2), brightness(plain, 2, 2) - 30.0f);
    EXPECT_LT(brightness(full, 2, 2), brightness(half, 2, 2) - 30.0f);
    // The front of the box is near the middle of the picture, where even the full vignette may
    // change the sum by 3 at most.
    const Vector2 centre = ScreenOf({0.0f, 0.5f, -0.6f});
    EXPECT_NEAR(brightness(full, int(centre.x), int(centre.y)),
                brightness(plain, int(centre.x), int(centre.y)), 3.0f);
}

}  // namespace

namespace {

TEST_F(ScreenshotTest, AMeshWithIndicesOutsideItIsSkippedWithALine) {
    std::vector<std::string> errors;
    engine->AddLogObserver([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    Mesh broken;
    broken.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    broken.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    // Index 99 points far beyond the three vertices. The mesh is shot twice but must be reported
    // once, so the error does not repeat with each frame, and the frame itself still comes out
    // whole.
    broken.indices = {0, 1, 99};
    SceneObject::Create("Broken")->AddComponent<MeshRenderer>(MakeMesh(std::move(broken)));
    const DecodedPng png = Shoot();
    Shoot();
    EXPECT_EQ(png.width, kWidth);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not drawn"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ScreenshotTest, SeeThroughMeshesBlendFarthestFirst) {
    // The fixture's opaque red box would stand between the layers, so it is hidden.
    box->SetActive(false);
    const auto add = [](const char* name, float z, float size, Color color) {
        SceneObject* o = SceneObject::Create(name);
        o->SetPosition({0.0f, 0.5f, z});
        o->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box(Vector3(size, size, 0.1f))),
                                      Material{name, color});
    };
    // The camera is at z -5, so a smaller z is nearer. Drawn in the order of creation, the green
    // would come before the red behind it, and the blend would be wrong.
    add("Near", -1.0f, 1.0f, {0.0f, 1.0f, 0.0f, 0.5f});  // listed first, drawn last
    add("Far", 0.0f, 4.0f, {1.0f, 0.0f, 0.0f, 0.5f});
    // Opaque black behind both, so that any red in the sampled pixel comes from the far box and
    // not from the sky.
    add("Backdrop", 1.0f, 20.0f, {0.0f, 0.0f, 0.0f, 1.0f});
    const DecodedPng png = Shoot();
    // The middle of the near box's front face, at z -1 - 0.05. The line of sight through it goes
    // on downwards and meets z 0 at about y 0.1, well inside the far box, so the pixel has all
    // three layers in it.
    const Vector2 centre = ScreenOf({0.0f, 0.5f, -1.05f});
    const Vector3 c = Pixel(png, int(centre.x), int(centre.y));
    // Red over black, then both faces of the green box over that: a quarter of the red is left.
    EXPECT_GT(c.r, 20.0f) << "the far red shows through the near green";
    EXPECT_GT(c.g, c.r);
}

}  // namespace
