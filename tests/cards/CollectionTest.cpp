/*
 * Plays the armory's collection as a player would: opening cards, enhancing, equipping, buying
 * packs and coming back later. A test sets the store or gives copies directly, presses controls by
 * name, and then compares the cards and slots in memory with the labels shown and the text saved.
 * Equipping takes two steps, the card first and then a slot, with the static IsEquipping set in
 * between. Opening the armory a second time loads the scene again from the store, which stands for
 * a relaunch.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ArmoryFixture.h"
#include "helpers/SerializedList.h"

using namespace Wexa::Cards;
using platform::Store;

namespace {

class CollectionTest : public ArmoryFixture {
  protected:
    // Card `id` picked from its tile and sent to the slot chooser.
    void StartEquipping(int id) {
        // The card needs at least one copy first, as a locked card can't be equipped. Afterwards
        // the page is still waiting for a slot or a cancel.
        Press("CardTile" + std::to_string(id));
        Press("EquipButton");
    }
    void Equip(int id, int slot) {
        // The slot must be unlocked, or the choice stays open and later presses land in the wrong
        // state.
        StartEquipping(id);
        Press("EquipSlot" + std::to_string(slot));
    }
};

TEST_F(CollectionTest, AFreshInstallShowsEveryCardLockedAndWritesNothing) {
    OpenArmory();
    // Gives the page time to write something by itself before the store is checked.
    Seconds(1.0);
    for (int i = 0; i < Cards().cards->CardCount(); ++i) {
        EXPECT_TRUE(CardAt(i).IsLocked());
        EXPECT_TRUE(IsShown("CardTile" + std::to_string(i) + "/Body/Lock"));
        EXPECT_FALSE(IsShown("CardTile" + std::to_string(i) + "/Body/Upgrade"));
    }
    for (const auto& slot : Cards().equipSlots)
        EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(Cards().BoughtCardCounter(), 0);
    EXPECT_EQ(Cards().BoughtCardLevel(), 0);
    // The pack level is counted from 0 and shown from 1, like a card's level.
    EXPECT_EQ(Label("PackLevel/Level"), "Level 1");
    EXPECT_EQ(Label("PackLevel/Counter"), "0/10");
    // An absent key, not an empty list: merely opening the page must not create saved progress.
    EXPECT_FALSE(Store::HasKey("ArmoryCardLevels"));
    EXPECT_FALSE(Store::HasKey("ArmoryEquippedCards"));
    EXPECT_FALSE(Store::HasKey("ArmoryBoughtCardscount"));
}

TEST_F(CollectionTest, SlotsUnlockAtTheLevelNumberTheirTextNames) {
    OpenArmory(3);
    // The named number itself already opens a slot: with "Unlocks at 3", slot 2 is open at 3 and
    // still locked at 2, as the second opening shows.
    EXPECT_FALSE(Slot(1).IsLocked());
    EXPECT_FALSE(Slot(2).IsLocked());
    EXPECT_TRUE(Slot(3).IsLocked());
    EXPECT_EQ(Label("EquipSlot2/Body/Lock/Text"), "Unlocks at 3");
    EXPECT_EQ(Label("EquipSlot3/Body/Lock/Text"), "Unlocks at 6");
    EXPECT_FALSE(IsShown("EquipSlot2/Body/Lock"));
    EXPECT_TRUE(IsShown("EquipSlot3/Body/Lock"));
    OpenArmory(2);
    EXPECT_TRUE(Slot(2).IsLocked());
}

TEST_F(CollectionTest, ALockedCardHasNoProgressAndCannotBeEquipped) {
    OpenArmory();
    Press("CardTile4");
    EXPECT_TRUE(Panel().IsActive());
    EXPECT_FALSE(IsShown("CardPanel/Frame/Window/Upgrade"));
    EXPECT_FALSE(Interactable("EquipButton"));
    EXPECT_FALSE(Interactable("EnhanceButton"));
    Press("CardPanelClose");
    // Closing takes a moment, and the frame is only hidden at its end.
    Seconds(0.2);
    EXPECT_FALSE(Panel().IsActive());
    EXPECT_FALSE(IsShown("CardPanel/Frame"));
}

TEST_F(CollectionTest, ProgressShowsCopiesOverNeedAndEnhanceSpendsThem) {
    OpenArmory();
    // Load changes the card alone, so the page has to be told to redraw. Level 1 needs 4 copies,
    // and 3 of them fill the bar to 0.75.
    CardAt(0).Load(Card::SaveUnit(0, 3, 1));
    Cards().UpdateUI();
    EXPECT_EQ(Label("CardTile0/Body/Upgrade/Count"), "3/4");
    EXPECT_FLOAT_EQ(Find("CardTile0/Body/Upgrade/Bar")->GetComponent<platform::Slider>()->Value(),
                    0.75f);
    EXPECT_FALSE(IsShown("CardTile0/Body/Upgrade/Ready"));

    // Makes 6 copies, more than the 4 needed. Copies added through the handler reach the tile with
    // no extra call to redraw.
    GiveCopies(0, 3);
    EXPECT_TRUE(IsShown("CardTile0/Body/Upgrade/Ready"));
    EXPECT_TRUE(IsShown("CardTile0/Body/Upgrade/Ready/ReadyBadge"));
    Press("CardTile0");
    EXPECT_EQ(Label("CardPanel/Frame/Window/LevelTag/Level"), "2");
    EXPECT_TRUE(IsShown("CardPanel/Frame/Window/Upgrade/Full"));
    ASSERT_TRUE(Interactable("EnhanceButton"));
    Press("EnhanceButton");
    // Enhancing spends 4 of the 6 copies, so 2 remain towards the 6 that level 2 needs, and the
    // button closes again.
    EXPECT_EQ(CardAt(0).Level(), 2);
    EXPECT_EQ(CardAt(0).CardCount(), 2);
    EXPECT_EQ(Label("CardPanel/Frame/Window/LevelTag/Level"), "3");
    EXPECT_EQ(Label("CardTile0/Body/LevelTag/Level"), "3");
    EXPECT_EQ(Label("CardPanel/Frame/Window/Upgrade/Count"), "2/6");
    EXPECT_FALSE(Interactable("EnhanceButton"));
    // The new level and the copies left must be saved at once, without leaving the page.
    EXPECT_NE(Saved("CardLevels").find(R"({"id":0,"count":2,"level":2})"), std::string::npos);
}

TEST_F(CollectionTest, StatRowsFollowTheCardsFlags) {
    OpenArmory();
    // Whetstone shows damage and effect; Tonic defence and effect; no card a duration.
    GiveCopies(2, 1);
    GiveCopies(5, 1);
    Press("CardTile2");
    // The rows are named after their labels, unit included, hence names such as "Effect %Row".
    const std::string rows = "CardPanel/Frame/Window/Stats/";
    EXPECT_TRUE(IsShown(rows + "DamageRow"));
    EXPECT_TRUE(IsShown(rows + "Effect %Row"));
    EXPECT_FALSE(IsShown(rows + "DefenceRow"));
    EXPECT_FALSE(IsShown(rows + "Duration sRow"));
    EXPECT_EQ(Label(rows + "DamageRow/Value"), "0.5");
    EXPECT_EQ(Label(rows + "Effect %Row/Value"), "2.5");
    Press("CardPanelClose");
    Seconds(0.2);
    Press("CardTile5");
    // The panel reuses its rows, so the one shown for the card before must be hidden again.
    EXPECT_FALSE(IsShown(rows + "DamageRow"));
    EXPECT_EQ(Label(rows + "DefenceRow/Value"), "0.5");
    EXPECT_FALSE(IsShown(rows + "Cool-down sRow"));
}

TEST_F(CollectionTest, EquippingPicksACardThenASlotWhileTheSlotsShake) {
    OpenArmory(3);
    GiveCopies(0, 1);
    StartEquipping(0);
    EXPECT_TRUE(CardsHandler::IsEquipping);
    // The collection gives way to the chooser while a slot is picked, and comes back once one is
    // taken.
    EXPECT_FALSE(IsShown("CardsScroll/Content"));
    EXPECT_TRUE(IsShown("Equipping"));
    EXPECT_TRUE(Slot(1).IsShaking());
    EXPECT_TRUE(Slot(2).IsShaking());
    EXPECT_FALSE(Slot(3).IsShaking());                // locked
    Panel().ShowPanel(Cards().GetCard(1), &Cards());  // no panel while a slot is chosen
    EXPECT_FALSE(Panel().IsActive());
    Press("EquipSlot3");  // locked: still choosing
    EXPECT_TRUE(CardsHandler::IsEquipping);

    Press("EquipSlot2");
    EXPECT_FALSE(CardsHandler::IsEquipping);
    EXPECT_EQ(Slot(2).CardID(), 0);
    EXPECT_TRUE(CardAt(0).IsEquipped);
    EXPECT_FALSE(Slot(2).IsShaking());
    EXPECT_TRUE(IsShown("CardsScroll/Content"));
    EXPECT_FALSE(IsShown("Equipping"));
    EXPECT_TRUE(IsShown("CardTile0/Body/Equipped"));
    EXPECT_EQ(Label("EquipSlot2/Body/LevelTag/Level"), "Level 1");
    // The saved list holds one card id per slot in slot order, with -1 for an empty slot. Card 0
    // in slot 2 is therefore the second entry; 0 is a valid id and can't mean empty.
    EXPECT_EQ(Saved("EquippedCards"), R"({"list":[-1,0,-1,-1]})");

    // Counts slots from 0, unlike Slot() and the object names, which count from 1.
    EXPECT_TRUE(Cards().IsEquippedSlotFull(1));
    EXPECT_FALSE(Cards().IsEquippedSlotFull(0));
    Press("EquipSlot1");  // not choosing, and empty: nothing opens
    EXPECT_FALSE(Panel().IsActive());
    Press("EquipSlot2");  // not choosing: the slot opens its card
    EXPECT_TRUE(Panel().IsActive());
    // A card that is already equipped is only offered to be taken out.
    EXPECT_FALSE(IsShown("EquipButton"));
    Press("UnequipButton");
    EXPECT_TRUE(Slot(2).IsEmpty());
    EXPECT_FALSE(CardAt(0).IsEquipped);
    // Taking the card out is saved at once as well.
    EXPECT_EQ(Saved("EquippedCards"), R"({"list":[-1,-1,-1,-1]})");
}

TEST_F(CollectionTest, EquippingIntoAFullSlotReplacesItsCardAndCancelChangesNothing) {
    OpenArmory();
    GiveCopies(0, 1);
    GiveCopies(1, 1);
    Equip(0, 1);
    // The slot's old card must be released along with the change, or it would go on showing as
    // equipped while in no slot.
    Equip(1, 1);
    EXPECT_EQ(Slot(1).CardID(), 1);
    EXPECT_FALSE(CardAt(0).IsEquipped);
    EXPECT_TRUE(CardAt(1).IsEquipped);

    // Cancelling must leave both the slot's card and the chosen one as they were, and end the
    // shaking.
    StartEquipping(0);
    Press("CancelEquip");
    EXPECT_FALSE(CardsHandler::IsEquipping);
    EXPECT_EQ(Slot(1).CardID(), 1);
    EXPECT_FALSE(CardAt(0).IsEquipped);
    EXPECT_TRUE(IsShown("CardsScroll/Content"));
    EXPECT_FALSE(Slot(1).IsShaking());
}

TEST_F(CollectionTest, SpaceIsAnyUnlockedSlotAndAReminderNeedsAnOpenOne) {
    OpenArmory();
    EXPECT_TRUE(Cards().IsThereSpace());
    EXPECT_FALSE(Cards().IsRemindable());  // no card owned
    GiveCopies(0, 1);
    EXPECT_TRUE(Cards().IsRemindable());
    Equip(0, 1);
    EXPECT_TRUE(Cards().IsThereSpace());  // full, but replaceable
    // The only open slot is taken and the only owned card is in it, so there is nothing to remind
    // of.
    EXPECT_FALSE(Cards().IsRemindable());
    for (auto& slot : Cards().equipSlots) {
        // A stage far above the player's level number of 1, so that SetLocked closes each slot,
        // the full one included.
        slot.unlockStage = 50;
        slot.SetLocked();
    }
    EXPECT_FALSE(Cards().IsThereSpace());
}

TEST_F(CollectionTest, AnOpenSlotSwellsWhenAPackOrAnUnequipLeavesACardToPutInIt) {
    OpenArmory(3);  // slots 1 and 2 are open
    // How far each slot's body swells over the next second.
    const auto swells = [this] {
        // Starts at the resting scale of 1, so a slot that never swells gives exactly 1 and can be
        // compared for equality.
        std::vector<float> most(4, 1.0f);
        for (int frame = 0; frame < 30; ++frame) {
            for (int slot = 1; slot <= 4; ++slot) {
                const float scale =
                    Find("EquipSlot" + std::to_string(slot) + "/Body")->LocalScale().x;
                most[static_cast<std::size_t>(slot - 1)] =
                    std::max(most[static_cast<std::size_t>(slot - 1)], scale);
            }
            Frames(1);
        }
        return most;
    };
    Cards().BuyCards(5);
    Seconds(1.0);
    // The plain press, since the fixture's own would let a quarter second of the swell pass before
    // it is measured.
    ShellFixture::Press("PackCloseButton");
    std::vector<float> most = swells();
    EXPECT_GT(most[0], 1.08f) << "the first open slot reminds the player of the new cards";
    EXPECT_EQ(most[1], 1.0f);

    GiveCopies(0, 1);
    GiveCopies(1, 1);
    // Fills both open slots, so the next pack leaves no place to point at.
    Equip(0, 1);
    Equip(1, 2);
    // Three, so that the bought cards stay short of the next pack level and its panel.
    Cards().BuyCards(3);
    Seconds(1.0);
    ShellFixture::Press("PackCloseButton");
    most = swells();
    EXPECT_EQ(most, std::vector<float>(4, 1.0f)) << "no open slot: the locked ones stay still";

    // Opens the card in slot 2, whose removal makes that slot the only open and empty one. Slot 1
    // keeps its card and must stay still.
    Press("EquipSlot2");
    ShellFixture::Press("UnequipButton");
    most = swells();
    EXPECT_GT(most[1], 1.08f) << "the slot just emptied";
    EXPECT_EQ(most[0], 1.0f);
}

TEST_F(CollectionTest, ABoughtCardCanBeBroughtToTheTopOfTheCollection) {
    OpenArmory();
    auto* scroll = Find("CardsScroll")->GetComponent<platform::ScrollView>();
    // Starts at the bottom, so that a position of 1 afterwards can only come from the jump to the
    // top.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Cards().OnCardPurchased(17);
    EXPECT_EQ(Find("CardTile17")->GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    // The new order only moves the tiles on screen once the layout has run.
    Frames(2);
    const auto top = [this](const std::string& tile) {
        return Find(tile)->GetComponent<platform::RectTransform>()->ScreenCenter();
    };
    // Screen y grows upwards, so the greater value is the higher tile.
    EXPECT_GT(top("CardTile17").y, top("CardTile4").y) << "drawn in the first row";
    // The tile moves among its siblings only. The list of spawned tiles keeps its order, so it can
    // still be indexed by card id.
    EXPECT_EQ(Cards().SpawnedCards()[17]->Owner().Name(), "CardTile17") << "tile i is card i";
}

TEST(CardPanelLookupTest, OnlyAnActivePanelIsFound) {
    platform::Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    platform::Ref<platform::SceneObject> holder;
    engine.RegisterScene(1, "Panels", [&holder](platform::Scene&) {
        holder = platform::SceneObject::Create("CardPanel");
        // Switched off before the panel is added, so the panel has never been active when it is
        // first looked up.
        holder->SetActive(false);
        holder->AddComponent<CardPanel>();
    });
    engine.LoadSceneNow(1);
    EXPECT_EQ(CardPanel::GetInstance(), nullptr) << "a hidden panel is not the scene's";
    holder->SetActive(true);
    EXPECT_EQ(CardPanel::GetInstance(), holder->GetComponent<CardPanel>());
}

TEST_F(CollectionTest, ARelaunchRestoresCardsSlotsAndTheBoughtCardCounter) {
    // Level number 6 opens slots 1 to 3, which the two cards below need.
    OpenArmory(6);
    GiveCopies(3, 5);
    GiveCopies(6, 2);
    Equip(3, 3);
    Equip(6, 1);
    Cards().BuyCards(7);
    Seconds(1.0);
    Press("PackCloseButton");
    Seconds(0.5);
    // The pack's cards add to these counts, so the state is recorded here instead of being written
    // out as fixed numbers.
    std::vector<Card::SaveUnit> before;
    for (const auto& card : Cards().cards->cards)
        before.push_back(card->GetSaveUnit());

    // Nothing is saved by hand before this: whatever the second opening finds was written while
    // the first one ran.
    OpenArmory(6);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(CardAt(static_cast<int>(i)).CardCount(), before[i].count) << i;
        EXPECT_EQ(CardAt(static_cast<int>(i)).Level(), before[i].level) << i;
    }
    EXPECT_EQ(Slot(1).CardID(), 6);
    EXPECT_EQ(Slot(3).CardID(), 3);
    EXPECT_TRUE(CardAt(3).IsEquipped);
    // The 7 bought cards stay short of the 10 for the next pack level, so the counter has not
    // started again.
    EXPECT_EQ(Cards().BoughtCardCounter(), 7);
    EXPECT_EQ(Label("PackLevel/Counter"), "7/10");
}

TEST_F(CollectionTest, SavedListsOfAnotherLengthLoadWhatTheyHold) {
    // Two units for a longer database; more slots than the list; an id no card has.
    Store::SetString("ArmoryCardLevels",
                     R"({"list":[{"id":9,"count":3,"level":1},{"id":1,"count":0,"level":4}]})");
    // Slot 1 takes card 1, the unknown id 99 leaves slot 2 empty, and the slots past the end of
    // the list stay empty too.
    Store::SetString("ArmoryEquippedCards", R"({"list":[1,99]})");
    OpenArmory(20);
    // Units are matched to cards by their place in the list: the first one goes to card 0 although
    // it carries id 9.
    EXPECT_EQ(CardAt(0).CardCount(), 3);
    EXPECT_EQ(CardAt(0).Level(), 1);
    EXPECT_EQ(CardAt(1).Level(), 4);
    // Cards past the end of the list start as new ones.
    EXPECT_TRUE(CardAt(2).IsLocked());
    EXPECT_EQ(Slot(1).CardID(), 1);
    EXPECT_TRUE(Slot(2).IsEmpty());
    EXPECT_TRUE(Slot(3).IsEmpty());
    EXPECT_TRUE(Slot(4).IsEmpty());

    // Unit i holds i copies, so a card's count tells which unit it was loaded from.
    Wexa::Helpers::SerializedList<Card::SaveUnit> many;
    for (int i = 0; i < 40; ++i)
        many.Add(Card::SaveUnit(i, i, 0));
    many.Save("ArmoryCardLevels");
    OpenArmory();
    EXPECT_EQ(CardAt(23).CardCount(), 23);
}

TEST_F(CollectionTest, ACardSavedInASlotThatIsLockedNowStaysThere) {
    Store::SetString("ArmoryCardLevels", R"({"list":[{"id":0,"count":1,"level":0}]})");
    Store::SetString("ArmoryEquippedCards", R"({"list":[-1,-1,-1,0]})");
    OpenArmory(1);
    // Only the player's level number decides the lock. Loading must neither drop the saved card
    // nor open the slot for it.
    EXPECT_TRUE(Slot(4).IsLocked());
    EXPECT_EQ(Slot(4).CardID(), 0);
    EXPECT_TRUE(CardAt(0).IsEquipped);
}

TEST_F(CollectionTest, AScenePickedWhileChoosingASlotDoesNotBlockTheNextPanel) {
    OpenArmory();
    GiveCopies(0, 1);
    StartEquipping(0);
    ASSERT_TRUE(CardsHandler::IsEquipping);
    // Leaves the choice unfinished on purpose. IsEquipping is static and outlives the scene, and
    // while it is set no panel opens, so loading the armory has to clear it.
    OpenArmory();
    EXPECT_FALSE(CardsHandler::IsEquipping);
    Press("CardTile0");
    EXPECT_TRUE(Panel().IsActive());
}

TEST_F(CollectionTest, TheBackControlReturnsToTheSavedLevelsScene) {
    Store::SetInt("lastPlayedLevel", 3);
    OpenArmory();
    Press("BackButton");
    // The scene change is not done within the press, so frames have to pass before the active
    // scene is read.
    Frames(2);
    EXPECT_EQ(Build(), 3);
}

}  // namespace
