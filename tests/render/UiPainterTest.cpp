/*
 * Puts a few graphics on a canvas, has the render module build a frame and checks the flat list of
 * UI draws that comes out. A test finishes its scene first and then calls Items, because the list
 * shows the scene as it stood at that call. Positions and sizes go in as canvas units around the
 * canvas centre and come out as screen pixels around (540, 960), so the expected numbers are
 * doubled.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/RenderModule.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Ui.h"

using namespace platform;

namespace {

// A canvas drawn at two screen pixels per canvas unit (1080 × 1920 for a 540 × 960 layout).
class UiPainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.Module<InputModule>().SetScreenSize(1080, 1920);
        UiModule::Get();
        canvas = Canvas::Create("Canvas");
        // Width and height give the same ratio, 1080 / 540 = 1920 / 960 = 2, so the scale is 2
        // whichever side the scaler weighs more.
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {540.0f, 960.0f};
    }

    // Position and size are in canvas units; the object hangs directly under the canvas, and
    // position {0, 0} is the canvas centre.
    template <class T>
    T* Add(const std::string& name, Vector2 position, Vector2 size) {
        RectTransform* rect = RectTransform::Create(name, &canvas->Owner());
        rect->Place(position, size);
        return rect->Owner().AddComponent<T>();
    }

    // Builds a frame on each call, so a test calls it once after its setup and reads all its
    // checks from that one list.
    const std::vector<UiDraw>& Items() { return RenderModule::Get().BuildFrame().ui.items; }

    // As a member the engine exists before SetUp asks it for modules, and each test gets its own.
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    Canvas* canvas = nullptr;
};

TEST_F(UiPainterTest, ShapesKeepTheirKindColourAndScaledCorners) {
    Add<Image>("Plain", {0, 0}, {100, 50})->color = {1, 0, 0, 1};
    auto* rounded = Add<Image>("Rounded", {0, 100}, {100, 50});
    rounded->sprite = Sprite::RoundedRect({100, 50}, 12.0f, {0.5f, 1.0f, 1.0f, 1.0f});
    rounded->color = {1, 0.5f, 1, 1};
    Add<Image>("Disc", {0, -100}, {40, 40})->sprite = Sprite::Circle(40.0f);
    // Alpha 0 leaves nothing to see, so this image must yield no draw: four images, three items.
    Add<Image>("Hidden", {0, 200}, {40, 40})->color = {1, 1, 1, 0};

    const auto& items = Items();
    // The checks by index rely on items coming in the order the images were added.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].shape, UiShape::Rect);
    EXPECT_EQ(items[0].min, Vector2(440, 910));  // centre (540, 960) minus 2 × (50, 25)
    EXPECT_EQ(items[0].max, Vector2(640, 1010));
    EXPECT_EQ(items[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(items[1].shape, UiShape::RoundedRect);
    // The corner radius scales with the canvas like any length: 12 × 2 = 24 pixels.
    EXPECT_FLOAT_EQ(items[1].cornerRadius, 24.0f);
    EXPECT_EQ(items[1].color, Color(0.5f, 0.5f, 1.0f, 1.0f));  // image colour × sprite colour
    EXPECT_EQ(items[2].shape, UiShape::Circle);
}

TEST_F(UiPainterTest, APictureFilledPartwayShowsThatPartOfItsPixels) {
    // Four bytes for each of the 4 × 2 pixels, 32 in all.
    const SpritePtr bar = Sprite::FromPixels("bar", 4, 2, std::vector<uint8_t>(4 * 2 * 4, 255));
    auto* across = Add<Image>("Across", {0, 0}, {100, 20});
    across->sprite = bar;
    across->type = ImageType::Filled;
    across->fillAmount = 0.25f;
    auto* up = Add<Image>("Up", {0, 100}, {20, 100});
    up->sprite = bar;
    up->type = ImageType::Filled;
    up->fillMethod = FillMethod::Vertical;
    up->fillAmount = 0.5f;

    const auto& items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].shape, UiShape::Image);
    EXPECT_EQ(items[0].pixelWidth, 4);
    EXPECT_EQ(items[0].imageId, bar->id);
    // Filling cuts the rectangle and the texture range by the same share, so the picture is
    // cropped and not squeezed.
    EXPECT_FLOAT_EQ(items[0].max.x - items[0].min.x, 50.0f);  // a quarter of 200 pixels
    EXPECT_EQ(items[0].uvMax, Vector2(0.25f, 1.0f));
    EXPECT_EQ(items[1].uvMin, Vector2(0.0f, 0.5f));  // the lower half of rows stored top first
    EXPECT_EQ(items[1].uvMax, Vector2(1.0f, 1.0f));
}

TEST_F(UiPainterTest, LabelsCarryTheirTextSizeAndAlignmentAndEmptyOnesAreSkipped) {
    auto* label = Add<Text>("Label", {0, 0}, {300, 60});
    label->text = "Level 3";
    label->fontSize = 30.0f;
    label->alignment = TextAlignment::Right;
    // Its text is never set, so it stays empty and must add no item.
    Add<Text>("Empty", {0, 100}, {300, 60});

    const auto& items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].shape, UiShape::Text);
    EXPECT_EQ(items[0].text, "Level 3");
    EXPECT_FLOAT_EQ(items[0].fontSize, 60.0f);
    EXPECT_EQ(items[0].align, UiTextAlign::Right);
    EXPECT_FALSE(items[0].clipped);
}

TEST_F(UiPainterTest, AScrollViewCutsItsContentToTheViewport) {
    RectTransform* viewport = RectTransform::Create("Scroll", &canvas->Owner());
    viewport->Place({0, 0}, {200, 100});
    viewport->Owner().AddComponent<Image>();
    RectTransform* content = RectTransform::Create("Content", &viewport->Owner());
    content->Place({0, 0}, {200, 400});
    auto* scroll = viewport->Owner().AddComponent<ScrollView>();
    scroll->content = content;
    RectTransform* row = RectTransform::Create("Row", &content->Owner());
    row->Place({0, 150}, {200, 40});
    row->Owner().AddComponent<Image>();
    // Gives the new scroll view a frame to run before the draws are collected.
    engine.HeadlessFrame();

    const auto& items = Items();
    ASSERT_FALSE(items.empty());
    // The row was added last and lies deepest in the tree, so its draw closes the list.
    const UiDraw& last = items.back();
    EXPECT_TRUE(last.clipped);
    // The viewport of 200 × 100 units covers 400 × 200 pixels around (540, 960): x from 340 to
    // 740, y from 860 to 1060.
    EXPECT_EQ(last.clipMin, Vector2(340, 860));
    EXPECT_EQ(last.clipMax, Vector2(740, 1060));
}

}  // namespace

namespace {

TEST_F(UiPainterTest, ATurnedGraphicKeepsItsOwnSizeAndCarriesItsAngle) {
    auto* hand = Add<Image>("Hand", {0, 0}, {100, 40});
    hand->Owner().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Add<Image>("Straight", {0, 200}, {100, 40});

    const auto& items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[0].max.x - items[0].min.x, 200.0f, 1e-3f);  // not the 80-wide bounds
    EXPECT_NEAR(items[0].max.y - items[0].min.y, 80.0f, 1e-3f);
    // The angle is set in degrees and drawn in radians, 90 degrees being half of pi; abs leaves
    // the direction of the turn open.
    EXPECT_NEAR(std::abs(items[0].rotation), 3.14159265f / 2.0f, 1e-4f);
    // Turning happens about the centre, so the middle stays at 540.
    EXPECT_NEAR((items[0].min.x + items[0].max.x) * 0.5f, 540.0f, 1e-3f);
    EXPECT_FLOAT_EQ(items[1].rotation, 0.0f);
}

}  // namespace
