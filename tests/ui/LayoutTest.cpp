/*
 * Builds small canvases in a headless engine and compares the rectangles that the layout computes
 * with figures worked out by hand. The phone cases run the same expectations on several screens
 * through a shared SetUp that fixes the canvas scale; further tests work on the scaler alone or on
 * a canvas where one unit is one pixel. A test creates rects, changes anchors, sizes, parents or
 * local positions, usually runs a frame so that the layout settles, and then reads screen rects
 * back. Expected positions are mostly written as offsets from the canvas centre, which At turns
 * into screen pixels.
 */
#include <cmath>

#include "UiFixture.h"

using namespace platform;

namespace {

constexpr float kTolerance = 0.01f;

// Compares x and y separately, so a failure names the component that is off. Callers widen the
// tolerance where scaling or rotation adds float rounding.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The game's canvas: reference resolution (x, 1440), matching the width.
struct PhoneCase {
    int width;
    int height;
    // Canvas units across the full screen width. A 1080 pixel screen with 2560 units gives a scale
    // of 1080 / 2560 = 0.421875 pixels per unit.
    float referenceWidth;
};

// The same tests run once for each PhoneCase. Expected pixels are canvas units multiplied by
// scale, which SetUp derives from the case and not from the canvas under test.
class PhoneLayoutTest : public UiFixture, public ::testing::WithParamInterface<PhoneCase> {
  protected:
    Canvas* canvas = nullptr;
    float scale = 0.0f;

    void SetUp() override {
        const PhoneCase& phone = GetParam();
        input.SetScreenSize(phone.width, phone.height);
        canvas = Canvas::Create("Canvas");
        auto* scaler = canvas->GetComponent<CanvasScaler>();
        scaler->referenceResolution = {phone.referenceWidth, 1440.0f};
        // Zero matches the width alone, so the reference height of 1440 has no influence on the
        // scale. With another value the scale computed below would no longer hold.
        scaler->matchWidthOrHeight = 0.0f;
        scale = static_cast<float>(phone.width) / phone.referenceWidth;
    }
};

TEST_P(PhoneLayoutTest, CanvasKeepsTheReferenceWidthAndTheScreenShape) {
    const PhoneCase& phone = GetParam();
    EXPECT_NEAR(canvas->ScaleFactor(), scale, 1e-5f);
    const Vector2 size = canvas->Size();
    EXPECT_NEAR(size.x, phone.referenceWidth, kTolerance);
    // The height follows from the screen shape: 2560 units across 1080x2400 pixels give 2560 *
    // 2400 / 1080 = 5688.89 units, not the 1440 of the reference.
    EXPECT_NEAR(size.y, phone.referenceWidth * phone.height / phone.width, 0.05f);
    ExpectNear(canvas->Rect()->Size(), size);
    const Rect screen = canvas->Rect()->ScreenRect();
    ExpectNear(screen.Min(), {0.0f, 0.0f}, 0.05f);
    ExpectNear(screen.Max(), {static_cast<float>(phone.width), static_cast<float>(phone.height)},
               0.05f);
}

TEST_P(PhoneLayoutTest, AnchoredElementsLandAtTheirScreenEdges) {
    const PhoneCase& phone = GetParam();
    const Vector2 screenSize(static_cast<float>(phone.width), static_cast<float>(phone.height));

    // A button on the bottom edge, centred, 100 units up.
    RectTransform* bottom = RectTransform::Create("Bottom", &canvas->Owner());
    // Both anchors are the same point, so the size delta is the whole size. The pivot on the
    // bottom edge makes the anchored position measure to that edge instead of to the middle of the
    // button.
    bottom->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    bottom->SetPivot({0.5f, 0.0f});
    bottom->SetAnchoredPosition({0.0f, 100.0f});
    bottom->SetSizeDelta({600.0f, 200.0f});
    // A counter in the top right corner, 50 units in from both edges.
    RectTransform* corner = RectTransform::Create("Corner", &canvas->Owner());
    corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    corner->SetPivot({1.0f, 1.0f});
    corner->SetAnchoredPosition({-50.0f, -50.0f});
    corner->SetSizeDelta({200.0f, 120.0f});
    // A bar across the top, 20 units in from the sides.
    RectTransform* bar = RectTransform::Create("Bar", &canvas->Owner());
    bar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar->SetPivot({0.5f, 1.0f});
    // The anchors span the canvas width, so the x of the size delta is added to that width: 2560 -
    // 40 = 2520 units. With the pivot in the middle, the missing 40 units are split into 20 on
    // each side. The anchors share one y, so 80 is the full height.
    bar->SetSizeDelta({-40.0f, 80.0f});
    engine.HeadlessFrame();

    const Rect b = bottom->ScreenRect();
    // The centre lies 100 units of offset plus half of the 200 unit height above the screen edge,
    // which at a scale of 0.421875 is 84.375 pixels.
    ExpectNear(b.Center(), {screenSize.x / 2.0f, (100.0f + 100.0f) * scale}, 0.05f);
    ExpectNear(b.Size(), Vector2(600.0f, 200.0f) * scale, 0.05f);
    const Rect c = corner->ScreenRect();
    ExpectNear(c.Max(), screenSize - Vector2(50.0f) * scale, 0.05f);
    ExpectNear(c.Size(), Vector2(200.0f, 120.0f) * scale, 0.05f);
    const Rect r = bar->ScreenRect();
    EXPECT_NEAR(r.x, 20.0f * scale, 0.05f);
    EXPECT_NEAR(r.Max().x, screenSize.x - 20.0f * scale, 0.05f);
    EXPECT_NEAR(r.Max().y, screenSize.y, 0.05f);
    ExpectNear(bar->Size(), {phone.referenceWidth - 40.0f, 80.0f}, 0.05f);
    // UI objects' world positions are the screen pixels of their pivots.
    ExpectNear(Vector2(bottom->Owner().Position()), {screenSize.x / 2.0f, 100.0f * scale}, 0.05f);
}

// Canvas points have their origin at the canvas centre, screen points at the bottom left in
// pixels, and viewport points run from 0 to 1 from the bottom left. The corners pin down each
// mapping, and the round trips show that the conversions undo each other.
TEST_P(PhoneLayoutTest, CanvasPointsAndScreenPointsConvertBothWays) {
    const PhoneCase& phone = GetParam();
    const Vector2 screenSize(static_cast<float>(phone.width), static_cast<float>(phone.height));
    const Vector2 half = canvas->Size() * 0.5f;
    ExpectNear(canvas->ScreenToCanvasPoint(screenSize * 0.5f), {0.0f, 0.0f});
    ExpectNear(canvas->ScreenToCanvasPoint(screenSize), half, 0.05f);
    ExpectNear(canvas->ScreenToCanvasPoint({0.0f, 0.0f}), -half, 0.05f);
    ExpectNear(canvas->ViewportToCanvasPoint({0.5f, 0.5f}), {0.0f, 0.0f});
    ExpectNear(canvas->ViewportToCanvasPoint({1.0f, 1.0f}), half);
    // A quarter of the way up is a quarter of the height below the centre: (0.25 - 0.5) * height,
    // which is half of -half.y.
    ExpectNear(canvas->ViewportToCanvasPoint({0.0f, 0.25f}), {-half.x, -half.y / 2.0f});
    const Vector2 point(123.0f, -456.0f);
    ExpectNear(canvas->ViewportToCanvasPoint(canvas->CanvasToViewportPoint(point)), point);
    ExpectNear(canvas->ScreenToCanvasPoint(canvas->CanvasToScreenPoint(point)), point);
    // An object placed at a canvas point sits at that point's screen pixel.
    RectTransform* icon = MakeRect("Icon", canvas->Owner(), point, {10.0f, 10.0f});
    ExpectNear(icon->ScreenCenter(), canvas->CanvasToScreenPoint(point), 0.05f);
}

// The screens differ in shape as well as in scale: 0.421875, 0.36 and about 0.3746 pixels per
// unit.
INSTANTIATE_TEST_SUITE_P(Phones, PhoneLayoutTest,
                         ::testing::Values(PhoneCase{1080, 2400, 2560.0f},
                                           PhoneCase{1080, 1920, 3000.0f},
                                           PhoneCase{1536, 2048, 4100.0f}));

// A 9:16 reference that expands: the whole of it stays on every screen, and the canvas grows
// along the side the screen has to spare.
TEST_F(UiFixture, AnExpandingCanvasKeepsTheWholeReferenceOnScreen) {
    // canvasSize is the screen divided by the smaller of the two ratios to the reference. For
    // 768x1024 these are 768 / 1080 = 0.711 and 1024 / 1920 = 0.533; dividing by 0.533 gives
    // 1440x1920, so the width grows and the height stays at the reference.
    struct Case {
        int width;
        int height;
        Vector2 canvasSize;
    };
    const Case cases[] = {
        {540, 960, {1080.0f, 1920.0f}},
        {1080, 2400, {1080.0f, 2400.0f}},
        {768, 1024, {1440.0f, 1920.0f}},
        {1920, 1080, {3413.33f, 1920.0f}},
    };
    Canvas* canvas = Canvas::Create("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        input.SetScreenSize(c.width, c.height);
        // The size is read straight after the screen changes, with no frame in between, and on one
        // canvas for all cases. It must therefore follow the current screen and keep nothing from
        // the previous case.
        ExpectNear(canvas->Size(), c.canvasSize, 0.05f);
    }
}

// The screen is twice the reference in width and half of it in height. On a log scale these are +1
// and -1, so the middle is 0 and the factor is 1; a plain average of 2 and 0.5 would give 1.25.
TEST(CanvasScalerTest, MatchBlendsWidthAndHeightOnALogScale) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1000.0f, 1000.0f};
    const Vector2 screen(2000.0f, 500.0f);
    scaler.matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 2.0f);
    scaler.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 0.5f);
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 1.0f);
    scaler.matchWidthOrHeight = 7.0f;  // out of range: treated as height
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 0.5f);
    // A reference side of zero would mean a division by zero, so the factor falls back to 1.
    scaler.referenceResolution = {0.0f, 1440.0f};
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(screen), 1.0f);
}

// One canvas unit is one pixel here, on a screen of 1080x1920, so sizes in units can be compared
// with screen rects without a scale.
class RectLayoutTest : public UiFixture {
  protected:
    Canvas* canvas = MakeCanvas();
};

TEST_F(RectLayoutTest, PivotAndAnchorsPlaceTheRectInItsParent) {
    RectTransform* panel = MakeRect("Panel", canvas->Owner(), {100.0f, 50.0f}, {400.0f, 300.0f});
    RectTransform* child = RectTransform::Create("Child", &panel->Owner());
    // Anchors and pivot at the bottom left make the anchored position the gap between the two
    // bottom left corners.
    child->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    child->SetPivot({0.0f, 0.0f});
    child->SetAnchoredPosition({10.0f, 20.0f});
    child->SetSizeDelta({50.0f, 60.0f});
    const Rect r = child->ScreenRect();
    // The panel's bottom left is (100 - 200, 50 - 150) from the canvas centre.
    ExpectNear(r.Min(), At(-100.0f + 10.0f, -100.0f + 20.0f));
    ExpectNear(r.Size(), {50.0f, 60.0f});
    // The local position is measured from the parent's pivot, here its centre: -200 + 10 = -190
    // and -150 + 20 = -130. The anchored position of the same child is still (10, 20).
    ExpectNear(Vector2(child->Owner().LocalPosition()), {-190.0f, -130.0f});

    // Stretched with a margin: the size follows the parent's.
    RectTransform* fill = RectTransform::Create("Fill", &panel->Owner());
    fill->Stretch();
    fill->SetSizeDelta({-20.0f, -20.0f});
    ExpectNear(fill->Size(), {380.0f, 280.0f});
    // The panel grows by 100 units on each side of its centre, so its left edge moves from -100 to
    // -200. The child keeps its 10 units from that edge, and the fill becomes 600 - 20 = 580 wide.
    panel->SetSizeDelta({600.0f, 300.0f});
    engine.HeadlessFrame();
    ExpectNear(fill->Size(), {580.0f, 280.0f});
    ExpectNear(child->ScreenRect().Min(), At(-200.0f + 10.0f, -100.0f + 20.0f));
}

TEST_F(RectLayoutTest, AMoveOfTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform* panel = MakeRect("Panel", canvas->Owner(), {0.0f, 0.0f}, {400.0f, 400.0f});
    RectTransform* handle = RectTransform::Create("Handle", &panel->Owner());
    handle->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    handle->SetAnchoredPosition({-45.0f, -5.4f});
    // A tween writes the local position directly.
    Vector3 local = handle->Owner().LocalPosition();
    // The panel's top right corner is at (200, 200) from its centre, so the handle starts at local
    // (155, 194.6). Moved to (185, 204.6), it is (-15, 4.6) from the corner.
    handle->Owner().SetLocalPosition(local + Vector3(30.0f, 10.0f, 0.0f));
    ExpectNear(handle->AnchoredPosition(), {-15.0f, 4.6f});
    // A layout pass must not put the handle back where the old anchored position would have it.
    engine.HeadlessFrame();
    ExpectNear(handle->AnchoredPosition(), {-15.0f, 4.6f});
    // The parent grows: the handle stays at its offset from the top right corner.
    panel->SetSizeDelta({600.0f, 400.0f});
    engine.HeadlessFrame();
    ExpectNear(handle->AnchoredPosition(), {-15.0f, 4.6f});
    ExpectNear(handle->ScreenCenter(), At(300.0f - 15.0f, 200.0f + 4.6f));
}

TEST_F(RectLayoutTest, AReparentedObjectKeepsItsPlaceOrTakesTheLocalPositionGiven) {
    // Two parents whose anchor frames differ: the child's anchors sit at their top left.
    RectTransform* left = MakeRect("Left", canvas->Owner(), {-300.0f, 0.0f}, {200.0f, 200.0f});
    RectTransform* right = MakeRect("Right", canvas->Owner(), {300.0f, 100.0f}, {400.0f, 600.0f});
    RectTransform* icon = RectTransform::Create("Icon", &left->Owner());
    icon->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    icon->SetAnchoredPosition({20.0f, -20.0f});
    const Vector2 before = icon->ScreenCenter();
    // The icon's anchor point moves from (-400, 100) to (100, 400) from the canvas centre. To stay
    // at (-380, 80) its anchored position has to be recomputed; with the old (20, -20) it would
    // jump to (120, 380).
    icon->Owner().SetParent(&right->Owner());
    engine.HeadlessFrame();
    ExpectNear(icon->ScreenCenter(), before);
    // Moved under the canvas and placed by its local position, as a flying icon is.
    icon->Owner().SetParent(&canvas->Owner(), false);
    icon->Owner().SetLocalPosition({150.0f, -250.0f, 0.0f});
    engine.HeadlessFrame();
    ExpectNear(icon->ScreenCenter(), At(150.0f, -250.0f));
}

TEST_F(RectLayoutTest, AnObjectGivenARectKeepsWhereItWasPlaced) {
    SceneObject* icon = SceneObject::Create("Icon", &canvas->Owner());
    icon->SetLocalPosition({-300.0f, 250.0f, 0.0f});
    // The object already has a local position when the rect is added. The rect has to take it over
    // at once, before a frame runs, instead of starting at its anchor.
    auto* rect = icon->AddComponent<RectTransform>();
    ExpectNear(rect->AnchoredPosition(), {-300.0f, 250.0f});
    engine.HeadlessFrame();
    ExpectNear(rect->ScreenCenter(), At(-300.0f, 250.0f));
}

TEST_F(RectLayoutTest, ScaleAndRotationOfTheObjectShapeItsScreenRect) {
    RectTransform* button = MakeRect("Button", canvas->Owner(), {0.0f, 0.0f}, {200.0f, 100.0f});
    button->Owner().SetLocalScale({1.5f, 1.5f, 1.0f});
    ExpectNear(button->ScreenRect().Size(), {300.0f, 150.0f});
    button->Owner().SetLocalScale({1.0f, 1.0f, 1.0f});
    button->Owner().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    ExpectNear(button->ScreenRect().Size(), {100.0f, 200.0f}, 0.05f);
    // Turned by 90 degrees, the button reaches 100 units up and 50 sideways, so (0, 90) is inside
    // and (90, 0) is not. Without the rotation both answers would be reversed.
    EXPECT_TRUE(button->ContainsScreenPoint(At(0.0f, 90.0f)));
    EXPECT_FALSE(button->ContainsScreenPoint(At(90.0f, 0.0f)));
}

TEST_F(RectLayoutTest, RootCanvasIsFoundFromAnyDepth) {
    RectTransform* a = MakeRect("A", canvas->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    RectTransform* b = MakeRect("B", a->Owner(), {0.0f, 0.0f}, {10.0f, 10.0f});
    EXPECT_EQ(b->RootCanvas(), canvas);
    // A rect with no canvas above it gets null from RootCanvas, so callers have to expect that.
    RectTransform* loose = RectTransform::Create("Loose", nullptr);
    EXPECT_EQ(loose->RootCanvas(), nullptr);
}

TEST_F(RectLayoutTest, GridLaysChildrenOutInSiblingOrderAndFitsItsHeight) {
    RectTransform* content = RectTransform::Create("Content", &canvas->Owner());
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    // The height starts at zero, so the height found after the frame can only come from the grid.
    // The pivot on the top edge makes the content grow downwards.
    content->SetSizeDelta({0.0f, 0.0f});
    auto* grid = content->Owner().AddComponent<GridLayout>();
    grid->cellSize = {300.0f, 200.0f};
    grid->spacing = {20.0f, 10.0f};
    grid->paddingLeft = 30.0f;
    grid->paddingTop = 40.0f;
    grid->columns = 3;
    RectTransform* tiles[5];
    for (int i = 0; i < 5; ++i)
        tiles[i] = RectTransform::Create("Tile" + std::to_string(i), &content->Owner());
    engine.HeadlessFrame();

    // Five tiles in three columns need two rows: 40 of padding, two cells of 200 and one gap of 10
    // make 450.
    EXPECT_NEAR(content->Size().y, 40.0f + 200.0f * 2 + 10.0f, kTolerance);
    const float top = 1920.0f - 40.0f;
    ExpectNear(tiles[0]->ScreenRect().Min(), {30.0f, top - 200.0f});
    ExpectNear(tiles[2]->ScreenRect().Min(), {30.0f + 2 * 320.0f, top - 200.0f});
    // The second row's lower edge is two cells and one gap below the padding: 200 + 10 + 200 =
    // 410.
    ExpectNear(tiles[3]->ScreenRect().Min(), {30.0f, top - 410.0f});
    // Moved to the first place among its siblings, the last tile takes the first cell.
    tiles[4]->Owner().SetAsFirstSibling();
    // The active order is now 4, 0, 2, 3, because an inactive tile takes no cell. Tile 3 is pushed
    // back by tile 4 and pulled forward by the missing tile 1, so it stays first in the second
    // row.
    tiles[1]->Owner().SetActive(false);
    engine.HeadlessFrame();
    ExpectNear(tiles[4]->ScreenRect().Min(), {30.0f, top - 200.0f});
    ExpectNear(tiles[0]->ScreenRect().Min(), {30.0f + 320.0f, top - 200.0f});
    ExpectNear(tiles[3]->ScreenRect().Min(), {30.0f, top - 410.0f});
}

}  // namespace
