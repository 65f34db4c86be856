/*
 * Tests a finish block's cutting: hit points, cut depth, breaking, coin, sound and camera shake.
 * Each test opens a scene through the fixture, fetches blocks by row and position, calls Cut
 * directly and then reads the block's fields and blend shapes. The layout, the saved level and the
 * sword grades have to be in place before Open, because the scene is built from them there. Cut(2)
 * deepens shape 0 and Cut(1) shape 1, while hit points and the cut count are shared by both sides.
 */
#include <cmath>
#include <string>
#include <vector>

#include "FinishFixture.h"

namespace {

// Five rows, each holding one block of every variant (block index = variant).
content::FinishLayout EveryVariantInFiveRows() {
    // Rows stand at 6, 9, 12, 15 and 18, so the wall at 30 lies past the last one. In each row the
    // blocks sit at x from -2 to 2, in variant order.
    content::FinishLayout every;
    for (int r = 0; r < 5; ++r) {
        content::FinishLayout::Row row{.distance = 6.0f + 3.0f * static_cast<float>(r)};
        for (int v = 0; v < FinishCutter::kVariantCount; ++v)
            row.blocks.push_back({.variant = v, .x = static_cast<float>(v - 2)});
        every.rows.push_back(row);
    }
    every.wallDistance = 30.0f;
    return every;
}

struct VariantCase {
    int level;
    int variant;
    int row;
    float hitPoints;
    int depthPerCut;
};

class FinishVariants : public FinishFixture, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(FinishVariants, HitPointsAndCutDepthFollowTheVariantTheRowAndTheLevel) {
    const VariantCase c = GetParam();
    // The level is stored before Open, as the block's hit points are expected to reflect it as
    // soon as the scene is up.
    platform::Store::SetInt("fakeLevel", c.level);
    layout = EveryVariantInFiveRows();
    Open();
    FinishCutter& block = Block(c.row, c.variant);
    EXPECT_FLOAT_EQ(block.Indexhealth, c.hitPoints);
    EXPECT_EQ(block.healthValue, c.depthPerCut);
    // The block's object has one child for each variant, and just the chosen one may be active.
    for (int v = 0; v < FinishCutter::kVariantCount; ++v)
        EXPECT_EQ(block.Owner().GetChild(v)->ActiveSelf(), v == c.variant) << v;
}

// The variant 0 cases fit a base of 3, 2 and 1 for levels 1, 2 and 3, plus 0.2 for each row: level
// 7 in row 2 gives 1 + 0.4 = 1.4, and level 1 in row 4 gives 3 + 0.8 = 3.8. The cut depth depends
// on the variant alone.
INSTANTIATE_TEST_SUITE_P(
    Table, FinishVariants,
    ::testing::Values(VariantCase{1, 0, 0, 3.0f, 100}, VariantCase{2, 0, 0, 2.0f, 100},
                      VariantCase{3, 0, 0, 1.0f, 100}, VariantCase{7, 0, 2, 1.4f, 100},
                      VariantCase{1, 0, 4, 3.8f, 100}, VariantCase{1, 1, 0, 2.0f, 50},
                      VariantCase{4, 1, 3, 2.6f, 50}, VariantCase{1, 2, 0, 12.0f, 20},
                      VariantCase{1, 2, 3, 13.5f, 20}, VariantCase{1, 3, 4, 90.0f, 12},
                      VariantCase{1, 4, 0, 200.0f, 9}, VariantCase{9, 4, 3, 500.0f, 9}));

// Cuts from the left until the block breaks; how many it took.
int CutsToBreak(FinishCutter& block) {
    int cuts = 0;
    // The limit of 1000 ends the loop for a block that never breaks; the largest count expected
    // below is 200.
    while (!block.IsBroken() && cuts < 1000) {
        block.Cut(2);
        ++cuts;
    }
    return cuts;
}

// Grades are saved from slot 1 upwards, and a list shorter than five leaves the remaining slots
// unset.
struct CutsCase {
    std::vector<int> grades;  // slots 1 to 5
    int swordIndex;
    int variant;  // the only block, first in the row
    int cuts;
};

class FinishCutsNeeded : public FinishFixture, public ::testing::WithParamInterface<CutsCase> {};

TEST_P(FinishCutsNeeded, TheSwordsPowerSetsHowManyCutsABlockTakes) {
    const CutsCase c = GetParam();
    layout.rows = {{.distance = 8.0f, .blocks = {{.variant = c.variant}}}};
    Open(c.grades);
    // The index is checked first, so a wrong cut count can't come from a sword forged differently
    // than the case assumes. At index 35, 45 cuts for 200 hit points mean that each takes at least
    // 200 / 45 = 4.44 and less than 200 / 44 = 4.55.
    ASSERT_EQ(SwordController::instance->swordIndex, c.swordIndex);
    EXPECT_EQ(CutsToBreak(Block(0)), c.cuts);
}

// swordIndex 10 cuts 2 at a time: the variant-1 block's 2 hit points land exactly on 0.
INSTANTIATE_TEST_SUITE_P(Table, FinishCutsNeeded,
                         ::testing::Values(CutsCase{{}, 0, 4, 200},
                                           CutsCase{{3, 3, 3, 3, 3}, 35, 4, 45},
                                           CutsCase{{}, 0, 1, 2}, CutsCase{{2, 2, 2, 1}, 10, 1, 1},
                                           CutsCase{{}, 0, 2, 12},
                                           CutsCase{{3, 3, 3, 3, 3}, 35, 2, 3}));

TEST_F(FinishFixture, CutDepthCountsTheCutsFromBothSides) {
    Open();
    FinishCutter& stone = Block(1);  // variant 2: 20 per cut, 12.5 hit points in row 1
    stone.Cut(2);
    EXPECT_FLOAT_EQ(Shape(stone, 0, 0), 20.0f);
    EXPECT_FLOAT_EQ(Shape(stone, 1, 0), 20.0f);
    EXPECT_FLOAT_EQ(Shape(stone, 0, 1), 0.0f);
    stone.Cut(1);
    // The second cut is the first from this side, yet its shape gets 2 × 20 = 40, because the
    // depth follows all cuts taken so far. Shape 0 keeps its 20 until the next cut from its own
    // side lifts it to 3 × 20 = 60.
    EXPECT_FLOAT_EQ(Shape(stone, 0, 1), 40.0f);
    EXPECT_FLOAT_EQ(Shape(stone, 1, 1), 40.0f);
    EXPECT_FLOAT_EQ(Shape(stone, 0, 0), 20.0f);
    stone.Cut(2);
    EXPECT_FLOAT_EQ(Shape(stone, 1, 0), 60.0f);
    EXPECT_EQ(stone.CutsTaken(), 3);
}

TEST_F(FinishFixture, ABlockThatBreaksLosesItsCollidersDropsItsTopAndPaysOneCoin) {
    Open();
    Start();
    const int64_t before = Coins();
    FinishCutter& wood = Block(0);  // variant 1, first row: 2 hit points
    wood.Cut(2);
    EXPECT_FLOAT_EQ(Shape(wood, 0, 0), 50.0f);
    EXPECT_FLOAT_EQ(Shape(wood, 1, 0), 50.0f);
    EXPECT_FALSE(wood.IsBroken());
    EXPECT_GT(ShakeGain(), 0.0f);

    wood.Cut(2);
    EXPECT_TRUE(wood.IsBroken());
    EXPECT_FLOAT_EQ(Shape(wood, 0, 0), 100.0f);
    EXPECT_FLOAT_EQ(Shape(wood, 1, 0), 100.0f);
    EXPECT_FALSE(wood.BoxColliderObject1->ActiveSelf());
    EXPECT_FALSE(wood.BoxColliderObject2->ActiveSelf());
    // The first index picks the model of variant 1, the second its upper part.
    platform::SceneObject* top = wood.Owner().GetChild(1)->GetChild(1);
    EXPECT_FALSE(top->GetComponent<platform::Rigidbody>()->IsKinematic());
    const float restY = top->Position().y;
    Seconds(0.3);
    EXPECT_GT(top->Position().y, restY + 0.5f) << "the top flies off";
    // The coin is counted after four more seconds, not at the moment of breaking.
    Seconds(4.0);
    EXPECT_EQ(Coins(), before + 1);
}

TEST_F(FinishFixture, ABrokenBlockIgnoresFurtherCuts) {
    Open();
    Start();
    const int64_t before = Coins();
    FinishCutter& wood = Block(0);
    // Both breaking cuts come from the side that writes shape 1, so shape 0 stays at 0 and would
    // reveal a later Cut(2) that still had an effect.
    wood.Cut(1);
    wood.Cut(1);
    ASSERT_TRUE(wood.IsBroken());
    // The wait lets the coin arrive and the shake fade to 0; without it a new shake could not be
    // told from the old one.
    Seconds(4.0);
    ASSERT_EQ(Coins(), before + 1);
    ASSERT_FLOAT_EQ(ShakeGain(), 0.0f);

    const float hitPoints = wood.Indexhealth;
    wood.Cut(1);
    wood.Cut(2);
    EXPECT_FLOAT_EQ(ShakeGain(), 0.0f);
    EXPECT_FLOAT_EQ(wood.Indexhealth, hitPoints);
    EXPECT_EQ(wood.CutsTaken(), 2);
    EXPECT_FLOAT_EQ(Shape(wood, 0, 0), 0.0f);
    Seconds(4.0);
    EXPECT_EQ(Coins(), before + 1);
}

TEST_F(FinishFixture, EachCutSoundsTheBreakSoundsItsOwnAndABrokenBlockIsSilent) {
    Open();
    Start();
    std::vector<std::string> heard;
    auto& plays = platform::AudioModule::Get().OnPlay;
    const auto listening = plays += [&](const std::string& name) { heard.push_back(name); };
    FinishCutter& wood = Block(0);  // 2 hit points: the second cut breaks it
    wood.Cut(2);
    EXPECT_EQ(heard, std::vector<std::string>{"blockCut"});
    // The breaking cut adds a single name: the break sound takes the place of the cut sound.
    wood.Cut(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"blockCut", "blockBreak"}));
    wood.Cut(1);
    EXPECT_EQ(heard.size(), 2u);
    // The listener holds a reference to the local vector, while the engine lives on in the fixture
    // after this body returns, so it has to be removed here.
    plays.Unsubscribe(listening);
}

TEST_F(FinishFixture, TheKeySevenCutsEveryBlockOnceFromTheLeft) {
    Open();
    Start();
    Key(platform::KeyCode::Alpha7);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Block(row).CutsTaken(), 1) << row;
        // Shape 1 still at 0 shows that the key cut from the left. The other shape then holds one
        // cut's depth, 20 for variant 2 and 9 for variant 4.
        EXPECT_FLOAT_EQ(Shape(Block(row), 0, 1), 0.0f) << row;
    }
    EXPECT_FLOAT_EQ(Shape(Block(1), 0, 0), 20.0f);
    EXPECT_FLOAT_EQ(Shape(Block(2), 1, 0), 9.0f);
}

TEST_F(FinishFixture, ACutIndexOfNeitherSideOnlyLowersHitPointsAndShakes) {
    Open();
    FinishCutter& stone = Block(1);
    stone.Cut(3);
    // An ungraded sword takes 1 hit point a cut: 12.5 - 1 = 11.5.
    EXPECT_FLOAT_EQ(stone.Indexhealth, 11.5f);
    EXPECT_FLOAT_EQ(Shape(stone, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(Shape(stone, 0, 1), 0.0f);
    EXPECT_GT(ShakeGain(), 0.0f);
}

}  // namespace
