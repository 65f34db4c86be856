/*
 * Buys upgrades through the rows of a stats screen and checks what each purchase does to the
 * texts, the price, the diamonds and the saved level. AddStat and an entry in rows describe the
 * screen, the store may hold earlier progress, and Open then builds the scene, so this setup has
 * to come first. TapButton goes the player's way through the button, while Unit().Buy() calls the
 * purchase directly and so reaches the checks behind it. The saved level outlasts the scene, which
 * lets a test open again and carry on.
 */
#include <algorithm>

#include "StatsFixture.h"
#include "economy/SaveLoadManager.h"
#include "platform/render/RenderModule.h"

using Wexa::Stats::StatTypes;

namespace {

class StatsHandlerTest : public StatsFixture {};

// Defence runs from 0.48 to 0.6 in two steps, so level 1 gives 0.48 + 0.06 = 0.54. The texts
// multiply that by 100 and set the prefix and suffix around it, while GetStatValue returns the
// plain 0.54.
TEST_F(StatsHandlerTest, TheRowShowsTheStatItsLevelItsPriceAndItsFromToTexts) {
    AddStat(StatTypes::Defence, 0.48f, 0.6f, 2);
    rows.push_back({.statType = StatTypes::Defence,
                    .price = 1500.0f,
                    .multiplier = 100.0f,
                    .prefix = "+",
                    .suffix = "%"});
    platform::Store::SetInt("Stat_Defence", 1);
    Open();
    auto& row = RowUI();
    EXPECT_EQ(row.nameText->text, "Stat");
    EXPECT_EQ(row.descriptionText->text, "A stat");
    EXPECT_EQ(row.levelText->text, "Level 1");
    EXPECT_EQ(row.priceText->text, "1.5K");
    EXPECT_EQ(row.from->text, "+54.0%");
    EXPECT_EQ(row.to->text, "+60.0%");
    EXPECT_FALSE(row.levelMaxedOut->ActiveSelf());
    EXPECT_FLOAT_EQ(Handler().GetStatValue(StatTypes::Defence), 0.54f);
}

TEST_F(StatsHandlerTest, EffectTextsAddTheOffsetAndTakeTheUnitFormWhenAsked) {
    struct Case {
        float multiplier;
        float offset;
        bool unitText;
        const char* from;
        const char* to;
    };
    // A text is the value times the multiplier plus the offset. The stat stands at 1.0 with 1.1
    // next, so the first case shows 1.0 + 1 = 2.0 and 2.1, and the second shows 1000 and 1100 as
    // 1.0K and 1.1K. Below a thousand the unit form drops the fraction, so in the third case 1.0
    // and 1.1 both read 1.
    for (const Case c :
         {Case{1.0f, 1.0f, false, "2.0", "2.1"}, Case{1000.0f, 0.0f, true, "1.0K", "1.1K"},
          Case{1.0f, 0.0f, true, "1", "1"}}) {
        // The fixture's rows outlive a round of the loop, so the row of the case before has to go.
        rows.clear();
        AddStat(StatTypes::Income);
        rows.push_back({.statType = StatTypes::Income,
                        .offset = c.offset,
                        .multiplier = c.multiplier,
                        .unitText = c.unitText});
        Open();
        EXPECT_EQ(RowUI().from->text, c.from) << c.multiplier << " " << c.offset;
        EXPECT_EQ(RowUI().to->text, c.to) << c.multiplier << " " << c.offset;
    }
}

// After n purchases the price is the row's price plus n times its offset. With 5, the purchases
// cost 10, 15 and 20, which takes 100 diamonds to 90, 75 and 55 and leaves 25 on the row. With 0
// the price stays at 10.
TEST_F(StatsHandlerTest, EachPurchaseChargesThePriceAndRaisesTheNextByTheOffset) {
    struct Case {
        float offset;
        std::vector<int64_t> balances;
        std::vector<std::string> prices;
    };
    for (const Case& c : {Case{5.0f, {90, 75, 55}, {"15", "20", "25"}},
                          Case{0.0f, {90, 80, 70}, {"10", "10", "10"}}}) {
        rows.clear();
        AddStat(StatTypes::Attack);
        rows.push_back({.statType = StatTypes::Attack, .price = 10.0f, .offset = c.offset});
        // The case before saved three purchases of Attack; without this the next one would start
        // from level 3.
        platform::Store::SetInt("Stat_Attack", 0);
        Open(100);
        for (std::size_t i = 0; i < c.balances.size(); ++i) {
            TapButton();
            EXPECT_EQ(Diamonds(), c.balances[i]) << "offset " << c.offset << ", buy " << i;
            EXPECT_EQ(RowUI().priceText->text, c.prices[i]);
            EXPECT_EQ(RowUI().levelText->text, "Level " + std::to_string(i + 1));
        }
        // The balance is kept in the store as decimal text, not as an integer.
        EXPECT_EQ(platform::Store::GetString("Currency_Diamond"),
                  std::to_string(c.balances.back()));
        EXPECT_EQ(SaveLoadManager::GetStat("Attack"), 3);
    }
}

TEST_F(StatsHandlerTest, AtItsLimitAStatCannotBeBoughtAndBuyOnlyRefreshesTheRow) {
    AddStat(StatTypes::Attack, 1.0f, 2.0f, 2);
    rows.push_back({.statType = StatTypes::Attack, .price = 10.0f});
    Open(100);
    TapButton();
    EXPECT_TRUE(Unit().CanBuy());
    TapButton();
    EXPECT_FALSE(Unit().CanBuy());
    EXPECT_TRUE(RowUI().levelMaxedOut->ActiveSelf());
    EXPECT_FALSE(Hold().Interactable());
    EXPECT_EQ(Diamonds(), 80);

    // The button is already unusable, so this direct call shows that Buy itself refuses at the
    // limit: no charge, no level and no write to the save.
    Unit().Buy();
    EXPECT_EQ(Diamonds(), 80);
    EXPECT_EQ(Unit().level, 2);
    EXPECT_EQ(SaveLoadManager::GetStat("Attack"), 2);
    EXPECT_FLOAT_EQ(Handler().GetStatValue(StatTypes::Attack), 2.0f);
}

// The price is not carried over by the scene but follows from the saved level: two purchases cost
// 10 + 15 and leave 75, and at level 2 the new scene asks 10 + 2 × 5 = 20. The third purchase
// reaches the limit of 3, so the last scene opens maxed out and its tap costs nothing.
TEST_F(StatsHandlerTest, ANewSceneCarriesOnFromTheSavedLevelAndItsPrice) {
    AddStat(StatTypes::Attack, 1.0f, 2.0f, 3);
    rows.push_back({.statType = StatTypes::Attack, .price = 10.0f, .offset = 5.0f});
    Open(100);
    TapButton();
    TapButton();
    engine.GetModule<platform::StoreModule>()->Commit();

    Open();
    EXPECT_EQ(Unit().level, 2);
    EXPECT_FLOAT_EQ(Unit().price, 20.0f);
    EXPECT_EQ(RowUI().priceText->text, "20");
    EXPECT_EQ(RowUI().levelText->text, "Level 2");
    EXPECT_EQ(Diamonds(), 75);
    TapButton();
    EXPECT_EQ(Diamonds(), 55);
    EXPECT_FALSE(Unit().CanBuy()) << "the limit counts the purchases of every scene";

    Open();
    EXPECT_TRUE(RowUI().levelMaxedOut->ActiveSelf());
    EXPECT_FALSE(Hold().Interactable());
    TapButton();
    EXPECT_EQ(Diamonds(), 55);
}

// One diamond short of the price of 10, both the tap and the direct Buy leave balance and level
// alone. A balance of exactly 10 is enough and ends at 0.
TEST_F(StatsHandlerTest, ARowThatCannotPayStaysUnusableAndBuyNeverChargesPastTheBalance) {
    AddStat(StatTypes::Attack);
    rows.push_back({.statType = StatTypes::Attack, .price = 10.0f});
    Open(9);
    EXPECT_FALSE(Hold().Interactable());
    TapButton();
    EXPECT_EQ(Diamonds(), 9);
    EXPECT_EQ(Unit().level, 0);

    // A row refreshed before the balance dropped can be left usable for one change.
    Unit().Buy();
    EXPECT_EQ(Diamonds(), 9);
    EXPECT_EQ(SaveLoadManager::GetStat("Attack"), 0);

    Open(10);
    TapButton();
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Unit().level, 1);
}

TEST_F(StatsHandlerTest, APurchaseLeavesNoOtherRowUsableThatTheNewBalanceCannotPay) {
    AddStat(StatTypes::Attack);
    AddStat(StatTypes::Income);
    rows.push_back({.statType = StatTypes::Attack, .price = 10.0f});
    rows.push_back({.statType = StatTypes::Income, .price = 10.0f});
    Open(15);
    // Both rows can be paid with 15 diamonds at first, so what locks the second one below is the
    // purchase in the first, which leaves 5.
    ASSERT_TRUE(Hold(1).Interactable());
    TapButton(0);
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_FALSE(Hold(1).Interactable());
    EXPECT_EQ(Hold(1).buttonValues.image->sprite, Hold(1).buttonValues.disabledImage);
}

// Swelling twice in a row shows that the row returns to its own size in between: if the scale
// piled up, the second peak would be near 1.06 × 1.06 = 1.12 of the width at rest.
TEST_F(StatsHandlerTest, ARowSwellsALittleOnEveryPurchaseAndSettlesBack) {
    AddStat(StatTypes::Attack);
    rows.push_back({.statType = StatTypes::Attack, .price = 10.0f});
    Open(100);
    platform::Image* backdrop = RowUI().Owner().GetComponent<platform::Image>();
    // The row's backdrop as drawn: its width on screen.
    const auto drawnWidth = [&] {
        const platform::Vector2 centre =
            RowUI().Owner().GetComponent<platform::RectTransform>()->ScreenCenter();
        float width = 0.0f;
        // An item counts as the backdrop when its centre lies within one unit of the row's and its
        // colour is the image's times the sprite's. The widest match wins, and no match gives 0.
        for (const platform::UiDraw& d : platform::RenderModule::Get().BuildFrame().ui.items) {
            if (glm::distance((d.min + d.max) * 0.5f, centre) < 1.0f &&
                glm::distance(d.color, backdrop->color * backdrop->sprite->color) < 1e-3f)
                width = std::max(width, d.max.x - d.min.x);
        }
        return width;
    };
    const float at_rest = drawnWidth();
    // The width at rest is a divisor below, and 0 would mean that the backdrop was not found.
    ASSERT_GT(at_rest, 0.0f);
    for (int purchase = 1; purchase <= 2; ++purchase) {
        TapButton();
        float widest = 0.0f;
        // The peak lies somewhere within these nine frames, so each is measured before the next
        // one runs.
        for (int frame = 0; frame < 9; ++frame) {
            widest = std::max(widest, drawnWidth());
            engine.HeadlessFrame();
        }
        EXPECT_NEAR(widest / at_rest, 1.06f, 0.01f) << "purchase " << purchase;
        engine.RunSeconds(0.5);
        EXPECT_NEAR(drawnWidth(), at_rest, 0.5f) << "purchase " << purchase;
    }
}

TEST_F(StatsHandlerTest, ABuyRaisesOnStatChangedOnce) {
    AddStat(StatTypes::Attack);
    rows.push_back({.statType = StatTypes::Attack, .price = 10.0f});
    Open(10);
    int changes = 0;
    // Subscribed after Open, so the count starts with the purchase and leaves out whatever opening
    // raised.
    Handler().OnStatChanged += [&changes] { ++changes; };
    TapButton();
    EXPECT_EQ(changes, 1);
    Handler().UpdateStats();
    EXPECT_EQ(changes, 2);
}

TEST_F(StatsHandlerTest, ARowWithoutAButtonReportsItOnEveryRefreshAndCannotBeBought) {
    AddStat(StatTypes::Attack);
    rows.push_back({.statType = StatTypes::Attack, .price = 10.0f, .withButton = false});
    Open();
    EXPECT_EQ(Count("No button found."), 1);
    // The 50 diamonds would pay the price of 10. The new balance refreshes the row, hence the
    // second report, yet the level stays at 0.
    Credit(50);
    EXPECT_EQ(Count("No button found."), 2);
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Unit().level, 0);
}

TEST_F(StatsHandlerTest, AUnitBuiltFromAStatAndARowShowsTheStatAtOnce) {
    AddStat(StatTypes::Attack);
    Open();
    // This stat and its row are made by hand and handed to the unit, whose constructor alone must
    // fill in the name. The cast at the end checks that the unit holds this very stat and not a
    // copy.
    auto stat = std::make_shared<Wexa::Stats::Stat>("Speed", "Fast", nullptr, 5, 0.0f, 1.0f,
                                                    StatTypes::Income);
    Wexa::Stats::StatUI* row = content::BuildStatRow(engine.ActiveScene().FindObject("Canvas"),
                                                     "Extra", "BuyExtra", {0.0f, 0.0f});
    Wexa::Stats::StatsHandler::StatUnit unit(stat, row);
    EXPECT_EQ(unit.StatType(), StatTypes::Income);
    EXPECT_FLOAT_EQ(unit.UITextMultiplier, 1.0f);
    EXPECT_EQ(row->nameText->text, "Speed");
    EXPECT_EQ(static_cast<const std::shared_ptr<Wexa::Stats::Stat>&>(unit).get(), stat.get());
}

}  // namespace
