/*
 * Draws a small scene through the real GL ES device, takes the graphics context away in two ways
 * and demands the same pixels afterwards. The fixture opens a window, builds an engine on its
 * context and lays out the scene; Shoot runs one frame and reads it back. One test first proves
 * that the scene is visible at all, since two blank frames would also be equal. The others replace
 * the context through an SDL event, or lose and restore it by direct calls on the engine.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/gles/GlesDevice.h"
#include "platform/backends/sdl/SdlText.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Ui.h"

using namespace platform;

namespace {

// The window, the engine's screen and the canvas's reference resolution all share this size, so
// one canvas unit is one pixel and the rows given to Count can be worked out from the layout.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// A lit box, a coin picture and a label drawn off screen by the GL ES device, whose context is
// then taken away: every mesh, texture and text must be uploaded again for the frame to match.
class ContextResetTest : public ::testing::Test {
  protected:
    // The window comes first because the device is created on its context. A skip here also keeps
    // the test body from running, so the tests may use the window, engine and device without
    // checking them.
    void SetUp() override {
        std::string error;
        window = sdl::Window::Open({"test", kWidth, kHeight, true}, error);
        if (!window) GTEST_SKIP() << "no OpenGL ES context can be created here: " << error;
        engine = std::make_unique<Engine>(EngineSetup({.seed = 1,
                                                       .echoLog = false,
                                                       .screenWidth = kWidth,
                                                       .screenHeight = kHeight,
                                                       .renderDevice = gles::CreateGlesDevice,
                                                       .textRasterizer = sdl::OpenTextRasterizer}));
        if (!RenderModule::Get().Device()) GTEST_SKIP() << "the context cannot build the shaders";
        // Added once the engine is built, so messages from its construction stay out of the log
        // that a test later compares in full.
        engine->AddLogObserver([this](LogLevel, const std::string& text) { log.push_back(text); });
        BuildScene();
    }

    // Needs a live engine although it takes none, as the objects are created through static calls.
    // Nothing in the scene is set in motion, which lets frames shot at different times be compared
    // exactly.
    static void BuildScene() {
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        cameraObject->SetPosition({0.0f, 2.0f, -5.0f});
        cameraObject->LookAt({0.0f, 0.5f, 0.0f});
        SceneObject* box = SceneObject::Create("Box");
        box->SetPosition({0.0f, 0.5f, 0.0f});
        box->AddComponent<MeshRenderer>(MakeMesh(Mesh::Box(Vector3(1.2f))),
                                        Material{"Red", {0.9f, 0.1f, 0.1f, 1.0f}});
        Canvas* canvas = Canvas::Create("Canvas");
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {kWidth, kHeight};
        RectTransform* coin = RectTransform::Create("Coin", &canvas->Owner());
        // Places are offsets from the canvas centre with y up: -160 puts the coin's centre at row
        // 240 + 160 = 400, and its height of 80 spans rows 360 to 440. The label at 180 is centred
        // on row 60 and covers 30 to 90.
        coin->Place({-80.0f, -160.0f}, {80.0f, 80.0f});
        coin->Owner().AddComponent<Image>()->sprite = Sprite::Coin(80.0f);
        RectTransform* labelRect = RectTransform::Create("Label", &canvas->Owner());
        labelRect->Place({0.0f, 180.0f}, {260.0f, 60.0f});
        auto* label = labelRect->Owner().AddComponent<Text>();
        label->text = "Forge 123";
        label->fontSize = 40.0f;
    }

    std::vector<uint8_t> Shoot() {
        engine->HeadlessFrame();
        std::vector<uint8_t> pixels;
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and can't be used
        // in a function that returns one.
        EXPECT_TRUE(RenderModule::Get().Device()->ReadPixels(kWidth, kHeight, pixels));
        return pixels;
    }

    // Pixels of a colour, within a tolerance of 40 per channel, in rows y0..y1 (top first).
    static int Count(const std::vector<uint8_t>& rgba, int y0, int y1, Vector3 colour) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Four bytes per pixel, rows packed without gaps: x = 2, y = 1 starts at byte (270
                // + 2) × 4 = 1088. The fourth byte, alpha, is not compared.
                const uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * kWidth + x) * 4;
                count += std::abs(p[0] - colour.r) < 40 && std::abs(p[1] - colour.g) < 40 &&
                         std::abs(p[2] - colour.b) < 40;
            }
        }
        return count;
    }

    std::unique_ptr<sdl::Window> window;  // outlives the engine and its GL objects
    std::unique_ptr<Engine> engine;
    std::vector<std::string> log;
};

TEST_F(ContextResetTest, TheFrameBeforeShowsTheBoxTheCoinAndTheLabel) {
    const std::vector<uint8_t> frame = Shoot();
    EXPECT_GT(Count(frame, 0, 120, {255, 255, 255}), 200) << "the label's glyphs";
    EXPECT_GT(Count(frame, 360, 440, {250, 200, 40}), 500) << "the coin's gold";
    // The material's red is 0.9, about 230 of 255, and lighting may darken it. A tolerance of 40
    // around 200 takes in shades from 161 to 239.
    EXPECT_GT(Count(frame, 120, 360, {200, 20, 20}), 1000) << "the red box";
}

// As SDL reports a context it had to make anew (a phone back from the background): the window
// keeps the new context and the device builds everything again on it.
TEST_F(ContextResetTest, ANewContextDrawsTheSameFrame) {
    const std::vector<uint8_t> before = Shoot();
    // SDL makes the new context current as it creates it. Unless sharing was asked for, it holds
    // none of the old one's textures, buffers or shaders, so anything not uploaded again would be
    // absent from the frame.
    SDL_GLContext fresh = SDL_GL_CreateContext(SDL_GL_GetCurrentWindow());
    ASSERT_NE(fresh, nullptr) << SDL_GetError();
    SDL_Event reset{};
    // Pushed by hand because the test itself made the context. Pump finds the event in SDL's queue
    // as it would a real one.
    reset.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&reset);
    const sdl::PumpResult pumped = window->Pump(*engine, InputModule::Get());
    EXPECT_TRUE(pumped.exposed) << "the window is drawn again even while paused";
    // Loss and return are both handled within the single Pump, so no frame falls between them and
    // the engine is ready to draw at once.
    EXPECT_FALSE(engine->GraphicsContextLost());
    EXPECT_EQ(Shoot(), before);
    // The whole log is compared, so a repeated message or an extra complaint during the rebuild
    // fails the test as well.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "the graphics context was lost: nothing is drawn until it comes back",
                       "the graphics context is back: every mesh, picture and text is uploaded "
                       "again"}));
}

// As the browser hands the same context back once it has lost it.
TEST_F(ContextResetTest, WhileLostNothingIsDrawnAndTheContextGivenBackDrawsTheSameFrame) {
    const std::vector<uint8_t> before = Shoot();
    // Only the engine is told of the loss; the GL context stays the same one throughout, unlike in
    // the test above.
    engine->LoseGraphicsContext();
    // The engine must still get through a frame while the context is lost. The checks below then
    // find no pixels to read and no draw calls counted.
    engine->HeadlessFrame();
    std::vector<uint8_t> pixels;
    EXPECT_FALSE(RenderModule::Get().Device()->ReadPixels(kWidth, kHeight, pixels));
    EXPECT_EQ(RenderModule::Get().Device()->DrawCalls(), 0);
    // Fatal, because without a restored context the comparison of frames would say nothing more.
    ASSERT_TRUE(engine->RestoreGraphicsContext());
    EXPECT_EQ(Shoot(), before);
}

}  // namespace
