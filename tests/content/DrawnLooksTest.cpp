#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardsHandler.h"
#include "content/SceneNumbers.h"
#include "platform/backends/gles/GlesDevice.h"
#include "platform/backends/sdl/SdlText.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/render/RenderModule.h"
#include "shell/ShellFixture.h"

using platform::Rect;
using platform::Vector3;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The game's scenes drawn off screen as a 540x960 phone shows them, read back pixel by pixel.
class DrawnLooksTest : public ShellFixture {
  protected:
    void SetUp() override {
        std::string error;
        window = platform::sdl::Window::Open({"test", kWidth, kHeight, true}, error);
        if (!window) GTEST_SKIP() << "no OpenGL ES context can be created here: " << error;
        auto device = platform::gles::CreateGlesDevice();
        if (!device) GTEST_SKIP() << "the OpenGL ES context cannot build the shaders";
        input->SetScreenSize(kWidth, kHeight);
        engine.Module<platform::RenderModule>().SetDevice(std::move(device));
        engine.Module<platform::RenderModule>().SetTextRasterizer(
            platform::sdl::OpenTextRasterizer());
    }
    // The device's GL objects go before the context they live in.
    void TearDown() override { engine.Module<platform::RenderModule>().SetDevice(nullptr); }

    // The frame just drawn, RGB 0..1, rows bottom first like screen points.
    void Draw() {
        engine.HeadlessFrame();
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(
            engine.Module<platform::RenderModule>().Device()->ReadPixels(kWidth, kHeight, rgba));
        pixels.assign(static_cast<std::size_t>(kWidth * kHeight), Vector3(0.0f));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p =
                    &rgba[static_cast<std::size_t>(((kHeight - 1 - y) * kWidth + x) * 4)];
                pixels[static_cast<std::size_t>(y * kWidth + x)] =
                    Vector3(p[0], p[1], p[2]) / 255.0f;
            }
        }
    }
    static Rect ScreenRectOf(platform::SceneObject* element) {
        return element->GetComponent<platform::RectTransform>()->ScreenRect();
    }
    // The pixels within an element's screen rectangle, a margin of pixels in from its edges,
    // leaving out those of another element.
    std::vector<Vector3> Within(platform::SceneObject* element, int margin,
                                platform::SceneObject* leaveOut = nullptr) {
        const Rect r = ScreenRectOf(element);
        const Rect out = leaveOut ? ScreenRectOf(leaveOut) : Rect{};
        std::vector<Vector3> inside;
        for (int y = static_cast<int>(r.y) + margin; y < static_cast<int>(r.y + r.height) - margin;
             ++y) {
            for (int x = static_cast<int>(r.x) + margin;
                 x < static_cast<int>(r.x + r.width) - margin; ++x) {
                const bool left =
                    x >= out.x && x < out.x + out.width && y >= out.y && y < out.y + out.height;
                if (x >= 0 && y >= 0 && x < kWidth && y < kHeight && !left)
                    inside.push_back(pixels[static_cast<std::size_t>(y * kWidth + x)]);
            }
        }
        return inside;
    }
    // Relative luminance of an sRGB colour, as contrast ratios are defined.
    static float Luminance(Vector3 c) {
        const auto linear = [](float v) {
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    }
    // A label's strokes against what lies behind them: its brightest pixel against the middle
    // one (most of a line of text is its background).
    static float TextContrast(const std::vector<Vector3>& area) {
        std::vector<float> l;
        for (const Vector3& c : area)
            l.push_back(Luminance(c));
        std::sort(l.begin(), l.end());
        return (l.back() + 0.05f) / (l[l.size() / 2] + 0.05f);
    }

    std::unique_ptr<platform::sdl::Window> window;
    std::vector<Vector3> pixels;
};

TEST_F(DrawnLooksTest, TheArenaLinesReadAtFourAndAHalfToOneAtLeast) {
    engine.LoadSceneNow(content::kArenaBuild);
    Frames(2);
    Draw();
    for (const char* line : {"Hint", "TapDamage"}) {
        const std::vector<Vector3> area = Within(Find(line), 2);
        ASSERT_FALSE(area.empty()) << line;
        EXPECT_GE(TextContrast(area), 4.5f) << line;
    }
}

TEST_F(DrawnLooksTest, TheEnhanceBurstIsSeenOverTheCardPanel) {
    platform::Store::SetInt("fakeLevel", 1);
    engine.LoadSceneNow(content::kArmoryBuildNumber);
    Frames(2);
    auto& cards = *Wexa::Cards::CardsHandler::GetInstance();
    cards.AddCard(std::vector<Wexa::Cards::CardPtr>(3, cards.GetCard(0)));
    Frames(1);
    Press("CardTile0");
    Seconds(0.4);
    const auto gold = [this] {
        int count = 0;
        for (const Vector3& c : Within(Find("CardPanel"), 0))
            count += c.r > 0.85f && c.g > 0.6f && c.g < 0.9f && c.b < 0.4f;
        return count;
    };
    Draw();
    const int before = gold();
    Press("EnhanceButton");
    Frames(4);
    Draw();
    EXPECT_GT(gold() - before, 2000) << "the burst's sparks lie over the panel";
}

TEST_F(DrawnLooksTest, ThePackLevelUpBurstIsSeenOverThePackPanel) {
    platform::Store::SetInt("ArmoryBoughtCardscount", 45);
    engine.LoadSceneNow(content::kArmoryBuildNumber);
    Frames(2);
    auto& cards = *Wexa::Cards::CardsHandler::GetInstance();
    const auto orange = [this] {
        int count = 0;
        platform::SceneObject* window = Find("PackPanel")->Find("Window");
        for (const Vector3& c : Within(window, 0, window->Find("Bar")))
            count += c.r > 0.85f && c.g > 0.4f && c.g < 0.75f && c.b < 0.3f;
        return count;
    };
    cards.BuyCards(10);  // past the 50 of the first level
    Frames(1);
    Draw();
    const int before = orange();
    for (int frame = 0; frame < 60 && !cards.boughtCardPanelLevelUpFx->IsPlaying(); ++frame)
        Frames(1);
    ASSERT_TRUE(cards.boughtCardPanelLevelUpFx->IsPlaying()) << "the bar filled";
    Frames(4);
    Draw();
    EXPECT_GT(orange() - before, 2000) << "the burst's sparks lie over the pack panel";
}

}  // namespace
