/*
 * Drives the pack shop as a player would: seed the saved counter, open the armory, buy a pack, let
 * the deal run, collect it, then compare labels, bars, copies and saved values. Seeds go into the
 * store before the armory is opened, because that is when the counter and level are read from it.
 * A purchase credits its cards immediately while the panel replays the count frame by frame, so a
 * check made during the deal and one made after collecting look at different things. The last
 * tests cover which card a draw lands on.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ArmoryFixture.h"
#include "economy/SaveLoadManager.h"
#include "helpers/SerializedList.h"

using namespace Wexa::Cards;
using platform::Store;
using Wexa::Helpers::SerializedList;

namespace {

class PackTest : public ArmoryFixture {
  protected:
    // Must run before OpenArmory to have an effect on the test. Levels count from 0 in the store
    // while labels count from 1, so a saved level of 1 reads "Level 2".
    void SavedCounter(int count, int level) {
        Store::SetInt("ArmoryBoughtCardscount", count);
        Store::SetInt("ArmoryBoughtCardslevel", level);
    }
    // The pack panel's counter after each frame of the deal, without repeats.
    std::vector<std::string> DealCounters(double seconds) {
        std::vector<std::string> seen;
        // One second is taken as 30 frames, so 0.6 gives 18 readings. The label is read before the
        // frame is stepped, which makes the first entry the text from before the deal has moved
        // and leaves the text after the final step unread.
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0); ++frame) {
            const std::string text = Label("PackPanel/Window/Counter");
            if (seen.empty() || seen.back() != text) seen.push_back(text);
            Frames(1);
        }
        return seen;
    }
    float PanelBar() {
        return Find("PackPanel/Window/Bar")->GetComponent<platform::Slider>()->Value();
    }
    void Collect() {
        Press("PackCloseButton");
        Seconds(0.4);
    }
};

TEST_F(PackTest, APackOfFiveFromFiveOfTenCountsUpThenLevelsUpOnClose) {
    SavedCounter(5, 0);
    OpenArmory();
    // Card positions are fractions of the level's need, counted from the saved 5: card 0 sits at
    // 5/10 = 0.5 and card 5 at 10/10 = 1.0.
    EXPECT_FLOAT_EQ(Cards().CardPosition(0), 0.5f);
    EXPECT_FLOAT_EQ(Cards().CardPosition(5), 1.0f);
    Cards().BuyCards(5);
    EXPECT_TRUE(IsShown("PackPanel"));
    EXPECT_FALSE(IsShown("PackCloseButton"));
    EXPECT_EQ(Label("PackPanel/Window/Counter"), "5/10");  // the collection's, copied
    const std::vector<std::string> counters = DealCounters(1.0);
    // The first text is written without spaces and the deal's own texts with them, so the expected
    // list starts with "5/10" and goes on with "6 / 10" up to "10 / 10".
    std::vector<std::string> expected{"5/10"};
    for (int n = 6; n <= 10; ++n)
        expected.push_back(std::to_string(n) + " / 10");
    EXPECT_EQ(counters, expected);
    EXPECT_NEAR(PanelBar(), 0.9f, 1e-5f) << "a card behind the counter: 0.5 + 4/5 of 0.5";
    // Reaching the need exactly does not start the burst during the deal, since the bar stops at
    // 0.9; the pack of 8 + 5 further down is the case that does.
    EXPECT_FALSE(Cards().boughtCardPanelLevelUpFx->IsPlaying());
    EXPECT_EQ(Find("PackPanel/Window/Cards")->ChildCount(), 5);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "cardDeal"), 5);  // one per card dealt
    EXPECT_TRUE(IsShown("PackCloseButton"));
    EXPECT_FALSE(IsShown("InfoShade")) << "the level-up is announced once the pack is collected";

    Collect();
    EXPECT_EQ(Cards().BoughtCardLevel(), 1);
    // 5 + 5 meets the need of 10 exactly, so the level rises and nothing is left over.
    EXPECT_EQ(Cards().BoughtCardCounter(), 0);
    EXPECT_EQ(TotalCopies(), 5);
    EXPECT_FALSE(IsShown("PackPanel"));
    EXPECT_TRUE(IsShown("InfoShade"));
    EXPECT_EQ(Label("InfoPanel/InfoShade/Card/Description"), "Your card reached a new level.");
    EXPECT_EQ(Label("InfoPanel/InfoShade/Card/LevelFrom"), "Level 1");
    EXPECT_EQ(Label("InfoPanel/InfoShade/Card/LevelTo"), "Level 2");
    EXPECT_EQ(Label("PackLevel/Level"), "Level 2");
    EXPECT_EQ(Store::GetInt("ArmoryBoughtCardslevel"), 1);
    EXPECT_EQ(Store::GetInt("ArmoryBoughtCardscount"), 0);
    // The drop position grows evenly with the level, from 0 at level 0 to 0.7 at level 11, so one
    // level is worth 0.7 / 11.
    EXPECT_NEAR(Cards().BoughtCardPosition(), 0.7f / 11.0f, 1e-6f);
}

TEST_F(PackTest, TheLargestPackLiesWholeAboveTheCollectButtonOnEveryShape) {
    const struct {
        int width;
        int height;
    } kScreens[] = {{540, 960}, {540, 1200}, {768, 1024}, {1080, 2400}};
    for (const auto& screen : kScreens) {
        OpenArmory();
        // The size changes after the armory is open, so two frames are given for the layout to
        // follow before the tiles are dealt.
        input->SetScreenSize(screen.width, screen.height);
        Frames(2);
        Cards().BuyCards(20);
        Seconds(2.0);
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        ASSERT_TRUE(IsShown("PackCloseButton")) << size;
        const platform::Rect button =
            Find("PackCloseButton")->GetComponent<platform::RectTransform>()->ScreenRect();
        const platform::Rect window =
            Find("PackPanel/Window")->GetComponent<platform::RectTransform>()->ScreenRect();
        platform::SceneObject* tiles = Find("PackPanel/Window/Cards");
        // Asserted before the loop, because with missing tiles the position checks would pass
        // without having looked at the whole pack.
        ASSERT_EQ(tiles->ChildCount(), 20) << size;
        for (int i = 0; i < tiles->ChildCount(); ++i) {
            const platform::Rect tile =
                tiles->GetChild(i)->GetComponent<platform::RectTransform>()->ScreenRect();
            // Screen y grows upwards and a rectangle's y is its bottom edge, so this asks for the
            // tile's bottom to be above the button's top.
            EXPECT_GT(tile.y, button.y + button.height) << "tile " << i << " on " << size;
            EXPECT_GE(tile.x, window.x) << "tile " << i << " on " << size;
            EXPECT_LE(tile.x + tile.width, window.x + window.width)
                << "tile " << i << " on " << size;
        }
        Collect();
    }
}

TEST_F(PackTest, TheExcessCarriesOverAndOnePackLevelsUpOnceAtMost) {
    SavedCounter(8, 0);
    OpenArmory();
    Cards().BuyCards(5);
    Seconds(1.0);
    EXPECT_TRUE(Cards().boughtCardPanelLevelUpFx->IsPlaying());  // the bar passed full
    Collect();
    EXPECT_EQ(Cards().BoughtCardLevel(), 1);
    // 8 + 5 = 13, less the need of 10, leaves 3.
    EXPECT_EQ(Cards().BoughtCardCounter(), 3);
    Press("InfoClose");

    // With needs of 5, the 3 carried over plus 20 makes 23. One level takes 5 and leaves 18, which
    // would pay for further levels, yet the level goes up by one only.
    Cards().buyUpgradeNeeededCardCount = {5, 5, 5, 5};
    Cards().BuyCards(20);
    Seconds(1.5);
    Collect();
    EXPECT_EQ(Cards().BoughtCardLevel(), 2);
    EXPECT_EQ(Cards().BoughtCardCounter(), 18);
}

TEST_F(PackTest, AtTheLastLevelPacksStillDealAndCreditWithLevelMax) {
    // Level 11 is where the labels turn to MAX: the counter text is empty and the bar stands full,
    // whatever count is saved.
    SavedCounter(3, 11);
    OpenArmory();
    EXPECT_EQ(Label("PackLevel/Level"), "Level MAX");
    EXPECT_EQ(Label("PackLevel/Counter"), "");
    EXPECT_FLOAT_EQ(Find("PackLevel/Bar")->GetComponent<platform::Slider>()->Value(), 1.0f);
    EXPECT_NEAR(Cards().BoughtCardPosition(), 0.7f, 1e-6f);
    Cards().BuyCards(5);
    Seconds(1.0);
    EXPECT_EQ(Label("PackPanel/Window/Counter"), "");
    EXPECT_FLOAT_EQ(PanelBar(), 1.0f);
    Collect();
    EXPECT_EQ(TotalCopies(), 5);
    EXPECT_EQ(Cards().GetNeededCardCount(), 480) << "the last level's need";

    // The counter holds 3 + 5 = 8 from the first pack. A one-entry list makes 4 the need at this
    // level too, so 8 + 2 = 10 passes it, leaving 6 and raising the saved level to 12 while the
    // label stays at MAX.
    Cards().buyUpgradeNeeededCardCount = {4};
    Cards().BuyCards(2);
    Seconds(0.5);
    Collect();
    EXPECT_EQ(Cards().BoughtCardLevel(), 12);
    EXPECT_EQ(Cards().BoughtCardCounter(), 6);
    EXPECT_EQ(Label("PackLevel/Level"), "Level MAX");
}

TEST_F(PackTest, APurchaseNeedsTheCoinsAndOnePackAtATime) {
    OpenArmory();
    GiveCoins(59);
    EXPECT_FALSE(Interactable("PackButton1"));
    EXPECT_TRUE(IsShown("PackButton1/Cover"));
    EXPECT_EQ(Label("PackButton1/Price"), "60");
    // Calls the purchase directly, past the disabled button, to show that the handler itself
    // refuses when one coin is missing.
    Cards().Purchase(0);
    EXPECT_EQ(Coins(), 59);
    EXPECT_EQ(Cards().BoughtCardCounter(), 0);
    EXPECT_FALSE(IsShown("PackPanel"));

    GiveCoins(301);
    EXPECT_TRUE(Interactable("PackButton1"));
    EXPECT_TRUE(Interactable("PackButton2"));
    Press("PackButton2");
    EXPECT_EQ(Coins(), 160);
    EXPECT_EQ(Cards().BoughtCardCounter(), 10) << "20 cards pass the 10 of the first level";
    EXPECT_FALSE(Interactable("PackButton2"));
    // The 160 coins would cover the price of 60, so the refusal comes from the open pack and not
    // from the balance.
    Cards().Purchase(0);  // while the pack is dealt
    EXPECT_EQ(Coins(), 160);
    Seconds(1.5);
    Collect();
    Cards().Purchase(0);
    EXPECT_EQ(Coins(), 100);
    // The 10 left over plus 5 stays under the second level's need, so no level is taken off.
    EXPECT_EQ(Cards().BoughtCardCounter(), 15);
}

TEST_F(PackTest, WithoutARangeEveryCardIsTheOneAtTheDropPosition) {
    SavedCounter(0, 5);
    OpenArmory();
    Cards().randomRange = 0.0f;
    const int n = Cards().cards->CardCount();
    // Uses the same float steps and truncation towards zero as a plain index: 0.7 * 5 / 11 is
    // about 0.318, which in a collection of 20 would be 6.36 and so card 6.
    const int expected = static_cast<int>(0.7f * 5.0f / 11.0f * static_cast<float>(n));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Cards().GetRandomCardIndex(), expected);
    Cards().BuyCards(6);
    Seconds(1.0);
    Collect();
    EXPECT_EQ(CardAt(expected).CardCount(), 6);
    EXPECT_EQ(TotalCopies(), 6);
}

TEST_F(PackTest, ADrawStaysOnACardForAnyCurve) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // From an ordinary curve to ones that throw the draw far past either end of the collection,
    // and one that yields no number at all; an index has to come out in range for each.
    const std::vector<platform::AnimationCurve> curves{
        platform::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f),
        platform::AnimationCurve::Linear(-1.0f, -500.0f, 1.0f, 500.0f),
        platform::AnimationCurve::Linear(-1.0f, 40.0f, 1.0f, 40.0f),
        platform::AnimationCurve::Linear(-1.0f, -40.0f, 1.0f, -40.0f),
        platform::AnimationCurve::Linear(-1.0f, nan, 1.0f, nan),
    };
    // The first level, the last one, and a saved level far beyond it, where the drop position must
    // still be held to its maximum.
    for (int level : {0, 11, 40}) {
        SavedCounter(0, level);
        OpenArmory();
        EXPECT_LE(Cards().BoughtCardPosition(), Cards().maxBoughtCardPosition);
        Cards().randomRange = 1.0f;
        for (const auto& curve : curves) {
            Cards().randomCurve = curve;
            for (int i = 0; i < 200; ++i) {
                const int index = Cards().GetRandomCardIndex();
                ASSERT_GE(index, 0);
                ASSERT_LT(index, Cards().cards->CardCount());
            }
        }
    }
}

TEST_F(PackTest, RarerCardsComeAsTheBoughtCardLevelRises) {
    auto meanIndex = [this](int level) {
        SavedCounter(0, level);
        OpenArmory();
        double sum = 0.0;
        // Single draws scatter, so the mean of 400 is compared; a higher index stands for a rarer
        // card.
        for (int i = 0; i < 400; ++i)
            sum += Cards().GetRandomCardIndex();
        return sum / 400.0;
    };
    const double first = meanIndex(0);
    const double middle = meanIndex(5);
    const double last = meanIndex(11);
    EXPECT_LT(first, middle);
    EXPECT_LT(middle, last);
}

TEST_F(PackTest, APaidPackIsTheCollectionsAndSavedInTheFrameItsCoinsAreCharged) {
    SavedCounter(8, 0);
    OpenArmory();
    GiveCoins(90);
    Press("PackButton1");
    const auto paid = [this] { return Store::GetString("Currency_Coins") == "30"; };
    ASSERT_TRUE(paid()) << "the charge is saved at once";
    EXPECT_EQ(TotalCopies(), 5) << "the pack was drawn with the charge";
    // Reads the card list back from the store, apart from the collection in memory, so copies that
    // were credited but not yet saved would show up as a shortfall.
    SerializedList<Card::SaveUnit> saved;
    saved.Load("Armory" + SaveLoadManager::cardLevels);
    int savedCopies = 0;
    for (int i = 0; i < saved.Count(); ++i)
        savedCopies += saved[i].count;
    EXPECT_EQ(savedCopies, 5) << "and its cards are saved with it";
    EXPECT_EQ(Store::GetInt("ArmoryBoughtCardslevel"), 1) << "8 + 5 passes the 10 of level 1";
    EXPECT_EQ(Store::GetInt("ArmoryBoughtCardscount"), 3);
    EXPECT_TRUE(IsShown("PackPanel")) << "the panel only shows the pack";
    EXPECT_EQ(DealCounters(0.6).back(), "13 / 10") << "the deal counts on from before the pack";

    engine.SetApplicationPaused(true);  // a pause or a quit has nothing left to credit
    engine.SetApplicationPaused(false);
    EXPECT_TRUE(IsShown("PackCloseButton")) << "the pack waits to be collected";
    // Collecting only closes the panel and announces the level: the copies stay at 5 and the
    // counter at 3, so the pack is not credited a second time.
    Collect();
    EXPECT_EQ(TotalCopies(), 5);
    EXPECT_EQ(Cards().BoughtCardCounter(), 3);
    EXPECT_TRUE(IsShown("InfoShade"));
}

}  // namespace
