/*
 * Checks the forge tutorial and what the forge keeps between visits. The tutorial tests go through
 * the hints, from buying to merging to filling a slot, and follow which texts and hands are
 * active; the end is the Tutorial key turning 1, which a drop on a slot brings about. The save
 * tests write piece counts and slot grades into the store and compare the launched board with
 * them, or play and read the keys back. Keys meant for a visit must be written before its launch,
 * as the board is restored at the start.
 */
#include <algorithm>

#include "forge/ForgeFixture.h"
#include "platform/ui/UiModule.h"

using platform::SceneObject;
using platform::Store;
using platform::Vector3;

namespace {

class TutorialTest : public ForgeFixture {
  protected:
    // Each test begins at step 1 with the start panel passed, and with coins for the ores it buys.
    void SetUp() override {
        Open(2);
        GiveCoins(500);
    }
    bool Shown(const platform::Ref<SceneObject>& object) { return object->ActiveSelf(); }
    SceneObject* Hand() { return Board().handTutorial; }
    // The hand moves at height 4, above the pieces, so their positions are lifted there and
    // distances to it count only x and z.
    static Vector3 AtHandHeight(Vector3 p) { return {p.x, 4.0f, p.z}; }
};

TEST_F(TutorialTest, TheFourStepsBuyMergeSetIntoTheSwordAndEnd) {
    EXPECT_TRUE(Shown(Board().text1));
    EXPECT_TRUE(Shown(Board().ButtonHands));
    EXPECT_FALSE(Shown(Board().text2));
    EXPECT_FALSE(Shown(Hand()));

    Board().AddOre();
    EXPECT_TRUE(Shown(Board().text1)) << "one ore bought: still step 1";
    Board().AddOre();
    EXPECT_FALSE(Shown(Board().text1));
    EXPECT_FALSE(Shown(Board().ButtonHands));
    EXPECT_TRUE(Shown(Board().text2));
    ASSERT_TRUE(Shown(Hand()));
    const Vector3 from = AtHandHeight(Board().shard1->Position());
    const Vector3 to = AtHandHeight(Board().shard2->Position());
    EXPECT_EQ(Hand()->Position(), from);
    // The hand travels from the first ore to the second, over and over. After 1 s it must be more
    // than 0.5 from either end, and after 2.5 s nearer the start than it was at 1 s.
    Seconds(1.0);
    const Vector3 midway = Hand()->Position();
    EXPECT_GT(glm::distance(midway, from), 0.5f);
    EXPECT_GT(glm::distance(midway, to), 0.5f);
    Seconds(1.5);
    EXPECT_LT(glm::distance(Hand()->Position(), from), glm::distance(midway, from))
        << "it starts again from the first ore";

    Seconds(1.0);
    // The dragged ore merges into the one under it, so shard2 is the piece that remains and the
    // one pressed further down.
    Drag(Board().shard1, Ground(Board().shard2));
    EXPECT_FALSE(Shown(Board().text2));
    EXPECT_TRUE(Shown(Board().text3));
    ASSERT_TRUE(Shown(Hand()));
    EXPECT_LT(glm::distance(Hand()->Position(), AtHandHeight(Board().gemList.front()->Position())),
              0.3f);
    // The merge alone does not end the tutorial; the key stays 0 until the drop on a slot.
    Seconds(0.5);
    EXPECT_EQ(Store::GetInt("Tutorial"), 0);

    PressOn(Board().shard2);
    EXPECT_FALSE(Shown(Hand())) << "picking a piece hides the hand";
    DropAt(OverSlot(3));
    EXPECT_EQ(Store::GetInt("Tutorial"), 1);
    EXPECT_FALSE(Shown(Board().text3));
}

// A board merge during step 1 already showed step 3; the second purchase then changes the texts
// and leaves the hand on its way, since the first ore is gone.
TEST_F(TutorialTest, AFirstOreMergedAwayBeforeTheSecondPurchaseLeavesTheHandWhereItIs) {
    Board().AddOre();
    // A piece that was not bought serves as the merge partner, so step 3 is reached after a single
    // purchase.
    platform::Ref<SceneObject> other = Piece(3, {4.0f, 0.0f, 9.0f});
    Drag(Board().shard1, Ground(other));
    Seconds(0.3);
    ASSERT_FALSE(Board().shard1);
    EXPECT_TRUE(Shown(Board().text3));
    const Vector3 before = Hand()->Position();
    Board().AddOre();
    EXPECT_FALSE(Shown(Board().text1));
    EXPECT_TRUE(Shown(Board().text2));
    EXPECT_EQ(Hand()->Position(), before);
    // One frame later the hand has moved by less than 0.3: it goes on from its place and does not
    // jump to another start.
    Frames(1);
    EXPECT_LT(glm::distance(Hand()->Position(), before), 0.3f);
}

TEST_F(TutorialTest, ADropOutsideTheBoardEndsTheTutorialWhateverStepIsShown) {
    platform::Ref<SceneObject> piece = Piece(2, {2.0f, 0.0f, 6.0f});
    Drag(piece, OverSlot(1));
    EXPECT_EQ(Store::GetInt("Tutorial"), 1);
    // In a running tutorial these two purchases would lead to step 2.
    Board().AddOre();
    Board().AddOre();
    EXPECT_FALSE(Shown(Board().text2)) << "the tutorial is over";
    EXPECT_FALSE(Shown(Board().text1)) << "its end hid the first hint";
}

// However early the tutorial ends, none of its hints stays: not the texts, not the hands.
TEST_F(TutorialTest, TheEndOfTheTutorialAtAnyStepHidesEveryHint) {
    for (int step = 1; step <= 3; ++step) {
        // The pass before left the Tutorial key at 1, so the store is emptied and the scene
        // launched again before the next step is tried.
        Store::DeleteAll();
        Relaunch();
        GiveCoins(500);
        Board().AddOre();
        // One ore stays in step 1, two reach step 2, and merging the two reaches step 3.
        if (step >= 2) Board().AddOre();
        Seconds(1.5);
        if (step == 3) {
            Drag(Board().shard1, Ground(Board().shard2));
            Seconds(0.5);
        }
        ASSERT_TRUE(Shown(step == 1   ? Board().text1
                          : step == 2 ? Board().text2
                                      : Board().text3))
            << "step " << step;
        // The list has a first piece at every step: the single ore, one of the two, or the merged
        // one.
        Drag(Board().gemList.front(), OverSlot(4));
        EXPECT_EQ(Store::GetInt("Tutorial"), 1);
        for (SceneObject* hint : {Board().text1.Get(), Board().text2.Get(), Board().text3.Get(),
                                  Board().ButtonHands.Get(), Hand()})
            EXPECT_FALSE(hint->ActiveSelf()) << hint->Name() << " after step " << step;
    }
}

// Where in the draw order the graphics of an object and its children come: first and last.
std::pair<int, int> DrawnAt(const std::string& name) {
    // Walks from each drawn graphic up through its parents, so children count for the named
    // object. Graphics 4, 5 and 9 under it give {4, 9}; if none is drawn the result is {-1, -1}.
    std::vector<platform::UiDrawItem> drawn;
    platform::UiModule::Get().CollectDrawList(drawn);
    std::pair<int, int> at{-1, -1};
    for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
        for (const SceneObject* o = &drawn[static_cast<std::size_t>(i)].graphic->Owner(); o;
             o = o->Parent()) {
            if (o->Name() != name) continue;
            if (at.first < 0) at.first = i;
            at.second = i;
        }
    }
    return at;
}

TEST_F(TutorialTest, ThePanelsAreDrawnOverTheHints) {
    // A higher index is drawn later, so a panel covers both hints when it starts after the later
    // of them. If neither hint were drawn this would be -1, and the test stops there instead of
    // passing on nothing.
    const int hints = std::max(DrawnAt("TutorialText1").second, DrawnAt("ButtonHands").second);
    ASSERT_GE(hints, 0);
    for (const char* panel : {"PausePanel", "LevelCompletePanel", "LevelFailPanel"}) {
        SceneObject* object = engine.ActiveScene().FindObject(panel, true);
        object->SetActive(true);
        // A panel that is not drawn gives -1 and fails here too.
        EXPECT_GT(DrawnAt(panel).first, hints) << panel;
        object->SetActive(false);
    }
}

TEST_F(TutorialTest, AFinishedTutorialShowsNothingInTheNextVisit) {
    Store::SetInt("Tutorial", 1);
    // No first tap here: the hints must be absent from the start of the scene.
    Launch(2);
    EXPECT_FALSE(Shown(Board().text1));
    EXPECT_FALSE(Shown(Board().ButtonHands));
}

class SaveTest : public ForgeFixture {};

TEST_F(SaveTest, LeavingSavesTheBoardWithoutTheSlotPiecesAndTheSlotsGrades) {
    Open(2);
    // Three pieces two units apart, at x 0.5, 2.5 and 4.5; they stay separate and are saved as a
    // count of 3.
    for (int i = 0; i < 3; ++i)
        Piece(2, {0.5f + 2.0f * static_cast<float>(i), 0.0f, 4.0f});
    platform::Ref<SceneObject> four = Piece(4, {3.0f, 0.0f, 10.0f});
    Drag(four, OverSlot(2));
    Seconds(0.5);
    // A stale grade for a slot that holds nothing: unless leaving overwrites it, the next visit
    // would restore a piece nobody put there.
    Store::SetInt("UpgradeGem3", 5);
    Press("LeaveForgeButton");
    EXPECT_EQ(Store::GetInt("Gem2"), 3);
    EXPECT_EQ(Store::GetInt("Gem4"), 0);
    EXPECT_EQ(Store::GetInt("UpgradeGem2"), 4);
    EXPECT_EQ(Store::GetInt("UpgradeGem3"), 0) << "an empty slot saves 0";
    EXPECT_EQ(Count("Save Gem"), 1);
    EXPECT_EQ(Board().gemList.size(), 3u) << "the slot's piece left the list";
    Seconds(0.6);
    EXPECT_EQ(Build(), 3);
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 1) << "leaving the forge is not a new level";

    // The board is restored in another forge scene than the one that saved it, build 4 instead of
    // 2.
    Store::SetInt("lastPlayedLevel", 4);
    engine.LoadSceneNow(4);
    Frames(2);
    int grade2 = 0;
    for (const auto& piece : Board().gemList)
        grade2 += GemOf(piece).gemIndex == 2 && !GemOf(piece).isUpgradeGem;
    EXPECT_EQ(grade2, 3);
    EXPECT_EQ(Board().gemList.size(), 4u);
    EXPECT_EQ(Slot(2).Grade(), 4);
    EXPECT_EQ(Board().swordIndex, 15);
    EXPECT_TRUE(Slot(3).isEmpty);
}

TEST_F(SaveTest, ACorruptCountOfPiecesIsCappedWithALineNamingTheKey) {
    Store::SetInt("Gem3", 100000);
    Launch(2);
    Frames(1);
    // No slot is filled, so the size of the list is the number of pieces on the board.
    EXPECT_EQ(Board().gemList.size(),
              static_cast<std::size_t>(MergeController::kMostPiecesOnTheBoard));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Gem3") == 0; }),
              1);
}

TEST_F(SaveTest, ABoardOfMorePiecesThanItHoldsKeepsTheHighestGradesWithALinePerKeyCut) {
    // 260 pieces are asked for. Grades 9 and 4 take 60 + 50 = 110 places and grade 1 gets what is
    // left. The expectations hold only for a limit from 110 to 150: below that grade 4 would be
    // cut too, and above it 150 pieces of grade 1 could not fill the board at the second visit.
    Store::SetInt("Gem1", 150);
    Store::SetInt("Gem4", 50);
    Store::SetInt("Gem9", 60);
    Launch(2);
    Frames(1);
    // Indexed by grade, 1 to 10; entry 0 stays empty.
    int byGrade[11] = {};
    for (const auto& piece : Board().gemList) {
        if (!GemOf(piece).isUpgradeGem) ++byGrade[GemOf(piece).gemIndex];
    }
    EXPECT_EQ(byGrade[9], 60);
    EXPECT_EQ(byGrade[4], 50);
    EXPECT_EQ(byGrade[1], MergeController::kMostPiecesOnTheBoard - 110);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Gem1 holds 150") == 0; }),
              1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Gem4") == 0; }),
              0);
    // None is lost: the ones the board had no room for stay saved, and come at a later visit.
    Board().SaveBoard();
    EXPECT_EQ(Store::GetInt("Gem1"), 150);
    // With the higher grades gone, the pieces of grade 1 fill the board alone, and those still
    // without room remain in the saved count.
    Store::SetInt("Gem9", 0);
    Store::SetInt("Gem4", 0);
    Launch(2);
    Frames(1);
    EXPECT_EQ(Board().PiecesOnTheBoard(), MergeController::kMostPiecesOnTheBoard);
    EXPECT_EQ(Store::GetInt("Gem1"), 150);
}

// A player with coins for a thousand ores: the button stops when the board is full, nothing is
// charged for an ore that is not there, and every piece bought is there at the next visit.
TEST_F(SaveTest, TheBuyButtonStopsAtWhatTheBoardHoldsAndNoBoughtPieceIsLost) {
    // The tutorial counts as finished, so its hints play no part in the purchases.
    Store::SetInt(SaveLoadManager::forgeTutorial, 1);
    Launch(2);
    FirstTap();
    // So many coins that a full board turns the button off, and not the price.
    CurrenciesHandler::GetInstance()->UpdateCurrency(100000000, CurrencyTypes::Coins);
    int pressed = 0;
    // The bound of 1000 ends the loop should the button never go off; the check of the count then
    // fails.
    for (; pressed < 1000 && Board().buyButton->IsInteractable(); ++pressed) {
        Press("BuyOreButton");
    }
    EXPECT_EQ(pressed, MergeController::kMostPiecesOnTheBoard);
    EXPECT_EQ(Board().buyText->text, "FULL");
    EXPECT_FALSE(Board().buyCoin->ActiveInHierarchy()) << "no coin beside FULL";
    const int64_t coins = CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Coins);
    // Buys past the button, so the board itself has to refuse the ore and leave the coins alone.
    Board().AddOre();
    EXPECT_EQ(CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Coins), coins);
    EXPECT_EQ(Store::GetInt("ShardCount"), pressed);
    Seconds(2.0);
    Launch(2);
    Frames(1);
    EXPECT_EQ(Board().PiecesOnTheBoard(), pressed) << "every bought piece is there";
    // The log spans the whole test, so this holds for both launches: neither reported a count cut
    // to the board's limit.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("the board takes") != std::string::npos;
    }));
}

}  // namespace
