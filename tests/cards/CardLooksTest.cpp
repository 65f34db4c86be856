/*
 * Checks what the armory draws, by collecting the drawn items under a named object and searching
 * them for pictures, frame colours, shapes and texts. The fixture tests give copies or set the
 * store, drive the page through its buttons, let time pass and then look at the result. The last
 * test needs no armory: it fills single stat rows made by hand.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ArmoryFixture.h"
#include "content/armory/CardsParts.h"
#include "platform/render/ParticleEffect.h"
#include "ui/DrawnUi.h"

using namespace Wexa::Cards;
using content::cards::kRarityColors;
using platform::Store;

namespace {

// The cards page as the frame draws it.
class CardLooksTest : public ArmoryFixture {
  protected:
    // The path must name an existing object, since the result of Find is dereferenced unchecked.
    std::vector<DrawnItem> Drawn(const std::string& path) { return DrawnIn(*Find(path)); }
    // The rarities whose frame colour is drawn there.
    static std::vector<int> FramesShown(const std::vector<DrawnItem>& drawn) {
        // Gathers every match in rising order, so comparing with a list of one rarity proves both
        // that its frame is drawn and that no other is.
        std::vector<int> shown;
        for (int r = 0; r < kRarityCount; ++r) {
            if (ShowsColour(drawn, kRarityColors[static_cast<std::size_t>(r)])) shown.push_back(r);
        }
        return shown;
    }
    static bool HasShape(const std::vector<DrawnItem>& drawn, platform::UiShape shape) {
        return std::any_of(drawn.begin(), drawn.end(),
                           [shape](const DrawnItem& item) { return item.shape == shape; });
    }
    // The card must be owned and the slot unlocked before this is called: a locked card's equip
    // button can't be pressed to effect, and a locked slot leaves the choice open.
    void Equip(int id, int slot) {
        Panel().ShowPanel(Cards().GetCard(id), &Cards());  // its tile may lie further down
        Seconds(0.25);
        Press("EquipButton");
        Press("EquipSlot" + std::to_string(slot));
        Seconds(0.5);  // the slots stop shaking
    }
};

TEST_F(CardLooksTest, AnEquippedSlotShowsTheCardsPictureFrameAndLevelAndAnEmptiedOneNone) {
    // Level number 3 opens the first two slots, one for each card tried.
    OpenArmory(3);
    const int last = Cards().cards->CardCount() - 1;
    // The two ends of the collection, Common and Legendary in the shipped order, so the two slots
    // must show different frames.
    for (const int id : {0, last}) {
        GiveCopies(id, 1);
        const int slot = id == 0 ? 1 : 2;
        Equip(id, slot);
        const std::vector<DrawnItem> drawn = Drawn("EquipSlot" + std::to_string(slot));
        EXPECT_TRUE(Shows(drawn, CardAt(id).Icon()->id)) << "card " << id;
        EXPECT_EQ(FramesShown(drawn), std::vector<int>{static_cast<int>(CardAt(id).Rarity())});
        const std::vector<std::string> texts = Texts(drawn);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Level 1"), texts.end()) << id;
    }

    // Tapping a filled slot opens its card's panel, which holds the unequip button.
    Press("EquipSlot2");
    Press("UnequipButton");
    Seconds(1.0);  // the reminder's swell is over
    const std::vector<DrawnItem> emptied = Drawn("EquipSlot2");
    EXPECT_FALSE(Shows(emptied, CardAt(last).Icon()->id));
    EXPECT_TRUE(FramesShown(emptied).empty()) << "no rarity frame on an empty slot";
    // Comparing the whole list also proves that the level text is gone.
    EXPECT_EQ(Texts(emptied), std::vector<std::string>{"+"});
    EXPECT_TRUE(Shows(Drawn("EquipSlot1"), CardAt(0).Icon()->id)) << "the other keeps its card";
}

TEST_F(CardLooksTest, APackTileShowsOnlyThePictureInItsRarityFrame) {
    OpenArmory();
    GiveCopies(0, 1);
    Equip(0, 1);
    // The same card's collection tile does show a label and a circle, which gives their absence
    // from the pack tiles below its meaning.
    const std::vector<std::string> collection = Texts(Drawn("CardTile0"));
    EXPECT_NE(std::find(collection.begin(), collection.end(), "EQUIPPED"), collection.end());
    EXPECT_TRUE(HasShape(Drawn("CardTile0"), platform::UiShape::Circle)) << "its level's circle";

    Cards().randomRange = 0.0f;  // every card of the pack is the first one, equipped as it is
    Cards().BuyCards(3);
    Seconds(1.0);
    for (int i = 0; i < 3; ++i) {
        const std::string tile = "PackTile" + std::to_string(i);
        const std::vector<DrawnItem> drawn = Drawn(tile);
        EXPECT_TRUE(Shows(drawn, CardAt(0).Icon()->id)) << tile;
        EXPECT_EQ(FramesShown(drawn), std::vector<int>{static_cast<int>(CardAt(0).Rarity())})
            << tile;
        EXPECT_TRUE(Texts(drawn).empty()) << tile << ": no level, count, lock or cover";
        EXPECT_FALSE(HasShape(drawn, platform::UiShape::Circle)) << tile << ": no level circle";
    }
}

TEST_F(CardLooksTest, ACardThatNeedsNoCopiesShowsNoProgressOnItsTileOrPanel) {
    OpenArmory();
    // Every rarity gets a table of one level that needs 0 copies, so the result doesn't depend on
    // the card's rarity.
    for (auto& row : Cards().neededCardCountsPerRarity) {
        row = Wexa::Helpers::SerializedArray<int>(1);
        row[0] = 0;
    }
    GiveCopies(0, 3);
    Frames(1);
    const std::vector<DrawnItem> tile = Drawn("CardTile0");
    // Levels are stored from 0 and shown from 1.
    EXPECT_EQ(Texts(tile), std::vector<std::string>{"1"}) << "its level and nothing else";
    EXPECT_FALSE(IsShown("CardTile0/Body/Upgrade"));
    Press("CardTile0");
    EXPECT_EQ(Label("CardPanel/Frame/Window/Upgrade/Count"), "");
    EXPECT_TRUE(Texts(Drawn("CardPanel/Frame/Window/Upgrade")).empty());
    // Neither look of the bar may remain, the full one or the normal one.
    EXPECT_FALSE(IsShown("CardPanel/Frame/Window/Upgrade/Full"));
    EXPECT_FALSE(IsShown("CardPanel/Frame/Window/Upgrade/Normal"));
    EXPECT_FALSE(Interactable("EnhanceButton"));
}

TEST_F(CardLooksTest, EnhancingAtTheLastLevelPlaysTheEffectAndKeepsTheLevelAndTheCopies) {
    // Has to be stored before the armory opens, as the cards are loaded then. Level 14 is shown as
    // 15.
    Store::SetString("ArmoryCardLevels", R"({"list":[{"id":0,"count":1500,"level":14}]})");
    OpenArmory();
    Press("CardTile0");
    EXPECT_EQ(Label("CardPanel/Frame/Window/LevelTag/Level"), "15");
    // The table ends at level 13 with 1000 copies, and level 14 goes on reading that last entry.
    // So 1500 copies count as enough although no further level exists.
    EXPECT_EQ(Label("CardPanel/Frame/Window/Upgrade/Count"), "1500/1000");
    ASSERT_TRUE(Interactable("EnhanceButton")) << "enough copies for the last listed need";
    // The plain press, without the quarter second that the fixture's own adds, so that the effect
    // is checked right after the tap.
    ShellFixture::Press("EnhanceButton");
    EXPECT_TRUE(Panel().upgradeFX->IsPlaying());
    // A maxed card neither rises nor pays: both numbers stay as they were loaded.
    EXPECT_EQ(CardAt(0).Level(), 14);
    EXPECT_EQ(CardAt(0).CardCount(), 1500);
    EXPECT_EQ(Label("CardPanel/Frame/Window/LevelTag/Level"), "15");
    EXPECT_EQ(Label("CardTile0/Body/LevelTag/Level"), "15");
    EXPECT_TRUE(Interactable("EnhanceButton"));
    EXPECT_NE(Saved("CardLevels").find(R"({"id":0,"count":1500,"level":14})"), std::string::npos);
}

// A stat row of the detail panel, on a card with the given flags.
struct StatRowCase {
    // The row's own kind, which may join several flags, is matched against all the flags of the
    // card. A value of "old" means that the row's text must be left untouched.
    CardStatType row;
    CardStatType card;
    bool shown;
    const char* value;
};

TEST(CardStatRowTest, ARowShowsTheValueOfItsKindAndACountOrCombinedRowNone) {
    platform::Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    const auto values = std::make_shared<const std::vector<float>>(std::vector<float>{2.5f});
    const CardStatType damageAndCount = CardStatType::damage | CardStatType::count;
    const CardStatType damageAndEffect = CardStatType::damage | CardStatType::effect;
    // A shown row with no single value to give, a count or a combined one, has its text cleared,
    // while a hidden row keeps "old". The last case shows that a combined row needs all its flags:
    // damage alone does not show a damage and effect row.
    for (const StatRowCase c : {
             StatRowCase{CardStatType::damage, damageAndCount, true, "2.5"},
             StatRowCase{CardStatType::count, damageAndCount, true, ""},
             StatRowCase{CardStatType::count, CardStatType::damage, false, "old"},
             StatRowCase{damageAndEffect, damageAndEffect, true, ""},
             StatRowCase{damageAndEffect, CardStatType::damage, false, "old"},
         }) {
        const Card card("Edge", "Cuts", CardRarity::Common, c.card, values, values, values, 1.0f,
                        2.0f, nullptr);
        platform::SceneObject* row = platform::SceneObject::Create("Row");
        CardPanel::Stat stat;
        stat.type = c.row;
        stat.rowObject = row;
        stat.valueText = row->AddComponent<platform::Text>();
        stat.valueText->text = "old";
        // Hidden first, so that an active row afterwards can only be the work of Set.
        stat.Hide();
        stat.Set(card);
        EXPECT_EQ(row->ActiveSelf(), c.shown) << static_cast<int>(c.row);
        EXPECT_EQ(stat.valueText->text, c.value) << static_cast<int>(c.row);
    }
}

}  // namespace
