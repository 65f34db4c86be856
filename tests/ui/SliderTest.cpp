/*
 * Tests a slider from two sides: values set by code and values set by a pointer press or drag. The
 * tests start from the scene SetUp builds, change the slider, then compare the notified values
 * gathered in `heard` with the expected ones, so a missing or extra call fails. Where the look
 * matters, the anchors and screen rectangles of fill and handle are read as well.
 */
#include <vector>

#include "UiFixture.h"

using namespace platform;

namespace {

// A volume slider as a scene builds it: background track, fill area with fill, handle area
// with handle; 600 units wide at the canvas centre.
class SliderTest : public UiFixture {
  protected:
    Canvas* canvas = MakeCanvas();
    Slider* slider = nullptr;
    std::vector<float> heard;

    void SetUp() override {
        RectTransform* root = MakeRect("Volume", canvas->Owner(), {0.0f, 0.0f}, {600.0f, 60.0f});
        root->Owner().AddComponent<Image>();
        RectTransform* fillArea = RectTransform::Create("Fill Area", &root->Owner());
        fillArea->Stretch();
        RectTransform* fill = RectTransform::Create("Fill", &fillArea->Owner());
        // Both x anchors start at 0 and the size delta is zero, so the width comes wholly from the
        // distance between the anchors, which the slider changes with its value.
        fill->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        fill->SetSizeDelta({0.0f, 0.0f});
        fill->Owner().AddComponent<Image>()->raycastTarget = false;
        RectTransform* handleArea = RectTransform::Create("Handle Slide Area", &root->Owner());
        handleArea->Stretch();
        RectTransform* handle = RectTransform::Create("Handle", &handleArea->Owner());
        handle->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        handle->SetSizeDelta({40.0f, 0.0f});
        handle->Owner().AddComponent<Image>();
        slider = root->Owner().AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        // Subscribed before the first frame, so a call made during setup would land in `heard` and
        // break the exact lists below.
        slider->onValueChanged += [this](float v) { heard.push_back(v); };
        engine.HeadlessFrame();
    }
};

TEST_F(SliderTest, CodeChangesCallTheListenersWithTheClampedValue) {
    slider->SetValue(0.4f);
    slider->SetValue(0.4f);  // no change, no call
    // The range is still the default, here 0 to 1: 7 is reported as 1, then -1 as 0.
    slider->SetValue(7.0f);
    slider->SetValue(-1.0f);
    EXPECT_EQ(heard, (std::vector<float>{0.4f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);

    slider->SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SliderTest, ARangeChangeClampsTheValueAndTellsTheListeners) {
    slider->SetMaxValue(20.0f);
    slider->SetValue(15.0f);
    slider->SetMaxValue(10.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
    slider->SetMaxValue(35.0f);  // the value stays, its fraction drops
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_NEAR(slider->NormalizedValue(), 10.0f / 35.0f, 1e-6f);
    // The minimum passes the value, so 10 is raised to 12 and reported. The maximum of 35 left no
    // entry, because a changed fraction alone does not notify.
    slider->SetMinValue(12.0f);
    EXPECT_EQ(heard, (std::vector<float>{15.0f, 10.0f, 12.0f}));
}

TEST_F(SliderTest, WholeNumbersRoundEveryValue) {
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    // Rounding comes before the comparison with the current value: 3.4 gives 3, 3.6 gives 4, and
    // 3.9 gives 4 again.
    slider->SetValue(3.4f);
    slider->SetValue(3.6f);
    slider->SetValue(3.9f);  // still 4: no call
    EXPECT_EQ(heard, (std::vector<float>{3.0f, 4.0f}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(0.75f);
    engine.HeadlessFrame();
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(slider->handleRect->AnchorMin().x, 0.75f);
    const Rect fill = slider->fillRect->ScreenRect();
    // The track's left end is at -300. At 0.75 the fill is 0.75 * 600 = 450 wide and ends at 150,
    // where the handle is centred.
    EXPECT_NEAR(fill.x, At(-300.0f, 0.0f).x, 0.01f);
    EXPECT_NEAR(fill.width, 450.0f, 0.01f);
    EXPECT_NEAR(slider->handleRect->ScreenCenter().x, At(150.0f, 0.0f).x, 0.01f);
    slider->SetValueWithoutNotify(0.0f);  // visuals follow silent changes too
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 0.0f);

    // A bar whose fill is given after its value: placed before its first frame.
    auto* bar = MakeRect("Bar", canvas->Owner(), {0.0f, 400.0f}, {200.0f, 20.0f})
                    ->Owner()
                    .AddComponent<Slider>();
    bar->SetValue(0.5f);
    RectTransform* barFill = RectTransform::Create("Fill", &bar->Owner());
    bar->fillRect = barFill;
    // No SetValue follows the assignment, so the earlier 0.5 has to reach the new fill during this
    // frame.
    engine.HeadlessFrame();
    EXPECT_FLOAT_EQ(barFill->AnchorMax().x, 0.5f);
}

TEST_F(SliderTest, ThePlayerSetsTheValueByPressingAndDragging) {
    Down(At(150.0f, 0.0f));  // three quarters along the track
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 0.75f, 1e-5f);
    // (-150 + 300) / 600 gives 0.25. The next point has screen x 540 - 900 = -360, off the screen,
    // yet the drag still counts and clamps to 0.
    Move(At(-150.0f, 5.0f));
    Move(At(-900.0f, 5.0f));  // past the left end
    Move(At(-950.0f, 5.0f));  // still 0: no call
    Up(At(-950.0f, 5.0f));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[1], 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(heard[2], 0.0f);
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 0.0f);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePlayerButNotTheCode) {
    slider->SetInteractable(false);
    // The path runs from a third to five sixths of the track, so an interactable slider would have
    // reported values.
    Drag(At(-100.0f, 0.0f), At(200.0f, 0.0f), 3);
    EXPECT_TRUE(heard.empty());
    slider->SetValue(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f}));
}

}  // namespace
