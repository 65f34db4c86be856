/*
 * Plays the forge's board and checks its prices and its handling of pieces: buying ore, where it
 * lands, picking, holding and dropping, leaving, and the first tap on a forge that opens behind
 * TAP TO START. The price follows from ShardCount in the store, and the buy button from the price
 * and the coins. Picks and drops are read from the logged lines, where "Gem" marks a pick and "2"
 * a drop that stays on the board. Scene 2 is the forge and scene 1 a run.
 */
#include <algorithm>

#include "forge/ForgeFixture.h"

using platform::SceneObject;
using platform::Store;
using platform::Vector3;

namespace {

class BoardTest : public ForgeFixture {
  protected:
    void SetUp() override { Open(2); }

    bool BuyUsable() { return Board().buyButton->Interactable(); }
    std::string Price() { return Board().buyText->text; }
    Vector3 SpawnAt(int index) {
        return Board().spawnPositions[static_cast<std::size_t>(index)]->Position();
    }
};

TEST_F(BoardTest, ThePriceStartsAtTenAndRisesByFivePerOreEverBought) {
    EXPECT_EQ(Price(), "10");
    GiveCoins(100);
    // A purchase costs the price shown before it, so 10, 15 and 20 are paid and the next price is
    // 10 + 5 × 3 = 25.
    for (int i = 0; i < 3; ++i)
        Board().AddOre();
    EXPECT_EQ(Price(), "25");
    EXPECT_EQ(Store::GetInt("ShardCount"), 3);
    EXPECT_EQ(Coins(), 100 - 10 - 15 - 20);
}

TEST_F(BoardTest, ACorruptOreCountIsReportedOnceAndPricesAsTheNearestCountAPlayerCanHave) {
    struct Case {
        int saved;
        int price;
    };
    // The count is held between 0 and 100000000. So -7 prices as 0 ore, which is 10, and two
    // billion as a hundred million, which is 10 + 5 × 100000000 = 500000010 and still fits an int.
    for (const Case c : {Case{-7, 10}, Case{2000000000, 500000010}}) {
        Store::SetInt("ShardCount", c.saved);
        lines.clear();
        Board().UpdateButton();
        EXPECT_EQ(Price(), std::to_string(c.price)) << c.saved;
        Board().UpdateButton();
        ASSERT_EQ(lines.size(), 1u) << "told once, not at every refresh";
        // A search back from position 0 can match just at the start, so this tests the beginning
        // of the line and leaves its ending free.
        EXPECT_EQ(lines[0].rfind("ShardCount holds " + std::to_string(c.saved), 0), 0u);
        EXPECT_EQ(Price(), std::to_string(c.price)) << c.saved;
    }
}

// The font's digits are at most 0.7 of its size wide: the dearest ore's price, left-aligned
// right of the coin, has room on every screen.
TEST_F(BoardTest, EveryPriceTheGameCanReachFitsBesideTheCoin) {
    for (const char* screen : {"540x960", "540x1200", "1080x1920"}) {
        const std::string size(screen);
        const int width = std::stoi(size.substr(0, size.find('x')));
        const int height = std::stoi(size.substr(size.find('x') + 1));
        input->SetScreenSize(width, height);
        // Opened after the size is set, so that the board is laid out for this screen.
        Open(2);
        Store::SetInt("ShardCount", 2000000000);
        Board().UpdateButton();
        platform::Text& text = *Board().buyText;
        platform::RectTransform& label = *text.Owner().GetComponent<platform::RectTransform>();
        platform::RectTransform& coin =
            *text.Owner().Parent()->Find("CoinIcon")->GetComponent<platform::RectTransform>();
        const platform::Rect shown = label.ScreenRect();
        // Font sizes are in canvas units and the rectangles in pixels. The nine digits of the
        // dearest price need 9 × 0.7 = 6.3 font sizes, scaled by this factor.
        const float pixelsPerUnit = shown.width / label.Size().x;
        const float needed =
            0.7f * text.fontSize * pixelsPerUnit * static_cast<float>(text.text.size());
        EXPECT_EQ(text.text, "500000010");
        EXPECT_EQ(text.alignment, platform::TextAlignment::Left);
        EXPECT_GE(shown.x, coin.ScreenRect().Max().x) << screen;
        EXPECT_GE(shown.width, needed) << screen;
        EXPECT_LE(shown.Max().x, Board()
                                     .buyButton->Owner()
                                     .GetComponent<platform::RectTransform>()
                                     ->ScreenRect()
                                     .Max()
                                     .x)
            << screen;
    }
}

TEST_F(BoardTest, TheBuyButtonIsUsableExactlyWhenTheCoinsCoverThePrice) {
    struct Case {
        int coins;
        bool usable;
    };
    for (const Case c : {Case{9, false}, Case{10, true}, Case{11, true}}) {
        // GiveCoins adds to what is there, so the difference is given: going from 9 to 10 coins
        // adds 1.
        GiveCoins(c.coins - static_cast<int>(Coins()));
        Board().UpdateButton();
        EXPECT_EQ(BuyUsable(), c.usable) << c.coins << " coins";
    }
}

TEST_F(BoardTest, CoinsEarnedInTheForgeMakeTheOreAffordableAtOnce) {
    EXPECT_FALSE(BuyUsable());
    // UpdateButton is not called here; earning the coins has to refresh the button. The 70 coins
    // left after paying 10 show that the key brought the total to 80.
    Key(platform::KeyCode::Space);
    EXPECT_TRUE(BuyUsable());
    Press("BuyOreButton");
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(Price(), "15");
}

TEST_F(BoardTest, TheFirstOreOfAVisitLandsOnSpawnFourTheSecondOnThirteenThenAnyPoint) {
    GiveCoins(1000);
    // Copied as plain positions, because the scene that owns the spawn points is loaded anew
    // between the visits.
    std::vector<Vector3> spawns;
    for (const auto& spawn : Board().spawnPositions)
        spawns.push_back(spawn->Position());
    for (int visit = 0; visit < 2; ++visit) {
        for (int i = 0; i < 3; ++i)
            Board().AddOre();
        const auto& list = Board().gemList;
        Frames(1);
        // Counted from the end, since on the second visit the list can already hold pieces from
        // the first.
        const std::size_t first = list.size() - 3;
        EXPECT_EQ(list[first]->Position(), SpawnAt(4)) << "visit " << visit;
        EXPECT_EQ(list[first + 1]->Position(), SpawnAt(13)) << "visit " << visit;
        // The third point is not fixed, so the test asks just whether it is one of the spawn
        // points.
        EXPECT_NE(std::find(spawns.begin(), spawns.end(), list[first + 2]->Position()),
                  spawns.end());
        EXPECT_EQ(GemOf(list[first + 2]).gemIndex, 1) << "bought ore is grade 1";
        if (visit == 0) {
            InGameUI::instance->LoadNextLevelpreparation();
            Seconds(0.6);
            // Leaving moves the player on to another level, so the saved level is set back to
            // bring up the forge again.
            Store::SetInt("lastPlayedLevel", 2);
            engine.LoadSceneNow(2);
            Frames(1);
        }
    }
}

TEST_F(BoardTest, ADropOnTheBoardsEdgeStaysAndJustPastItGoesToTheField) {
    struct Case {
        Vector3 at;
        bool stays;
    };
    // The board reaches from -1 to 6.5 in x and from 0.4 to 13.5 in z, with the edges included; a
    // hundredth past 6.5 or below 0.4 is already off.
    const Case cases[] = {{{6.5f, 4.0f, 6.0f}, true},   {{2.0f, 4.0f, 0.4f}, true},
                          {{-1.0f, 4.0f, 6.0f}, true},  {{2.0f, 4.0f, 13.5f}, true},
                          {{6.51f, 4.0f, 6.0f}, false}, {{2.0f, 4.0f, 0.39f}, false}};
    platform::Ref<SceneObject> piece = Piece(3, {2.0f, 0.0f, 6.0f});
    for (const Case& c : cases) {
        PressOn(piece);
        SceneObject* model = Model(piece);
        // Placed directly instead of dragged, because a finger in pixels could not hit the edge
        // exactly.
        model->SetPosition(c.at);
        const std::size_t before = lines.size();
        const platform::Vector2 finger = ScreenOf(c.at);
        input->PointerUp(finger.x, finger.y);
        Frames(1);
        const bool stayed = lines.size() > before && lines.back() == "2";
        EXPECT_EQ(stayed, c.stays) << c.at.x << ", " << c.at.z;
        EXPECT_EQ(Kinematic(model), !c.stays) << "a piece off the board slides back first";
        // Gives a piece that was dropped off the board time to slide back before the next case
        // presses on it.
        Seconds(1.5);
    }
}

TEST_F(BoardTest, APressAndAReleaseInOneFramePickLiftAndDropThePiece) {
    platform::Ref<SceneObject> piece = Piece(2, {3.0f, 0.0f, 7.0f});
    const platform::Vector2 at = ScreenOf(Model(piece)->Position());
    input->PointerDown(at.x, at.y);
    input->PointerUp(at.x, at.y);
    lines.clear();
    // Both pointer events fall into this one frame, so the pick and the drop must be handled
    // within it and in that order.
    Frames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"Gem", "2"}));
    EXPECT_FALSE(Kinematic(Model(piece)));
}

TEST_F(BoardTest, APressBesideEveryPieceOrAReleaseWithNothingHeldPicksNothing) {
    Piece(2, {3.0f, 0.0f, 7.0f});
    const platform::Vector2 empty = ScreenOf({0.0f, 0.0f, 12.0f});
    lines.clear();
    input->PointerDown(empty.x, empty.y);
    // The press is held for a second frame, so that a late pick would show as well.
    Frames(2);
    input->PointerUp(empty.x, empty.y);
    Frames(1);
    EXPECT_EQ(Count("Gem"), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(BoardTest, OnceLeavingHasBegunNoOreIsSoldAndNoPieceIsPicked) {
    GiveCoins(100);
    platform::Ref<SceneObject> piece = Piece(2, {3.0f, 0.0f, 7.0f});
    Press("LeaveForgeButton");
    // Read after leaving has begun, so a change by the press that follows would stand out.
    const int saved = Store::GetInt("Gem2");
    // Called directly, past the button, so the refusal has to come from the board itself.
    Board().AddOre();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Store::GetInt("ShardCount"), 0);
    lines.clear();
    PressOn(piece);
    EXPECT_EQ(Count("Gem"), 0);
    EXPECT_EQ(Store::GetInt("Gem2"), saved);
    Seconds(0.6);
    EXPECT_EQ(Build(), 3);
}

}  // namespace

namespace {

TEST_F(BoardTest, AHeldPieceFollowsTheFingerOnlyATenthOfASecondAfterThePress) {
    Open(2);
    SceneObject* piece = Piece(2, {2.0f, 0.0f, 6.0f});
    SceneObject* model = Model(piece);
    const float startX = model->Position().x;
    const platform::Vector2 at = ScreenOf(model->Position());
    input->PointerDown(at.x, at.y);
    Frames(1);
    const platform::Vector2 target = ScreenOf({4.5f, 0.0f, 8.0f});
    // The finger is already elsewhere while the lift runs, so the unchanged x below shows that the
    // lift holds the piece back.
    input->PointerMove(target.x, target.y);
    Frames(3);  // the lift's 0.1 s ends in the sequence phase of the third frame
    EXPECT_FLOAT_EQ(model->Position().x, startX);
    Frames(1);
    EXPECT_GT(model->Position().x, startX + 1.0f);
}

}  // namespace

namespace {

TEST_F(BoardTest, ThePointerHandIsScaledLikeTheLevelCanvasOnEveryScreen) {
    // A narrow screen and a wide one, with width to height ratios of 0.45 and 0.75.
    for (const auto& [width, height] : {std::pair{1080, 2400}, std::pair{1536, 2048}}) {
        input->SetScreenSize(width, height);
        Launch(2);
        Frames(1);
        SceneObject* handCanvas = engine.ActiveScene().FindObject("HandCanvas");
        ASSERT_NE(handCanvas, nullptr);
        EXPECT_EQ(handCanvas->GetComponent<platform::CanvasScaler>()->referenceResolution,
                  InGameUI::instance->GetComponent<platform::CanvasScaler>()->referenceResolution)
            << width << "x" << height;
    }
}

// A forge reached after the launch has left its start panel opens behind TAP TO START.
class ForgeFirstTapTest : public ForgeFixture {
  protected:
    // The run started here uses up the launch's start panel, so the forge opened next shows
    // TapToStart instead.
    void SetUp() override {
        Launch(1);
        FirstTap();
    }
    // A fatal assertion returns from the function it stands in, so this helper must return void.
    void OpenForgeBehindTapToStart() {
        Launch(2);
        ASSERT_TRUE(IsShown("TapToStart"));
        ASSERT_FALSE(InGameUI::instance->levelStarted);
    }
};

TEST_F(ForgeFirstTapTest, TheFirstTapOnBuyOreWhereTheTutorialPointsStartsTheForgeAndBuys) {
    OpenForgeBehindTapToStart();
    // Exactly the first price, so that a single purchase leaves 0 coins.
    GiveCoins(10);
    ASSERT_TRUE(Board().ButtonHands->ActiveSelf());
    Press("BuyOreButton");
    EXPECT_EQ(Store::GetInt("ShardCount"), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(InGameUI::instance->levelStarted);
    EXPECT_FALSE(IsShown("TapToStart"));
}

TEST_F(ForgeFirstTapTest, TheFirstTapOnAPiecePicksIt) {
    // Saved before the forge opens, so that the board has a piece of grade 1 to pick.
    Store::SetInt("Gem1", 1);
    OpenForgeBehindTapToStart();
    Seconds(1.5);
    SceneObject* piece = Board().gemList.front().Get();
    PressOn(piece);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Gem"), lines.end()) << "the piece is picked";
    EXPECT_TRUE(InGameUI::instance->levelStarted);
}

TEST_F(ForgeFirstTapTest, ARunsTapToStartStillTakesTheFirstTapAlone) {
    // The counterpart to the forge: in a run the same first tap starts the level but must not
    // reach the button under it.
    Launch(1);
    Press("PauseButton");
    EXPECT_TRUE(InGameUI::instance->levelStarted);
    EXPECT_FALSE(IsShown("PausePanel")) << "the tap started the run and went no further";
}

}  // namespace
