// Paths a player takes through the forge with the finger, checked after every step against
// what the board shows and what a relaunch would restore.
#include <set>

#include "forge/ForgeFixture.h"

using platform::SceneObject;
using platform::Store;
using platform::Vector3;

namespace {

// Starts in the first forge scene and plays longer sequences than a single drop. Pieces come from
// the buy button, so coins, the piece list and the saved state change together as they do in play.
class PlayedPathsTest : public ForgeFixture {
  protected:
    void SetUp() override { OpenForge(); }

    // The last bought piece, once it has scaled in and come to rest.
    SceneObject* Buy() {
        Press("BuyOreButton");
        // A purchase appends its piece, so the last entry is the new one. It must be read before
        // anything else is bought.
        SceneObject* piece = Board().gemList.back();
        Seconds(1.5);
        return piece;
    }
    // Low down is not enough: a kinematic piece is still held or being moved, so physics must have
    // it back as well.
    bool Resting(SceneObject* piece) {
        return Model(piece)->Position().y < 1.5f && !Kinematic(Model(piece));
    }
    // The finger is down for one frame only, shorter than the five PressOn allows for a piece to
    // start following.
    void Tap(Vector3 world) {
        const platform::Vector2 at = ScreenOf(world);
        input->PointerDown(at.x, at.y);
        Frames(1);
        input->PointerUp(at.x, at.y);
        Frames(1);
    }
};

// A piece that grew by a merge forgets what its old model touched: dropped again where nothing
// lies, it falls onto the board.
TEST_F(PlayedPathsTest, AMergedPieceMovedAgainToAnEmptySpotLandsOnTheBoard) {
    for (const bool inSlot : {false, true}) {
        // Wiped before the relaunch so that the second round does not restore the first one's
        // pieces; the coins come afterwards because the wipe would take them too.
        Store::DeleteAll();
        Relaunch();
        GiveCoins(1000);
        platform::Ref<SceneObject> first = Buy();
        platform::Ref<SceneObject> second = Buy();
        if (inSlot) {
            Drag(first, OverSlot(1));
            Seconds(0.5);
            Drag(second, OverSlot(1));
        } else {
            Drag(first, Ground(second));
        }
        Seconds(0.5);
        // The piece that was already there survives a merge: the seated one in a slot, the touched
        // one on the board.
        platform::Ref<SceneObject> grown = inSlot ? Slot(1).Gem : second;
        ASSERT_TRUE(grown);
        ASSERT_EQ(GemOf(grown).gemIndex, 2) << (inSlot ? "slot" : "board");
        lines.clear();
        Drag(grown, {1.0f, 0.0f, 11.0f});
        // The whole list is compared: one pick, then the line for a drop on the board. A false
        // merge with a forgotten contact would write "1" instead.
        EXPECT_EQ(lines, (std::vector<std::string>{"Gem", "2"})) << (inSlot ? "slot" : "board");
        Seconds(1.5);
        EXPECT_TRUE(Resting(grown)) << "y " << Model(grown)->Position().y;
        EXPECT_EQ(Board().gemList.size(), 1u);
    }
}

// Whatever the player does, the saved board is the one on screen at the end of that frame, so
// a kill at any moment keeps coins, ore count and pieces together.
TEST_F(PlayedPathsTest, EveryChangeOfTheBoardIsSavedInItsFrame) {
    GiveCoins(1000);
    std::vector<std::string> steps;
    // Compares two texts built the same way, counts by grade and then the slots. With one grade 2
    // piece on the board both start "0 1 0" and end in five zeros.
    auto check = [&](const std::string& step) {
        EXPECT_EQ(SavedBoard(), LiveBoard()) << step;
        steps.push_back(step);
    };
    // Pressed directly, since Buy waits 1.5 s and would hide a save that came late.
    Press("BuyOreButton");
    check("bought");
    // The first ore costs 10 of the 1000 coins given.
    EXPECT_EQ(Store::GetString("Currency_Coins"), "990");
    EXPECT_EQ(Store::GetInt("ShardCount"), 1);
    Seconds(1.5);
    SceneObject* second = Buy();
    check("bought again");
    // The first piece merges into the second, so second remains valid as a grade 2 piece for the
    // steps below.
    Drag(Board().gemList.front(), Ground(second));
    Seconds(0.3);
    check("merged");
    Drag(second, OverSlot(2));
    check("set into a slot");
    Seconds(0.5);
    PressOn(second);
    // The finger is still down here: a piece taken from a slot already counts as lying on the
    // board while it is held, so a kill at this moment would not lose it.
    check("taken out");
    DropAt({3.0f, 0.0f, 6.0f});
    Seconds(1.0);
    check("dropped");

    // Read before the relaunch, which replaces the scene these values come from.
    const std::string before = LiveBoard();
    const std::string coins = Store::GetString("Currency_Coins");
    Relaunch();
    EXPECT_EQ(LiveBoard(), before);
    EXPECT_EQ(Store::GetString("Currency_Coins"), coins);
}

TEST_F(PlayedPathsTest, ADropOverTheSwordGoesIntoTheSlotUnderThePieceWhicheverWayItCame) {
    GiveCoins(1000);
    const Vector3 board(3.0f, 0.0f, 6.0f);
    struct Case {
        const char* way;
        std::vector<Vector3> path;
    };
    // The paths end at the same point but pass other slots or the board first, so a contact picked
    // up on the way must not decide the target.
    const Case cases[] = {
        {"straight", {OverSlot(1)}},
        {"from slot 2", {OverSlot(2), OverSlot(1)}},
        {"along the sword", {OverSlot(4), OverSlot(3), OverSlot(2), OverSlot(1)}},
        {"from the board's far end", {{1.0f, 0.0f, 12.0f}, OverSlot(1)}},
    };
    for (const Case& c : cases) {
        platform::Ref<SceneObject> piece = Buy();
        PressOn(piece);
        for (const Vector3& point : c.path) {
            const platform::Vector2 at = ScreenOf(point);
            input->PointerMove(at.x, at.y);
            // Time at every point for the piece to get there and touch what lies under it.
            Frames(4);
        }
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(Slot(k).highlight->ActiveSelf(), k == 1)
                << c.way << ": the slot it would go to is lit, slot " << k;
        }
        const platform::Vector2 end = ScreenOf(OverSlot(1));
        input->PointerUp(end.x, end.y);
        Frames(1);
        EXPECT_EQ(Slot(1).Gem.Get(), piece.Get()) << c.way;
        for (int k = 1; k <= 5; ++k)
            EXPECT_FALSE(Slot(k).highlight->ActiveSelf()) << c.way << ", slot " << k;
        Seconds(0.5);
        // Taken out again so that the next case finds slot 1 empty; otherwise its piece would meet
        // a seated one.
        PressOn(piece);
        DropAt(board);
        Seconds(1.0);
        ASSERT_TRUE(Slot(1).isEmpty);
    }
}

// A press meant for the interface or made in pause never picks a piece.
TEST_F(PlayedPathsTest, PressesThroughPanelsAndControlsDoNotReachTheBoard) {
    GiveCoins(1000);
    platform::Ref<SceneObject> seated = Buy();
    Drag(seated, OverSlot(3));
    Seconds(0.5);
    Press("PauseButton");
    // Buying and seating the piece included a pick, so its line has to go before the count.
    lines.clear();
    // A short tap and then a longer press, because a pick could come from either.
    Tap(Model(seated)->Position());
    PressOn(seated);
    input->PointerUp(0.0f, 0.0f);
    Frames(1);
    EXPECT_EQ(Count("Gem"), 0) << "paused";
    EXPECT_EQ(Slot(3).Gem.Get(), seated.Get());
    Press("ResumeButton");
    Seconds(0.5);

    // A piece lying under the buy button: the press buys and picks nothing.
    const platform::Vector2 button =
        Find("BuyOreButton")->GetComponent<platform::RectTransform>()->ScreenCenter();
    const platform::Ray ray =
        platform::Camera::Main()->ScreenPointToRay(Vector3(button.x, button.y, 0.0f));
    // Follows the ray down to height 0. From a height of 20 with a downward part of -0.8 the
    // factor is 20 / 0.8 = 25, and 20 - 0.8 * 25 = 0.
    const Vector3 under = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    platform::Ref<SceneObject> hidden = Piece(3, under);
    lines.clear();
    const std::string coins = Store::GetString("Currency_Coins");
    Press("BuyOreButton");
    EXPECT_EQ(Count("Gem"), 0);
    EXPECT_NE(Store::GetString("Currency_Coins"), coins) << "the button still works";
    EXPECT_FALSE(Kinematic(Model(hidden)));
}

TEST_F(PlayedPathsTest, BoughtOreGoesToFreeSpawnPointsAndATapOnAPileMergesNothing) {
    GiveCoins(100000);
    // A set keeps a spawn point once however often it is used, so a size of 16 proves that none
    // was used twice.
    std::set<int> used;
    for (int i = 0; i < 16; ++i) {
        Press("BuyOreButton");
        // Read right after the purchase, with no wait, and compared exactly with the spawn points.
        const Vector3 at = Board().gemList.back()->Position();
        for (int s = 0; s < static_cast<int>(Board().spawnPositions.size()); ++s) {
            if (Board().spawnPositions[static_cast<std::size_t>(s)]->Position() == at)
                used.insert(s);
        }
    }
    EXPECT_EQ(used.size(), 16u) << "sixteen ores on sixteen spawn points";
    Seconds(2.0);

    const Vector3 spot(2.0f, 0.0f, 7.5f);
    // Equal grades on one spot, so the two lie in contact and would merge if a tap were taken for
    // a drag.
    platform::Ref<SceneObject> below = Piece(2, spot);
    platform::Ref<SceneObject> above = Piece(2, spot);
    lines.clear();
    // With 0 the finger goes down and up before any frame runs; 1 and 2 leave it down a little
    // longer, still without moving.
    for (int frames : {0, 1, 2}) {
        // A wrong merge would destroy one of the two; leaving the loop lets the checks below
        // report it before the missing piece is used.
        if (!above || !below) break;
        const platform::Vector2 at = ScreenOf(Model(above)->Position());
        input->PointerDown(at.x, at.y);
        if (frames > 0) Frames(frames);
        input->PointerUp(at.x, at.y);
        Frames(1);
        Seconds(1.0);
    }
    EXPECT_EQ(Count("1"), 0) << "a tap is no drag onto another piece";
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
}

}  // namespace
