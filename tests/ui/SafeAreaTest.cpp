/*
 * Gives the screen a size and insets and compares the layer with the SafeArea component against
 * the rectangle the insets leave, in screen pixels. The parameterised test sets the insets before
 * the layer exists, while the last test changes them under a layer that is already there. Both
 * rely on the component giving the right rectangle when it is added and again on later frames.
 */
#include "UiFixture.h"

using namespace platform;

namespace {

struct SafeCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int width;
    int height;
    ScreenInsets insets;
    // Measured from the bottom left, so the bottom inset becomes y: 2400 - 120 - 72 leaves 2208
    // from y = 72. Insets of 500 and 500 on a height of 800 leave a height of zero at the middle,
    // 400, and not a negative one. Insets below zero count as zero.
    Rect safe;  // screen pixels
};

// On a 20:9 phone, a notch only, a landscape phone with side cut-outs, insets that meet in the
// middle, and insets reported below zero.
const SafeCase kCases[] = {
    {"Phone", 1080, 2400, {.top = 120, .bottom = 72}, {0, 72, 1080, 2208}},
    {"NotchOnly", 540, 1200, {.top = 60}, {0, 0, 540, 1140}},
    {"Landscape", 2400, 1080, {.bottom = 40, .left = 130, .right = 130}, {130, 40, 2140, 1040}},
    {"Overlapping", 400, 800, {.top = 500, .bottom = 500}, {0, 400, 400, 0}},
    {"Negative", 540, 960, {.top = -20, .bottom = -5, .left = -1}, {0, 0, 540, 960}},
};

class SafeAreaTest : public UiFixture, public ::testing::WithParamInterface<SafeCase> {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        input.SetScreenSize(GetParam().width, GetParam().height);
        input.SetSafeAreaInsets(GetParam().insets);
    }

    // Called from the test body, so the screen and the insets are already in place when the
    // component is added.
    RectTransform* Layer() {
        RectTransform* layer = RectTransform::Create("Safe", &canvas->Owner());
        layer->Owner().AddComponent<SafeArea>();
        return layer;
    }

    Canvas* canvas = nullptr;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
    EXPECT_NEAR(actual.width, expected.width, 0.05f);
    EXPECT_NEAR(actual.height, expected.height, 0.05f);
}

TEST_P(SafeAreaTest, TheLayerCoversWhatTheInsetsLeaveAndItsCornerControlsStayInside) {
    RectTransform* layer = Layer();
    // A button in the top right corner of the layer, flush with its edges.
    RectTransform* corner = RectTransform::Create("Corner", &layer->Owner());
    corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    corner->SetPivot({1.0f, 1.0f});
    // With no size the control shrinks to a point on the layer's top right corner, so its maximum
    // shows exactly where that corner is.
    corner->SetSizeDelta({0.0f, 0.0f});
    ExpectRect(layer->ScreenRect(), GetParam().safe);
    // The rect is right before this frame; the frame must leave it unchanged.
    engine.HeadlessFrame();
    ExpectRect(layer->ScreenRect(), GetParam().safe);
    const Rect c = corner->ScreenRect();
    EXPECT_NEAR(c.x + c.width, GetParam().safe.x + GetParam().safe.width, 0.05f);
    EXPECT_NEAR(c.y + c.height, GetParam().safe.y + GetParam().safe.height, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Insets, SafeAreaTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ASafeAreaFollowsTheInsetsAndTheScreenFromOneFrameToTheNext) {
    Canvas* canvas = MakeCanvas();
    RectTransform* layer = RectTransform::Create("Safe", &canvas->Owner());
    layer->Owner().AddComponent<SafeArea>();
    ExpectRect(layer->ScreenRect(), {0, 0, 1080, 1920});
    // The window turns into a tall phone with a notch and a home bar.
    input.SetScreenSize(1080, 2400);
    input.SetSafeAreaInsets({.top = 120, .bottom = 72});
    engine.HeadlessFrame();
    ExpectRect(layer->ScreenRect(), {0, 72, 1080, 2208});
    // Without insets the layer has to return to the full screen. It must work from the whole
    // screen each time and not shrink its own last rectangle further.
    input.SetSafeAreaInsets({});
    engine.HeadlessFrame();
    ExpectRect(layer->ScreenRect(), {0, 0, 1080, 2400});
}

}  // namespace
