/*
 * Plays the armory and the arena through touches and checks that stats, cards and diamonds carry
 * over between them. A test writes progress to the store, Open commits it and loads the scene, and
 * helpers then tap enemies, hold buy buttons and read labels. Attack bought in the armory raises
 * the tap damage of the arena, whose wins pay the diamonds for the next purchase. Log lines are
 * collected from the fixture's constructor on, because the arena lists the equipped cards there.
 */
#include "cards/CardsHandler.h"
#include "content/SceneNumbers.h"
#include "economy/SaveLoadManager.h"
#include "shell/ShellFixture.h"
#include "stats/EnemyBehaviour.h"
#include "stats/HoldButton.h"
#include "stats/InfoPanel.h"
#include "stats/StatsHandler.h"

using platform::SceneObject;
using Wexa::Stats::StatTypes;

namespace {

// The armory's stats tab and the arena as the player meets them.
class StatsScenesTest : public ShellFixture {
  protected:
    StatsScenesTest() {
        platform::Log::AddObserver(
            [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    std::vector<std::string> lines;

    // The armory opens on its stats tab.
    void Open(int build) {
        // What the test put into the store is committed before the scene loads, and the frame
        // after loading lets the scene start before anything is pressed.
        engine.GetModule<platform::StoreModule>()->Commit();
        engine.LoadSceneNow(build);
        engine.HeadlessFrame();
        if (build == content::kArmoryBuildNumber) Press("StatsTab");
    }
    // Reads the live balance of the currency handler. What has been saved is checked separately
    // through the store.
    int64_t Diamonds() {
        return CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Diamond);
    }
    // The button belongs to the scene now open, so fetch it again after another one has loaded.
    Wexa::Stats::HoldButton& Buy(const std::string& type) {
        return *Find("Buy" + type)->GetComponent<Wexa::Stats::HoldButton>();
    }
    // A tap on the middle of an enemy of the arena.
    void TapEnemy(const std::string& name) {
        // The pointer works in screen coordinates, so the enemy's world position goes through the
        // main camera first. Press and release each get a frame of their own, so one tap takes two
        // frames.
        const platform::Vector3 p =
            platform::Camera::Main()->WorldToScreenPoint(Find(name)->Position());
        input->PointerDown(p.x, p.y);
        engine.HeadlessFrame();
        input->PointerUp(p.x, p.y);
        engine.HeadlessFrame();
    }
    // The arena's readout of a tap's damage.
    std::string TapDamage() {
        return Find("TapDamage")->Find("Text")->GetComponent<platform::Text>()->text;
    }
    float Hp(const std::string& name) {
        return Find(name)->GetComponent<Wexa::Stats::EnemyBehaviour>()->hp;
    }
    // A label of a row or panel: "StatRowAttack", "Level".
    std::string Text(const std::string& holder, const std::string& path) {
        // The path may run through several children, as in "BuyAttack/Price".
        return engine.ActiveScene()
            .FindObject(holder, true)
            ->Find(path)
            ->GetComponent<platform::Text>()
            ->text;
    }
    // Keeps the pointer down on a button while the engine runs, which lets a HoldButton repeat its
    // purchase. A RectTransform already knows its place on the screen, so no camera is needed as
    // in TapEnemy.
    void HoldFor(const std::string& name, double seconds) {
        const platform::Vector2 at =
            Find(name)->GetComponent<platform::RectTransform>()->ScreenCenter();
        input->PointerDown(at.x, at.y);
        engine.RunSeconds(seconds);
        input->PointerUp(at.x, at.y);
        engine.HeadlessFrame();
    }
};

TEST_F(StatsScenesTest, TheArmoryShowsTheThreeStatsFromTheTableUnusableWithoutDiamonds) {
    Open(content::kArmoryBuildNumber);
    struct Row {
        const char* type;
        const char* from;
        const char* to;
        const char* price;
    };
    // Defence is the one stat whose number falls with the level, from 20.0 to 19.5 a punch. With
    // no diamonds saved, even the cheapest price of 40 is out of reach, so no row is usable.
    for (const Row& r : {Row{"Attack", "5.0 dmg", "5.5 dmg", "40"},
                         Row{"Defence", "20.0 a punch", "19.5 a punch", "50"},
                         Row{"Income", "100 % coins", "110 % coins", "100"}}) {
        const std::string row = std::string("StatRow") + r.type;
        ASSERT_TRUE(IsShown(row)) << row;
        EXPECT_EQ(Text(row, "Name"), r.type);
        EXPECT_EQ(Text(row, "Level"), "Level 0");
        EXPECT_EQ(Text(row, "From"), r.from) << row;
        EXPECT_EQ(Text(row, "To"), r.to) << row;
        EXPECT_EQ(Text(row, "Buy" + std::string(r.type) + "/Price"), r.price) << row;
        EXPECT_FALSE(Buy(r.type).Interactable()) << row;
    }
    EXPECT_TRUE(IsShown("ArenaButton"));
    EXPECT_EQ(Label("DiamondCounter"), "0");
}

TEST_F(StatsScenesTest, DiamondsWonInTheArenaBuyAttackThatMakesTheNextFightsShorter) {
    Open(content::kArmoryBuildNumber);
    Press("ArenaButton");
    Frames(1);
    ASSERT_EQ(Build(), content::kArenaBuild);
    // The goblin has 50 health and a tap takes 5, so nine taps leave 5 and the tenth beats it,
    // after which it is whole again.
    for (int i = 0; i < 9; ++i)
        TapEnemy("Goblin");
    EXPECT_FLOAT_EQ(Hp("Goblin"), 5.0f);
    TapEnemy("Goblin");
    EXPECT_FLOAT_EQ(Hp("Goblin"), 50.0f) << "beaten and whole again";
    // The reward is credited after its flight to the counter, so the test waits before it reads
    // the balance.
    Seconds(4.0);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Label("DiamondCounter"), "10");
    // Thirty taps are three more wins of 10 diamonds each, which makes 40, the price of the first
    // Attack.
    for (int i = 0; i < 30; ++i)
        TapEnemy("Goblin");
    Seconds(4.0);
    EXPECT_EQ(Diamonds(), 40) << "four wins pay the first Attack";

    Press("BackButton");
    Frames(1);
    ASSERT_EQ(Build(), content::kArmoryBuildNumber);
    Press("StatsTab");
    EXPECT_TRUE(Buy("Attack").Interactable());
    EXPECT_FALSE(Buy("Defence").Interactable()) << "50 diamonds";
    // The hold would go on buying, but the first purchase takes all 40 diamonds.
    HoldFor("BuyAttack", 0.5);
    EXPECT_EQ(Diamonds(), 0) << "the hold stops after the one purchase it can pay";
    EXPECT_EQ(SaveLoadManager::GetStat("Attack"), 1);
    EXPECT_EQ(Text("StatRowAttack", "Level"), "Level 1");
    EXPECT_EQ(Text("StatRowAttack", "From"), "5.5 dmg");

    Press("ArenaButton");
    Frames(1);
    EXPECT_EQ(TapDamage(), "Tap damage 5.5");
    TapEnemy("Goblin");
    // The arena is loaded anew, so the goblin starts at 50 again and loses 5.5.
    EXPECT_FLOAT_EQ(Hp("Goblin"), 44.5f);
}

// Each tap's damage rises over the enemy and fades within a second, however many taps come in
// a row, and a later tap's number shows whole again.
TEST_F(StatsScenesTest, EveryTapShowsItsDamageRisingAndANumberFadedAwayShowsWholeOnTheNextTap) {
    Open(content::kArenaBuild);
    TapEnemy("Goblin");
    // The numbers share one parent, so the first one found leads to the layer that holds them all.
    SceneObject* layer = engine.ActiveScene().FindObject("Damage", true)->Parent();
    // Collects the numbers now visible, in the order of the layer's children. One that has faded
    // is inactive and is left out.
    auto shown = [layer] {
        std::vector<platform::Text*> numbers;
        for (int i = 0; i < layer->ChildCount(); ++i) {
            SceneObject* child = layer->GetChild(i);
            if (child->Name() == "Damage" && child->ActiveInHierarchy())
                numbers.push_back(child->GetComponent<platform::Text>());
        }
        return numbers;
    };
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->text, "5");
    Seconds(1.0);
    EXPECT_TRUE(shown().empty());
    // More taps in a row than the numbers made up front: none is left out.
    for (int i = 0; i < 9; ++i)
        TapEnemy("Goblin");
    EXPECT_EQ(shown().size(), 9u);
    Seconds(1.0);
    EXPECT_TRUE(shown().empty());
    TapEnemy("Goblin");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->text, "5");
    // This number may be one that has already faded away, so its full opacity has to be restored
    // when it is shown again.
    EXPECT_FLOAT_EQ(shown()[0]->color.a, 1.0f);
    EXPECT_EQ(layer->GetChild(layer->ChildCount() - 1), &shown()[0]->Owner()) << "drawn on top";
}

TEST_F(StatsScenesTest, ArmoryAndArenaOpenAtTheNormalPaceAfterAFastForward) {
    for (int build : {content::kArmoryBuildNumber, content::kArenaBuild}) {
        // Leaves the clock at three times its pace before the scene loads; opening the scene has
        // to put both the scale and the fixed step back.
        platform::Time::SetTimeScaleAndFixedStep(3.0f);
        Open(build);
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f) << build;
        EXPECT_FLOAT_EQ(platform::Time::FixedDeltaTime(), 0.02f) << build;
    }
}

TEST_F(StatsScenesTest, TheArenaListsTheEquippedCardsNameThenDamageInSlotOrder) {
    Open(content::kArenaBuild);
    EXPECT_TRUE(lines.empty()) << "no card equipped, nothing listed";

    // The list holds one card id for each slot, with -1 for an empty one. Slot 0 holds card 2 and
    // slot 2 holds card 0, so card 2 is listed first although its id is higher, and the empty
    // slots add no line.
    platform::Store::SetString("ArmoryEquippedCards", R"({"list":[2,-1,0,-1]})");
    platform::Store::SetInt("fakeLevel", 10);
    // Drops what was logged while the first arena was open, since the list below is compared as a
    // whole.
    lines.clear();
    Open(content::kArenaBuild);
    const auto collection = Wexa::Cards::CardsHandler::GetInstance();
    ASSERT_NE(collection, nullptr);
    const auto card2 = collection->cards->GetCard(2);
    const auto card0 = collection->cards->GetCard(0);
    // The shipped table: Whetstone adds 0.5 and Iron Edge 1 at level 1.
    EXPECT_EQ(lines, (std::vector<std::string>{card2->Name(), "0.5", card0->Name(), "1"}));
    for (const char* piece : {"CardsPage", "CardTile0", "EquipSlot1", "CardPanel", "PackPanel"})
        EXPECT_EQ(engine.ActiveScene().FindObject(piece, true), nullptr)
            << piece << ": the arena builds no part of the cards page";
}

// Saved card levels count from 0, so a saved 2 is level 3 and a saved 1 is level 2. Listing the
// cards must leave no trace: after a second of play and a commit both texts are the same character
// for character, and no key for bought cards has appeared.
TEST_F(StatsScenesTest, TheArenaListsTheCardsAtTheirSavedLevelsAndLeavesTheSaveAsItWas) {
    const std::string levels =
        R"({"list":[{"id":0,"count":1,"level":1},{"id":1,"count":0,"level":0},)"
        R"({"id":2,"count":3,"level":2}]})";
    platform::Store::SetString("ArmoryCardLevels", levels);
    platform::Store::SetString("ArmoryEquippedCards", R"({"list":[2,-1,0,-1]})");
    platform::Store::SetInt("fakeLevel", 10);
    Open(content::kArenaBuild);
    // The shipped table: Whetstone adds 1.1 at level 3, Iron Edge 1.5 at level 2.
    EXPECT_EQ(lines, (std::vector<std::string>{"Whetstone", "1.1", "Iron Edge", "1.5"}));
    engine.RunSeconds(1.0);
    engine.GetModule<platform::StoreModule>()->Commit();
    EXPECT_EQ(platform::Store::GetString("ArmoryCardLevels"), levels);
    EXPECT_EQ(platform::Store::GetString("ArmoryEquippedCards"), R"({"list":[2,-1,0,-1]})");
    EXPECT_FALSE(platform::Store::HasKey("ArmoryBoughtCards"));
}

TEST_F(StatsScenesTest, AnEquippedCardsDamageAddsToEveryTapOfTheArena) {
    platform::Store::SetString(
        "ArmoryCardLevels",
        R"({"list":[{"id":0,"count":0,"level":2},{"id":1,"count":1,"level":0}]})");
    // Iron Edge at level 3 (+2) and Oak Buckler, whose defence counts in a run, not here.
    platform::Store::SetString("ArmoryEquippedCards", R"({"list":[0,1,-1,-1]})");
    // Attack adds a tenth of the base damage per level, so level 10 doubles the 5. The card's 2 is
    // added after that, not multiplied: 5 × 2 + 2 = 12, which leaves the goblin 38 of its 50.
    SaveLoadManager::SetStat("Attack", 10);
    Open(content::kArenaBuild);
    EXPECT_EQ(TapDamage(), "Tap damage 12.0") << "5 x 2 + 2";
    TapEnemy("Goblin");
    EXPECT_FLOAT_EQ(Hp("Goblin"), 38.0f);
}

TEST_F(StatsScenesTest, AStatBoughtToItsLimitStaysThereInEveryScene) {
    SaveLoadManager::SetStat("Attack", 20);
    SaveLoadManager::SetCurrency("Diamond", 500);
    Open(content::kArmoryBuildNumber);
    EXPECT_TRUE(Find("StatRowAttack")->Find("MaxedOut")->ActiveSelf());
    EXPECT_FALSE(Buy("Attack").Interactable());
    // Income being usable shows that the balance is no obstacle; Attack is locked by its limit
    // alone.
    EXPECT_TRUE(Buy("Income").Interactable());
    HoldFor("BuyAttack", 0.5);
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_EQ(SaveLoadManager::GetStat("Attack"), 20);
    Open(content::kArenaBuild);
    TapEnemy("Goblin");
    // Level 20 gives 1 + 20 × 0.1 = 3 times the base damage, so a tap takes 15 of the 50.
    EXPECT_FLOAT_EQ(Hp("Goblin"), 35.0f) << "the ceiling: 5 × 3";
}

TEST_F(StatsScenesTest, DiamondsStillFlyingWhenThePlayerLeavesTheArenaAreTheirs) {
    Open(content::kArenaBuild);
    for (int i = 0; i < 10; ++i)
        TapEnemy("Goblin");
    ASSERT_FLOAT_EQ(Hp("Goblin"), 50.0f) << "beaten";
    Seconds(0.5);
    ASSERT_EQ(Diamonds(), 0) << "still on their way";
    // Leaving pays out the flying diamonds at once: both the balance and the save hold 10 before
    // the next frame changes the scene. Without that the reward would be lost with the arena.
    Press("BackButton");
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(platform::Store::GetString("Currency_Diamond"), "10") << "saved as they land";
    Frames(1);
    ASSERT_EQ(Build(), content::kArmoryBuildNumber);
    Press("StatsTab");
    EXPECT_EQ(Label("DiamondCounter"), "10");
}

TEST_F(StatsScenesTest, TheInfoPanelExplainsARowsNextLevelAndClosesWithItsButton) {
    SaveLoadManager::SetStat("Defence", 3);
    Open(content::kArmoryBuildNumber);
    EXPECT_FALSE(IsShown("InfoShade"));
    // The panel takes its levels from the row: with 3 saved it shows 3 and 4.
    Press("InfoDefence");
    ASSERT_TRUE(IsShown("InfoShade"));
    EXPECT_EQ(Text("InfoPanel", "InfoShade/Card/Label"), "Defence");
    EXPECT_EQ(Text("InfoPanel", "InfoShade/Card/LevelFrom"), "Level 3");
    EXPECT_EQ(Text("InfoPanel", "InfoShade/Card/LevelTo"), "Level 4");
    Press("InfoClose");
    EXPECT_FALSE(IsShown("InfoShade"));

    Wexa::Stats::InfoPanel* info = Wexa::Stats::InfoPanel::GetInstance();
    ASSERT_NE(info, nullptr);
    // The first argument picks the entry of infos whose label and description are shown; the other
    // two are the levels.
    info->ShowPanel(1, 3, 4);
    EXPECT_EQ(Text("InfoPanel", "InfoShade/Card/Label"), info->infos[1].label);
    EXPECT_EQ(Text("InfoPanel", "InfoShade/Card/Description"), info->infos[1].description);
    EXPECT_EQ(Text("InfoPanel", "InfoShade/Card/LevelFrom"), "Level 3");
    EXPECT_EQ(Text("InfoPanel", "InfoShade/Card/LevelTo"), "Level 4");
}

}  // namespace
