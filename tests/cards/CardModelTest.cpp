/*
 * Checks the rules of a card, its database and the table of needed copies, with no pages or
 * pictures involved. Cards ask the scene's handler how many copies a level needs, so the fixture
 * loads a scene that holds one, and some tests replace its table. Make builds a fresh card and At
 * one loaded to a given level and number of copies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cards/CardDB.h"
#include "cards/CardsHandler.h"
#include "platform/core/Core.h"
#include "platform/core/Engine.h"

using namespace Wexa::Cards;
using platform::SceneObject;

namespace {

// The array is shared and const, so several cards can hold the same one and none can change it.
Card::Values Of(std::vector<float> values) {
    return std::make_shared<const std::vector<float>>(std::move(values));
}

// A registered collection with its copy table; its scene never runs a frame, so only the table
// is used.
class CardModelTest : public ::testing::Test {
  protected:
    // Loading the scene runs the callback, which sets the handler before the first test line uses
    // it.
    CardModelTest() {
        engine.RegisterScene(1, "Cards", [this](platform::Scene&) {
            handler = SceneObject::Create("CardsHandler")->AddComponent<CardsHandler>();
        });
        engine.LoadSceneNow(1);
    }
    // Damage has values for levels 0 to 2 only, while defence and effect are empty. The effect
    // flag is set all the same, which lets a test read a flagged stat that has no values.
    static std::shared_ptr<Card> Make(CardRarity rarity = CardRarity::Common,
                                      Card::Values damage = Of({1.0f, 2.0f, 3.0f})) {
        return std::make_shared<Card>("Edge", "Cuts", rarity,
                                      CardStatType::damage | CardStatType::effect, damage, Of({}),
                                      Of({}), 2.0f, 5.0f, nullptr);
    }
    // SaveUnit takes the id, the copies and then the level, so the two numbers change places here.
    static std::shared_ptr<Card> At(int level, int copies, CardRarity rarity = CardRarity::Common) {
        auto card = Make(rarity);
        card->Load(Card::SaveUnit(0, copies, level));
        return card;
    }

    platform::Engine engine{platform::EngineOptions{.seed = 1, .echoLog = false}};
    CardsHandler* handler = nullptr;
};

TEST_F(CardModelTest, ACardIsLockedUntilItsFirstCopyWhichChangesNoLevel) {
    auto card = Make();
    EXPECT_TRUE(card->IsLocked());
    card->AddCard(1);
    EXPECT_FALSE(card->IsLocked());
    EXPECT_EQ(card->Level(), 0);
    // A card that has spent all its copies on a level stays unlocked: locked means level 0 and no
    // copies.
    EXPECT_FALSE(At(1, 0)->IsLocked());
}

TEST_F(CardModelTest, PerLevelValuesClampToTheirArrays) {
    EXPECT_FLOAT_EQ(At(0, 0)->Damage(), 1.0f);
    EXPECT_FLOAT_EQ(At(2, 0)->Damage(), 3.0f);
    // Level 5 lies past the three values, so the last one, 3, is used. An empty array gives 0, and
    // the duration is the same at every level.
    EXPECT_FLOAT_EQ(At(5, 0)->Damage(), 3.0f);
    EXPECT_FLOAT_EQ(At(5, 0)->Effect(), 0.0f);
    EXPECT_FLOAT_EQ(At(0, 0)->Defence(), 0.0f);
    EXPECT_FLOAT_EQ(At(7, 0)->Duration(), 2.0f);
}

// Level 1 needs 4 copies, so a card with 9 goes to level 2 and keeps 5. With 3 copies nothing
// changes.
TEST_F(CardModelTest, LevelUpSpendsTheCopiesOfOneLevelPerCall) {
    struct Case {
        int level, copies, levelAfter, copiesAfter;
        bool readyBefore;
    };
    // The default table needs 2, 4, 6 … 500, 1000 copies for levels 0 … 13.
    const Case cases[] = {
        {1, 5, 2, 1, true},         {1, 9, 2, 5, true},      {1, 3, 1, 3, false},
        {0, 2, 1, 0, true},         {13, 1000, 14, 0, true}, {13, 999, 13, 999, false},
        {14, 5000, 14, 5000, true},  // maxed: the last listed count still says ready
    };
    for (const Case& c : cases) {
        auto card = At(c.level, c.copies);
        EXPECT_EQ(card->IsReadyToUpgrade(), c.readyBefore) << c.level << " " << c.copies;
        // Called for the unready cases too: LevelUp checks the need itself, so callers may call it
        // at any time.
        card->LevelUp();
        EXPECT_EQ(card->Level(), c.levelAfter) << c.level << " " << c.copies;
        EXPECT_EQ(card->CardCount(), c.copiesAfter) << c.level << " " << c.copies;
    }
}

TEST_F(CardModelTest, TheDefaultTableAndARarityBeyondItsRows) {
    EXPECT_EQ(handler->GetNeededCard(*At(0, 0, CardRarity::Legendary)), 2);
    EXPECT_EQ(handler->GetNeededCard(*At(13, 0, CardRarity::Rare)), 1000);
    // The table has 14 entries, for levels 0 to 13. Level 13 can still rise, level 14 is maxed,
    // and any level beyond reads the last entry, 1000.
    EXPECT_FALSE(handler->IsCardMaxedOut(*At(13, 0)));
    EXPECT_TRUE(handler->IsCardMaxedOut(*At(14, 0)));
    EXPECT_EQ(handler->GetNeededCard(*At(20, 0)), 1000);

    // Two rows for five rarities: Common uses its own, and rarities past the end use the last row.
    // That row has one entry, so an Epic card is already maxed at level 1.
    Wexa::Helpers::SerializedArray<int> common(2), rest(1);
    (*common.array) = {3, 7};
    (*rest.array) = {11};
    handler->neededCardCountsPerRarity = {common, rest};
    EXPECT_EQ(handler->GetNeededCard(*At(1, 0, CardRarity::Common)), 7);
    EXPECT_EQ(handler->GetNeededCard(*At(0, 0, CardRarity::Legendary)), 11);
    EXPECT_TRUE(handler->IsCardMaxedOut(*At(1, 0, CardRarity::Epic)));
}

TEST_F(CardModelTest, ANeededCountOfZeroIsNeverReadyAndNeverLevelsUp) {
    Wexa::Helpers::SerializedArray<int> zero(1);
    (*zero.array) = {0};
    // Every row needs 0, whichever one the card reads. Without the special case, 50 copies would
    // be enough and each call would give a free level.
    handler->neededCardCountsPerRarity = std::vector<Wexa::Helpers::SerializedArray<int>>(6, zero);
    auto card = At(0, 0);
    card->Load(Card::SaveUnit(0, 50, 0));
    EXPECT_FALSE(card->IsReadyToUpgrade());
    card->LevelUp();
    EXPECT_EQ(card->Level(), 0);
    EXPECT_EQ(card->CardCount(), 50);
}

TEST_F(CardModelTest, LoadTakesLevelAndCopiesButNotTheIdAndResetsWithoutAUnit) {
    // The database numbers its cards by place, so the second gets id 1, and the 7 in the unit
    // below must not replace it.
    CardDB db("Test", {Make(), Make()});
    Card& second = *db.GetCard(1);
    second.Load(Card::SaveUnit(7, 3, 4));
    EXPECT_EQ(second.ID(), 1);
    EXPECT_EQ(second.CardCount(), 3);
    EXPECT_EQ(second.Level(), 4);
    const Card::SaveUnit unit = second.GetSaveUnit();
    EXPECT_EQ(unit.id, 1);
    EXPECT_EQ(unit.Split(), std::make_pair(3, 4));
    // No unit means no saved progress, which clears what the card held before.
    second.Load(std::nullopt);
    EXPECT_EQ(second.Level(), 0);
    EXPECT_EQ(second.CardCount(), 0);
}

TEST_F(CardModelTest, CardsAreEqualByIdAndAnAbsentCardOnlyEqualsAnother) {
    CardDB db("Test", {Make(), Make(CardRarity::Epic)});
    CardDB other("Other", {Make(CardRarity::Rare), Make(CardRarity::Rare)});
    // Only the ids count: these two differ in rarity and belong to different databases.
    EXPECT_TRUE(*db.GetCard(1) == *other.GetCard(1));
    EXPECT_FALSE(*db.GetCard(0) == *db.GetCard(1));
    EXPECT_TRUE(SameCard(nullptr, nullptr));
    EXPECT_FALSE(SameCard(db.GetCard(0).get(), nullptr));
    EXPECT_FALSE(SameCard(nullptr, db.GetCard(0).get()));
    EXPECT_TRUE(SameCard(db.GetCard(0).get(), other.GetCard(0).get()));
}

TEST_F(CardModelTest, AClonesSharesTheValueArraysAndIsNotEquipped) {
    auto card = At(3, 2, CardRarity::Rare);
    card->IsEquipped = true;
    auto clone = card->Clone();
    // Compares the pointers, so the clone must hold the very same array and not an equal copy.
    EXPECT_EQ(clone->DamageValues(), card->DamageValues());
    EXPECT_EQ(clone->EffectValues(), card->EffectValues());
    EXPECT_FALSE(clone->IsEquipped);
    EXPECT_EQ(clone->Level(), 3);
    EXPECT_EQ(clone->CardCount(), 2);
    EXPECT_EQ(clone->Rarity(), CardRarity::Rare);

    // New values and times on the old card's progress. The level stays 3, and the arrays of one
    // value clamp to that value.
    const Card changed(*card, Of({9.0f}), Of({8.0f}), Of({7.0f}), 1.5f, 2.5f);
    EXPECT_FLOAT_EQ(changed.Damage(), 9.0f);
    EXPECT_FLOAT_EQ(changed.Defence(), 8.0f);
    EXPECT_FLOAT_EQ(changed.Effect(), 7.0f);
    EXPECT_FLOAT_EQ(changed.CoolDown(), 2.5f);
    EXPECT_EQ(changed.Level(), 3);
}

TEST_F(CardModelTest, TheDatabaseGivesNoCardOutsideItsRange) {
    CardDB db("Test", {Make(), Make()});
    EXPECT_EQ(db.CardCount(), 2);
    EXPECT_EQ(db.GetCard(-1), nullptr);
    EXPECT_EQ(db.GetCard(2), nullptr);
    auto replacement = Make(CardRarity::Epic);
    // Index 2 is just past the end: setting there neither appends nor replaces, and -1 is ignored
    // likewise.
    db.SetCard(2, replacement);
    db.SetCard(-1, replacement);
    EXPECT_EQ(db.CardCount(), 2);
    db.SetCard(1, replacement);
    EXPECT_EQ(db.GetCard(1), replacement);
}

}  // namespace
