/*
 * Checks how the grades in the five slots turn into one power figure and how that figure drives
 * the sword: its model, the evolve slider, the level-up animation and the blend shapes. The first
 * two tests call the arithmetic alone; the others run the scene, filling slots from saved grades
 * before the launch or by dragging a piece onto one. The animation tests count time from the
 * release of the finger, so a change to the frames spent in the fixture's drag shifts the moments
 * they expect.
 */
#include <algorithm>
#include <array>

#include "forge/ForgeFixture.h"
#include "forge/SwordPower.h"
#include "platform/tween/Tween.h"

using platform::SceneObject;
using platform::Store;
using platform::Vector3;

namespace {

// A grade from 1 to 10 is worth 2^grade - 1, so grade 3 gives 8 - 1 = 7, and a grade outside that
// range is worth 0. The figure adds the slots up: five of grade 2 give 5 * 3 = 15.
TEST(SwordPowerTest, EachSlotAddsTwoToTheGradeMinusOne) {
    EXPECT_EQ(SwordPower::GradeValue(1), 1);
    EXPECT_EQ(SwordPower::GradeValue(3), 7);
    EXPECT_EQ(SwordPower::GradeValue(10), 1023);
    EXPECT_EQ(SwordPower::GradeValue(0), 0);
    EXPECT_EQ(SwordPower::GradeValue(11), 0);
    EXPECT_EQ(SwordPower::GradeValue(-3), 0);
    EXPECT_EQ(SwordPower::Figure(std::array{1, 1, 1, 1, 1}), 5);
    EXPECT_EQ(SwordPower::Figure(std::array{2, 2, 2, 2, 2}), 15);
    EXPECT_EQ(SwordPower::Figure(std::array{0, 7, 0, 0, 0}), 127);
    EXPECT_EQ(SwordPower::Figure(std::array{10, 10, 10, 10, 10}), 5115);
}

// The slider shows how far the figure lies above the start of its band: 127 is in band 3, which
// starts at 75, so it stands at 52 of 80. The rows take both ends of each band, where an error of
// one would show. In the last band the value may pass the maximum: 5115 - 2550 = 2565, against
// 2555.
TEST(SwordPowerTest, TheNineBandsTheirSliderMaximaAndValues) {
    struct Case {
        int figure;
        int band;
        int sliderMax;
        float slider;
    };
    const Case cases[] = {{0, 0, 15, 0},       {5, 0, 15, 5},         {14, 0, 15, 14},
                          {15, 1, 20, 0},      {34, 1, 20, 19},       {35, 2, 40, 0},
                          {74, 2, 40, 39},     {75, 3, 80, 0},        {127, 3, 80, 52},
                          {154, 3, 80, 79},    {155, 4, 160, 0},      {314, 4, 160, 159},
                          {315, 5, 320, 0},    {634, 5, 320, 319},    {635, 6, 640, 0},
                          {1274, 6, 640, 639}, {1275, 7, 1280, 0},    {2549, 7, 1280, 1274},
                          {2550, 8, 2555, 0},  {5105, 8, 2555, 2555}, {5115, 8, 2555, 2565}};
    for (const Case& c : cases) {
        const int band = SwordPower::BandOf(c.figure);
        EXPECT_EQ(band, c.band) << c.figure;
        EXPECT_EQ(SwordPower::kBands[static_cast<std::size_t>(band)].sliderMax, c.sliderMax)
            << c.figure;
        EXPECT_EQ(SwordPower::SliderValue(c.figure), c.slider) << c.figure;
    }
}

class SwordTest : public ForgeFixture {
  protected:
    // Looks the mesh up anew at each call, since the shown model changes with the band; two calls
    // in one test may read different models.
    platform::SkinnedMesh& Mesh() {
        return *GameManager::instance->sword->GetComponent<platform::SkinnedMesh>();
    }
    // The level-up lifts this parent from 2.2 to 5.0 and lets it down again, so its height tells
    // how far the animation has come.
    SceneObject* Holder() { return Sword(0)->Parent(); }
};

TEST_F(SwordTest, RestoredSlotsGiveTheFigureTheBandsModelAndTheSliderAtStart) {
    // Grade 6 gives 63 and grade 2 gives 3, so the figure is 66. Band 2 starts at 35, which leaves
    // 31 of 40 on the slider.
    Store::SetInt("UpgradeGem1", 6);
    Store::SetInt("UpgradeGem4", 2);
    Open(2);
    EXPECT_EQ(Count("Gem Saved"), 2);
    EXPECT_FALSE(Slot(1).isEmpty);
    EXPECT_EQ(Slot(1).a, 6);
    EXPECT_EQ(GemOf(Slot(1).Gem).gemIndex, 6);
    EXPECT_TRUE(GemOf(Slot(1).Gem).isUpgradeGem);
    EXPECT_TRUE(Slot(2).isEmpty);
    EXPECT_EQ(Board().swordIndex, 63 + 3);
    EXPECT_EQ(ShownSword(), 2);
    EXPECT_EQ(GameManager::instance->sword.Get(), Sword(2));
    EXPECT_FALSE(Board().levelUpText->ActiveSelf());
    EXPECT_EQ(Board().evolveSlider->MaxValue(), 40.0f);
    Seconds(0.5);
    EXPECT_EQ(Board().evolveSlider->Value(), 31.0f);
    Seconds(1.0);
    EXPECT_TRUE(Kinematic(Model(Slot(1).Gem))) << "a ready piece stays in its slot";
}

TEST_F(SwordTest, ASavedValueOfZeroOrLessRestoresNothingAndOneAboveTheTopKeepsTheTopGrade) {
    Store::SetInt("UpgradeGem2", -4);
    Store::SetInt("UpgradeGem3", 12);
    Open(2);
    EXPECT_TRUE(Slot(2).isEmpty);
    EXPECT_FALSE(Slot(3).isEmpty);
    EXPECT_EQ(GemOf(Slot(3).Gem).gemIndex, 10);
    // 12 is cut to grade 10, worth 1023; the slot with -4 adds nothing.
    EXPECT_EQ(Board().swordIndex, 1023);
    // Counts lines by how they begin: rfind from position 0 can match only there, so the rest of
    // the message is left open.
    const auto said = [this](const std::string& start) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(said("UpgradeGem2 holds -4, below any grade"), 1);
    EXPECT_EQ(said("UpgradeGem3 holds 12, above the top grade"), 1);
}

TEST_F(SwordTest, AGradeSevenInAnEmptySwordLevelsUpToBandThreeAndEndsWithOnlyThatModel) {
    Open(2);
    platform::Ref<SceneObject> piece = Piece(7, {1.0f, 0.0f, 6.0f});
    Drag(piece, OverSlot(4));
    // The figure and the text change with the drop itself, while the new model comes later in the
    // animation.
    EXPECT_EQ(Board().swordIndex, 127);
    EXPECT_TRUE(Board().levelUpText->ActiveSelf());
    // The holder rests at 2.2, so anything above means it is on its way. At 1.6 s the text has
    // just gone, and another 0.6 s bring the holder back down.
    Seconds(0.3);
    EXPECT_GT(Holder()->Position().y, 2.2f);
    Seconds(1.3);
    EXPECT_EQ(ShownSword(), 3);
    EXPECT_EQ(GameManager::instance->sword.Get(), Sword(3));
    EXPECT_FALSE(Board().levelUpText->ActiveSelf());
    Seconds(0.6);
    EXPECT_NEAR(Holder()->Position().y, 2.2f, 1e-4f);
    EXPECT_EQ(Board().evolveSlider->MaxValue(), 80.0f);
    EXPECT_EQ(Board().evolveSlider->Value(), 52.0f);
}

TEST_F(SwordTest, TheLevelUpStepsComeAtTheirTimes) {
    Open(2);
    platform::Ref<SceneObject> piece = Piece(7, {1.0f, 0.0f, 6.0f});
    // The level-up starts on the frame of the release; a tween takes its first step in the
    // frame it is made, so the holder's 0.5 s rise ends a frame before the 0.5 s wait does.
    Drag(piece, OverSlot(4));
    // Drag has already run the release frame. With it, 13 + 1 frames make 15 steps of the rise,
    // 0.5 s at 30 frames a second, and the wait ends one frame later.
    Frames(13);
    EXPECT_GT(Holder()->Position().y, 2.2f);
    EXPECT_LT(Holder()->Position().y, 5.0f);
    Frames(1);
    EXPECT_NEAR(Holder()->Position().y, 5.0f, 1e-4f);
    EXPECT_FALSE(platform::Tween::IsTweening(Sword(3)));
    Frames(1);  // 0.5 s: the spins begin
    EXPECT_TRUE(platform::Tween::IsTweening(Sword(3)));
    // The change of model comes 0.4 s, or 12 frames, after the spins begin: 11 frames still find
    // the new model hidden, the twelfth shows it.
    Frames(11);
    EXPECT_FALSE(Sword(3)->ActiveSelf());
    Frames(1);  // 0.9 s: the new model alone
    EXPECT_EQ(ShownSword(), 3);
    // From 0.9 s to 1.5 s are 18 frames, checked again one frame before the step and on it.
    Frames(17);
    EXPECT_TRUE(Board().levelUpText->ActiveSelf());
    Frames(1);  // 1.5 s: the text goes and the holder comes down
    EXPECT_FALSE(Board().levelUpText->ActiveSelf());
    EXPECT_LT(Holder()->Position().y, 5.0f);
    EXPECT_GT(Holder()->Position().y, 4.0f);
}

TEST_F(SwordTest, TakingThePieceOutShowsTheFirstModelAtOnceWithoutAnimation) {
    Store::SetInt("UpgradeGem1", 7);
    Open(2);
    Seconds(1.0);
    ASSERT_EQ(ShownSword(), 3);
    // The press alone empties the slot. Its five frames are far fewer than the 0.9 s a level-up
    // needs to change the model, so finding the first model here means that no animation was
    // waited for.
    PressOn(Slot(1).Gem);
    EXPECT_TRUE(Slot(1).isEmpty);
    EXPECT_FALSE(Slot(1).Gem);
    EXPECT_EQ(Board().swordIndex, 0);
    EXPECT_EQ(ShownSword(), 0);
    EXPECT_FALSE(Board().levelUpText->ActiveSelf());
}

TEST_F(SwordTest, TakingAPieceOutDuringTheLevelUpStopsItAndPutsTheHolderBack) {
    Open(2);
    platform::Ref<SceneObject> piece = Piece(7, {1.0f, 0.0f, 6.0f});
    Drag(piece, OverSlot(1));
    // At 0.7 s the holder is up and the spins run, but the new model is due only at 0.9 s, so the
    // press falls in the middle.
    Seconds(0.7);
    ASSERT_TRUE(Board().levelUpText->ActiveSelf());
    PressOn(piece);
    EXPECT_FALSE(Board().levelUpText->ActiveSelf());
    EXPECT_NEAR(Holder()->Position().y, 2.2f, 1e-4f);
    EXPECT_EQ(ShownSword(), 0);
    // Runs past the moments when the change of model and the descent would have come.
    Seconds(2.0);
    EXPECT_EQ(ShownSword(), 0) << "the stopped animation shows no higher model later";
    EXPECT_NEAR(Holder()->Position().y, 2.2f, 1e-4f);
}

TEST_F(SwordTest, TheTestKeyFivePlaysTheLevelUpToTheSecondModel) {
    Open(2);
    Key(platform::KeyCode::Keypad5);
    EXPECT_FALSE(Board().levelUpText->ActiveSelf()) << "the keypad's 5 is not the test key";
    Key(platform::KeyCode::Alpha5);
    EXPECT_TRUE(Board().levelUpText->ActiveSelf());
    Seconds(1.6);
    EXPECT_EQ(ShownSword(), 1);
}

TEST_F(SwordTest, ABlendShapeSlotMovesItsWeightTwoPerFrameUpAndBackDown) {
    Store::SetInt("UpgradeGem2", 4);
    // Launches without the first tap, so that the weight can be read right after the first step.
    Launch(2);
    // Slot 2 drives shape 0 of the shown model; the first frame took the first step.
    EXPECT_EQ(Mesh().GetBlendShapeWeight(0), 2.0f);
    FirstTap();
    // From 2 to 38 are 18 steps of 2: two pass during the first tap and 16 here. One more reaches
    // 40, where the weight stays.
    Frames(16);
    EXPECT_EQ(Mesh().GetBlendShapeWeight(0), 38.0f);
    Frames(1);
    EXPECT_EQ(Mesh().GetBlendShapeWeight(0), 40.0f);
    Frames(5);
    EXPECT_EQ(Mesh().GetBlendShapeWeight(0), 40.0f);
    EXPECT_EQ(Mesh().GetBlendShapeWeight(1), 0.0f);
    PressOn(Slot(2).Gem);
    // Taking the grade 4 out brings the figure from 15 to 0, so Mesh() now reads the first model
    // and not the one whose weight reached 40.
    EXPECT_EQ(Mesh().GetBlendShapeWeight(0), 0.0f) << "the first model was never reshaped";
}

TEST_F(SwordTest, ABlendShapeSlotShowsItsArrowsAndAParticleSlotPlaysItsEffects) {
    Open(2);
    // The slot's methods are called directly, so no piece has to be dragged to see the effects.
    Slot(3).TakeSword();
    EXPECT_TRUE(Slot(3).arrow1->ActiveSelf());
    EXPECT_TRUE(Slot(3).arrow2->ActiveSelf());
    EXPECT_FALSE(Slot(3).arrow3->ActiveSelf());
    Slot(3).GiveSword();
    EXPECT_TRUE(Slot(3).arrow3->ActiveSelf());
    Seconds(1.6);
    EXPECT_FALSE(Slot(3).arrow1->ActiveSelf());
    EXPECT_FALSE(Slot(3).arrow4->ActiveSelf());

    Slot(5).TakeSword();
    // Without this, an empty list would pass the loop below with nothing checked.
    ASSERT_FALSE(Slot(5).particles.empty());
    for (const auto& effect : Slot(5).particles)
        EXPECT_TRUE(effect->IsPlaying());
    Slot(5).GiveSword();
}

TEST_F(SwordTest, SlotsNumberOneToFiveAndTheSecondAndThirdDriveTheTwoBlendShapes) {
    Open(2);
    // Slot(k) reads entry k - 1 of the board's array, so this ties the array's order to the slots'
    // own numbers and object names.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Slot(k).upgradeIndex, k);
        EXPECT_EQ(Slot(k).Owner().Name(), "Slot" + std::to_string(k));
        EXPECT_EQ(Slot(k).isBlendShape, k == 2 || k == 3);
    }
    EXPECT_EQ(Slot(2).blendShapeIndex, 0);
    EXPECT_EQ(Slot(3).blendShapeIndex, 1);
}

TEST_F(SwordTest, TheLevelUpTextPopsInFromNothingEachTimeItIsShown) {
    Open(2);
    SceneObject* text = Board().levelUpText;
    // The second round shows that hiding put the scale back to zero and that showing starts the
    // pop anew.
    for (int time = 0; time < 2; ++time) {
        text->SetActive(true);
        Frames(1);
        EXPECT_LT(text->LocalScale().x, 1.0f);
        Seconds(0.6);
        EXPECT_EQ(text->LocalScale(), Vector3(1.0f));
        text->SetActive(false);
        EXPECT_EQ(text->LocalScale(), Vector3(0.0f));
    }
}

TEST_F(SwordTest, ALevelUpTextHiddenMidPopStaysAtNothingAndPopsAgainWhenShown) {
    Open(2);
    SceneObject* text = Board().levelUpText;
    text->SetActive(true);
    Seconds(0.2);
    text->SetActive(false);
    // As long as a whole pop is given above: a tween still running after the hide would have grown
    // the scale by now.
    Seconds(0.6);
    EXPECT_EQ(text->LocalScale(), Vector3(0.0f));
    text->SetActive(true);
    Frames(1);
    EXPECT_LT(text->LocalScale().x, 1.0f);
}

}  // namespace
