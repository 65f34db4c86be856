/*
 * Holds the button of a single stat row for measured times and checks the purchases, the frames on
 * which onClick is raised and the look of the button. OpenWith comes first in each test, since the
 * row, its button and the click counter exist only afterwards. Timing follows the engine's 30
 * frames a second, so a purchase can be pinned to an exact frame. The balance given to OpenWith
 * decides how many purchases of 10 are possible before the button turns unusable.
 */
#include "StatsFixture.h"
#include "ui/DrawnUi.h"

using Wexa::Stats::HoldButton;
using Wexa::Stats::StatTypes;

namespace {

// One attack row at 10 diamonds a level, with a counter of the hold button's steps.
class HoldButtonTest : public StatsFixture {
  protected:
    // The stat and row are set before Open because the scene is built from them during the load;
    // the click counter is attached after it, when the button exists. Fifty levels keep the level
    // limit out of reach, so money is what stops the buying.
    void OpenWith(int64_t diamonds) {
        AddStat(StatTypes::Attack, 1.0f, 2.0f, 50);
        rows.push_back({.statType = StatTypes::Attack, .price = 10.0f});
        Open(diamonds);
        Hold().onClick += [this] { clickFrames.push_back(platform::Time::FrameCount()); };
    }
    int Bought() { return Unit().level; }
    const platform::SpritePtr& Shown() { return Hold().buttonValues.image->sprite; }

    std::vector<int64_t> clickFrames;
};

TEST_F(HoldButtonTest, APressAndReleaseWithinAQuarterSecondBuysOnce) {
    OpenWith(100);
    HoldButtonFor(0.2);
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(Diamonds(), 90);
    EXPECT_EQ(Shown(), Hold().buttonValues.normalImage);
    EXPECT_FALSE(Hold().buttonValues.isPressed);
}

TEST_F(HoldButtonTest, HoldingHalfASecondBuysFourTimesAtZeroAQuarterAndEveryTenthAfter) {
    OpenWith(100);
    // The press is handled by the next frame to run, hence the 1.
    const int64_t pressed = platform::Time::FrameCount() + 1;
    // Steps fall on the first frame at or past their time: 0.25 × 30 = 7.5 gives 8, 10.5 gives 11
    // and 13.5 gives 14. The next, at 0.55 s, would be frame 17, but the finger lifts on frame 15.
    HoldButtonFor(0.5);
    EXPECT_EQ(Bought(), 4);
    EXPECT_EQ(Diamonds(), 60);
    // 30 frames a second: 0, 0.25 (frame 8), 0.35 (11) and 0.45 (14) s after the press.
    EXPECT_EQ(clickFrames,
              (std::vector<int64_t>{pressed, pressed + 8, pressed + 11, pressed + 14}));
    engine.RunSeconds(1.0);
    EXPECT_EQ(Bought(), 4) << "a released button buys nothing more";
}

TEST_F(HoldButtonTest, HoldingWhileTheMoneyRunsOutStopsAfterTheLastAffordablePurchase) {
    OpenWith(35);
    const platform::Vector2 at =
        Hold().Owner().GetComponent<platform::RectTransform>()->ScreenCenter();
    input->PointerDown(at.x, at.y);
    // Purchases at 0, 0.25 and 0.35 s leave 5 of the 35 diamonds, less than the price, so the
    // finger rests on an unusable button for the remaining time.
    engine.RunSeconds(2.0);
    EXPECT_EQ(Bought(), 3);
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_FALSE(Hold().Interactable());
    EXPECT_EQ(Shown(), Hold().buttonValues.disabledImage);
    EXPECT_EQ(clickFrames.size(), 3u) << "no step is raised once the button is unusable";
    input->PointerUp(at.x, at.y);
    engine.HeadlessFrame();
    EXPECT_EQ(Shown(), Hold().buttonValues.disabledImage);
}

TEST_F(HoldButtonTest, AHeldButtonIsDrawnPressedThroughEveryPurchaseAndReleasedAfter) {
    OpenWith(45);
    // Compares the colour drawn rather than the sprite field, so a refresh that repaints the
    // button wrongly would show.
    const auto drawnAs = [this](const platform::SpritePtr& look) {
        return ShowsColour(DrawnIn(Hold().Owner()), look->color);
    };
    const HoldButton::ButtonValues& looks = Hold().buttonValues;
    // If both looks had one colour, the checks below could not tell them apart.
    ASSERT_NE(looks.pressedImage->color, looks.normalImage->color);
    EXPECT_TRUE(drawnAs(looks.normalImage));
    const platform::Vector2 at =
        Hold().Owner().GetComponent<platform::RectTransform>()->ScreenCenter();
    input->PointerDown(at.x, at.y);
    // The purchases come at passes 0, 8 and 11, so the last pass still covers the third. They
    // leave 15 of 45 diamonds, enough for the normal look to return on release.
    for (int frame = 0; frame < 12; ++frame) {  // three purchases, the row refreshed after each
        engine.HeadlessFrame();
        ASSERT_TRUE(drawnAs(looks.pressedImage)) << "frame " << frame << ", " << Bought();
    }
    EXPECT_EQ(Bought(), 3);
    input->PointerUp(at.x, at.y);
    engine.HeadlessFrame();
    EXPECT_TRUE(drawnAs(looks.normalImage));
    HoldButtonFor(0.2);  // the last purchase it can pay
    EXPECT_TRUE(drawnAs(looks.disabledImage));
}

TEST_F(HoldButtonTest, PressingAnUnusableButtonDoesNothingAndKeepsItsLook) {
    OpenWith(5);
    ASSERT_FALSE(Hold().Interactable());
    EXPECT_EQ(Shown(), Hold().buttonValues.disabledImage);
    HoldButtonFor(0.5);
    EXPECT_TRUE(clickFrames.empty());
    EXPECT_EQ(Bought(), 0);
    EXPECT_EQ(Shown(), Hold().buttonValues.disabledImage);
    EXPECT_FALSE(Hold().holdSequence.has_value());
}

TEST_F(HoldButtonTest, ACreditMakesTheButtonUsableAtTheWalletsNextChange) {
    OpenWith(15);
    HoldButtonFor(0.5);
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(Shown(), Hold().buttonValues.disabledImage);
    Credit(10);
    EXPECT_EQ(Shown(), Hold().buttonValues.disabledImage) << "refreshed before the credit";
    // A change of zero leaves the balance at 15 but refreshes the row again, which now sees the
    // earlier credit.
    Credit(0);
    EXPECT_EQ(Shown(), Hold().buttonValues.normalImage);
    TapButton();
    EXPECT_EQ(Bought(), 2);
}

TEST_F(HoldButtonTest, TheHoldStandsStillWhileTheGameIsPaused) {
    OpenWith(100);
    const platform::Vector2 at =
        Hold().Owner().GetComponent<platform::RectTransform>()->ScreenCenter();
    input->PointerDown(at.x, at.y);
    engine.HeadlessFrame();
    platform::Time::SetTimeScaleAndFixedStep(0.0f);
    engine.RunSeconds(1.0);
    EXPECT_EQ(Bought(), 1);
    platform::Time::SetTimeScaleAndFixedStep(1.0f);
    // Paused time added nothing to the hold, so 0.27 s more passes the step at 0.25 s but not the
    // one at 0.35 s.
    engine.RunSeconds(0.27);
    EXPECT_EQ(Bought(), 2);
    input->PointerUp(at.x, at.y);
    engine.HeadlessFrame();
}

}  // namespace
