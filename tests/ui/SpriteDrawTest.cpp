/*
 * Checks sprites as pixel data and then the list of graphics a canvas hands over for drawing. The
 * sprite tests read RGBA bytes straight from the pictures, with no canvas involved. The draw list
 * tests build a small hierarchy through the fixture, collect the list, and compare order, colour,
 * rectangles and clipping with values worked out by hand. Expected positions go through At(),
 * which moves canvas units measured from the centre to screen pixels, so the canvas must keep the
 * fixture's 1080 x 1920 layout.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

TEST(SpriteTest, IconsArePicturesWithCoverAndClearCorners) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    const std::vector<SpritePtr> icons = {Sprite::Coin(64.0f),       Sprite::Hand(64.0f),
                                          Sprite::Arrow(64.0f),      Sprite::SpeakerOn(64.0f),
                                          Sprite::SpeakerOff(64.0f), Sprite::Check(64.0f)};
    for (const SpritePtr& icon : icons) {
        SCOPED_TRACE(icon->name);
        ASSERT_EQ(icon->shape, SpriteShape::Pixels);
        // The picture is twice as wide in pixels as the 64 passed in.
        ASSERT_EQ(icon->pixelWidth, 128);
        // Four bytes a pixel. A wrong size stops the test here, before the indexing below relies
        // on it.
        ASSERT_EQ(icon->Pixels().size(), 128u * 128u * 4u);
        EXPECT_EQ(icon->Pixels()[3], 0) << "top left corner is clear";
        int opaque = 0;
        // Starts at 3 and steps by 4 to visit the alpha bytes alone; half-transparent edge pixels
        // don't count.
        for (std::size_t i = 3; i < icon->Pixels().size(); i += 4)
            opaque += icon->Pixels()[i] == 255;
        // Integer division gives 16384 / 20 = 819, so at least 820 pixels must be fully opaque.
        EXPECT_GT(opaque, 128 * 128 / 20) << "the shape covers part of the picture";
    }
    EXPECT_EQ(Sprite::Check(64.0f)->Pixels(), icons[5]->Pixels());  // the same every time
    // Speaker on against speaker off: the two states must look different.
    EXPECT_NE(icons[3]->Pixels(), icons[4]->Pixels());
    EXPECT_NE(icons[0]->id, icons[1]->id);
}

TEST(SpriteTest, APaintedPictureIsPaintedOnceAndOnlyWhenItsPixelsAreAskedFor) {
    int paints = 0;
    SpritePtr picture = Sprite::Painted("Card", 2, 1, [&paints] {
        ++paints;
        return std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8};
    });
    EXPECT_EQ(picture->shape, SpriteShape::Pixels);
    EXPECT_EQ(picture->pixelWidth, 2);
    EXPECT_EQ(picture->pixelHeight, 1);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(picture->Pixels(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(picture->Pixels()[7], 8);
    // Pixels() has been called twice by now, yet the painter ran once, so the second call reused
    // the first result.
    EXPECT_EQ(paints, 1);
}

TEST(SpriteTest, PixelsThatDoNotMatchTheSizeGiveAPlainRectAndAnErrorLine) {
    std::vector<std::string> errors;
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    Log::AddObserver([&errors](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    // A 4 x 4 picture needs 64 bytes and gets 10.
    SpritePtr bad = Sprite::FromPixels("Card", 4, 4, std::vector<uint8_t>(10, 255));
    EXPECT_EQ(bad->shape, SpriteShape::Rect);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Card"), std::string::npos);
    SpritePtr good = Sprite::FromPixels("Card", 2, 1, std::vector<uint8_t>(8, 255));
    EXPECT_EQ(good->shape, SpriteShape::Pixels);
    EXPECT_EQ(good->size, Vector2(2.0f, 1.0f));
    // Still the one line from the bad picture: 2 x 1 x 4 = 8 bytes match, so nothing is logged.
    EXPECT_EQ(errors.size(), 1u);
}

// The base class is built first, so the engine is already there when the canvas initialiser runs.
class DrawListTest : public UiFixture {
  protected:
    Canvas* canvas = MakeCanvas();
    std::vector<UiDrawItem> items;

    // Also refills `items`, so tests call it just for that after changing the scene. References
    // into `items` don't outlast the next call.
    std::vector<std::string> Names() {
        items.clear();
        engine.GetModule<UiModule>()->CollectDrawList(items);
        std::vector<std::string> names;
        for (const UiDrawItem& item : items)
            names.push_back(item.graphic->Owner().Name());
        return names;
    }
};

TEST_F(DrawListTest, GraphicsComeInDrawOrderAcrossCanvases) {
    // Made after the main canvas but filled before it; sorting order 3 against 0 is what puts its
    // panel last.
    Canvas* popup = MakeCanvas(3, "Popup");
    MakeImage("PopupPanel", popup->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    Image* back = MakeImage("Back", canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    MakeImage("Child", back->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    MakeImage("Front", canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    Image* hidden = MakeImage("Hidden", canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    hidden->Owner().SetActive(false);
    Image* off = MakeImage("Off", canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    off->SetEnabled(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Back", "Child", "Front", "PopupPanel"}));
    // Child moves along with its parent and stays right after it.
    back->Owner().SetAsLastSibling();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Front", "Back", "Child", "PopupPanel"}));
}

TEST_F(DrawListTest, ItemsCarryTheirLookInScreenPixels) {
    Button* buy = MakeButton("Buy", canvas->Owner(), {100.0f, 0.0f}, {200.0f, 80.0f});
    buy->GetComponent<Image>()->color = Color(1.0f, 0.5f, 0.0f, 1.0f);
    buy->SetInteractable(false);
    Image* bar = MakeImage("Bar", canvas->Owner(), {0.0f, -300.0f}, {400.0f, 50.0f});
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.25f;
    Names();
    ASSERT_EQ(items.size(), 2u);
    // Centred at x 100 and 200 wide, the button spans 0 to 200.
    EXPECT_EQ(items[0].screenRect.Min(), At(0.0f, -40.0f));
    EXPECT_EQ(items[0].screenRect.Max(), At(200.0f, 40.0f));
    EXPECT_EQ(items[0].color, Color(1.0f, 0.5f, 0.0f, 1.0f) * buy->colors.disabledColor);
    EXPECT_FLOAT_EQ(items[0].pixelsPerUnit, 1.0f);
    EXPECT_FALSE(items[0].clipped);
    EXPECT_EQ(items[1].screenRect.Min(), At(-200.0f, -325.0f));
    // The full bar would reach from -200 to 200; a fill of 0.25 keeps the left 100 units, so it
    // ends at -100.
    EXPECT_EQ(items[1].screenRect.Max(), At(-100.0f, -275.0f));

    // A hand tilted by a quarter turn: its corners turn with it.
    Image* hand = MakeImage("Hand", canvas->Owner(), {0.0f, 300.0f}, {100.0f, 40.0f});
    hand->Owner().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Names();
    ASSERT_EQ(items.size(), 3u);
    const UiDrawItem& tilted = items[2];
    EXPECT_NEAR(tilted.screenRect.width, 40.0f, 0.01f);
    EXPECT_NEAR(tilted.screenRect.height, 100.0f, 0.01f);
    // Relative to the centre, the corner (-50, -20) turns to (20, -50); with the centre at (0,
    // 300) that is (20, 250).
    EXPECT_NEAR(tilted.corners[0].x, At(20.0f, 0.0f).x, 0.01f);  // bottom left went to the right
    EXPECT_NEAR(tilted.corners[0].y, At(0.0f, 250.0f).y, 0.01f);
}

TEST_F(DrawListTest, AScrollViewsContentIsCutToItsWindow) {
    RectTransform* frame = MakeRect("Frame", canvas->Owner(), {0.0f, 0.0f}, {600.0f, 600.0f});
    auto* scroll = frame->Owner().AddComponent<ScrollView>();
    RectTransform* view = MakeRect("View", frame->Owner(), {0.0f, 0.0f}, {400.0f, 300.0f});
    scroll->viewport = view;  // given after the component was added
    MakeImage("Tile", view->Owner(), {0.0f, 0.0f}, {400.0f, 1000.0f});
    engine.HeadlessFrame();
    Names();
    // Frame and View have no graphic of their own, so the tile is the only item.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].clipped);
    // The clip is the 400 x 300 view, neither the 600 x 600 frame nor the tile, which is 1000
    // tall.
    EXPECT_EQ(items[0].clipRect.Min(), At(-200.0f, -150.0f));
    EXPECT_EQ(items[0].clipRect.Max(), At(200.0f, 150.0f));
}

}  // namespace
