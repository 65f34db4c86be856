/*
 * Sells card packs, draws their cards and deals them on a shared panel. Purchase charges the
 * wallet and calls BuyCards, which starts the deal sequence; that draws the cards before its first
 * wait, so CreditPack can hand them over at once while the panel goes on showing them. Bought
 * cards also fill a counter that raises the pack level, and a higher level moves the draw further
 * along the card list. The two update methods at the end bring the shop's own texts, bars and
 * buttons in line with this state.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "cards/CardBehaviour.h"
#include "cards/CardsHandler.h"
#include "economy/CurrenciesHandler.h"
#include "helpers/NumberExtensions.h"
#include "helpers/TransformExtensions.h"
#include "stats/InfoPanel.h"

using namespace platform;
using Wexa::Helpers::NumberExtensions;

namespace Wexa::Cards {

void CardsHandler::Purchase(int id) {
    // One pack at a time: the panel is shared.
    if (IsPackRunning()) return;
    // Id 0 is the first offer, and any other id is the second; the amount below is chosen the same
    // way.
    const int64_t price = id != 0 ? buyPrice2 : buyPrice1;
    CurrenciesHandler* wallet = CurrenciesHandler::GetInstance();
    if (!wallet || !wallet->CanBuy(static_cast<float>(price), buyCurrencyType)) return;
    const int amount = id != 0 ? buyAmount2 : buyAmount1;
    wallet->UpdateCurrency(-price, buyCurrencyType, false, false, CreditSource::Pack);
    BuyCards(amount);
}

void CardsHandler::BuyCards(int count) {
    // The sequence has to start before the counter grows: it takes the old counter as its starting
    // point and adds count itself, so the other order would count the pack twice on the panel.
    packSequence = StartSequence(BuyCardsSequence(count));
    boughtCardCounter += count;
    // The pack was drawn as its sequence began: it is the player's from the frame it is paid
    // for, saved with the charge, and the panel only shows it.
    CreditPack();
}

int CardsHandler::GetNeededCardCount() const {
    if (buyUpgradeNeeededCardCount.empty()) return 0;
    // Past the end of the table the last entry is used again, so the index stays valid at the
    // maxed-out level. An empty table gives 0, which callers must not divide by.
    const int last = static_cast<int>(buyUpgradeNeeededCardCount.size()) - 1;
    return buyUpgradeNeeededCardCount[static_cast<std::size_t>(std::min(boughtCardLevel, last))];
}

bool CardsHandler::IsBoughtCardLevelMaxedOut() const {
    return boughtCardLevel >= static_cast<int>(buyUpgradeNeeededCardCount.size());
}

float CardsHandler::CardPosition(int countForward) const {
    const int needed = GetNeededCardCount();
    if (needed == 0) return 0.0f;
    // The bar position once countForward more cards are counted. It can pass 1: with 8 counted, 4
    // to come and 10 needed it is 1.2.
    return static_cast<float>(countForward + boughtCardCounter) / static_cast<float>(needed);
}

void CardsHandler::AddCard(const std::vector<CardPtr>& cardsToAdd) {
    for (const CardPtr& card : cardsToAdd) {
        const auto index = static_cast<std::size_t>(card->ID());
        // Copies are added through the tile whose index is the card's id, so a card without a tile
        // gets none. A card drawn twice is in the list twice and gains two copies.
        if (index < spawnedCards.size() && spawnedCards[index]) spawnedCards[index]->AddCard(1);
    }
    // Raised after the whole pack is added, so the save that listens to it holds all of it.
    OnCardChanged();
    UpdateUI();
}

int CardsHandler::GetRandomCardIndex() {
    const int n = cards->CardCount();
    const float x = Random::Range(-1.0f, 1.0f);
    const float y = randomCurve.Evaluate(x);
    // The position is the centre of the draw and the curve spreads it by up to its output times
    // randomRange. With 40 cards, position 0.25, curve output 0.5 and range 0.5, v is (0.25 +
    // 0.25) * 40 = 20.
    const float v = (boughtCardPosition + y * randomRange) * static_cast<float>(n);
    // A curve output of NaN or any size still lands on a card.
    const float clamped = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, static_cast<float>(n - 1));
    return static_cast<int>(clamped);
}

float CardsHandler::PositionOfLevel() const {
    const auto levels = static_cast<float>(buyUpgradeNeeededCardCount.size());
    if (levels == 0.0f) return maxBoughtCardPosition;
    // The level's share of the table scales the furthest position: level 3 of 12 with a maximum of
    // 0.8 gives 0.2.
    return maxBoughtCardPosition *
           std::clamp(static_cast<float>(boughtCardLevel) / levels, 0.0f, 1.0f);
}

void CardsHandler::UpdateLevel() {
    // Subtract first, because the needed count is looked up by the current level. Surplus cards
    // carry over: 14 counted with 10 needed leaves 4.
    boughtCardCounter -= GetNeededCardCount();
    boughtCardLevel += 1;
    boughtCardPosition = PositionOfLevel();
    packLevelledUp = true;
}

void CardsHandler::CreditPack() {
    // Moved out before the change event fires, so packCards is already empty for its listeners.
    // The running deal keeps its own copy.
    const std::vector<CardPtr> pack = std::move(packCards);
    packCards.clear();
    packLevelledUp = false;
    // The level is settled before AddCard, whose change event saves the counter and level. One
    // pack raises the level by at most one.
    if (boughtCardCounter >= GetNeededCardCount()) UpdateLevel();
    AddCard(pack);
}

void CardsHandler::ShowLevelUp() {
    if (Wexa::Stats::InfoPanel* info = Wexa::Stats::InfoPanel::GetInstance())
        info->ShowPanel(1, boughtCardLevel, boughtCardLevel + 1);
}

SceneObject* CardsHandler::DealtTile() {
    // The tiles already dealt give the next place, so each spare serves its own position once.
    // Later packs find the spares used up and instantiate tiles instead.
    const auto place = static_cast<std::size_t>(boughtCardHolder->ChildCount());
    SceneObject* spare = place < spareTiles.size() ? spareTiles[place].Get() : nullptr;
    if (!spare) return cardTemplate.Instantiate(boughtCardHolder.Get());
    spareTiles[place].Reset();
    spare->SetParent(boughtCardHolder.Get(), false);
    spare->SetActive(true);
    return spare;
}

Sequence CardsHandler::BuyCardsSequence(int count) {
    boughtCardPanelActive = true;
    // These copies are taken before BuyCards credits the pack, which refreshes the source widgets.
    // Copied later, the bar would begin where it should end.
    if (boughtCardPanelSlider && boughtCardCounterSlider)
        boughtCardPanelSlider->SetValue(boughtCardCounterSlider->Value());
    if (boughtCardPanelText && boughtCardCounterText)
        boughtCardPanelText->text = boughtCardCounterText->text;
    if (boughtCardLevelText && levelText) boughtCardLevelText->text = levelText->text;
    boughtCardPanel->SetActive(true);
    Wexa::Helpers::TransformExtensions::ClearChildren(*boughtCardHolder);
    if (cardBuyAnim) cardBuyAnim->SetTrigger("show");

    // The pack is credited as soon as it is drawn: the deal shows the counter and the level of
    // before it.
    const int needed = GetNeededCardCount();
    const bool maxedOut = IsBoughtCardLevelMaxedOut();
    const float newValue = CardPosition(count);
    const float oldValue = boughtCardPanelSlider ? boughtCardPanelSlider->Value() : 0.0f;
    const int start = boughtCardCounter;

    boughtCardButton->SetActive(false);
    packCards.clear();
    for (int i = 0; i < count; ++i)
        packCards.push_back(cards->GetCard(GetRandomCardIndex()));
    // CreditPack empties packCards during the first wait, so the deal needs this copy.
    const std::vector<CardPtr> pack = packCards;

    co_await WaitRealSeconds(0.1f);
    for (int i = 0; i < count; ++i) {
        SceneObject* tile = DealtTile();
        auto* behaviour = tile->GetComponent<CardBehaviour>();
        behaviour->SetCard(pack[static_cast<std::size_t>(i)], this);
        behaviour->SetAsBought();
        if (!maxedOut) {
            // The share runs from 0 to just under 1, and the number shown is one card ahead of it.
            // With 8 cards and a counter of 3, the first tile shows 4, the fifth 3 + 4 + 1 = 8 and
            // the last 11.
            const float share =
                std::clamp(static_cast<float>(i) / static_cast<float>(count), 0.0f, 1.0f);
            const float bar = oldValue + share * (newValue - oldValue);
            if (boughtCardPanelSlider) boughtCardPanelSlider->SetValue(bar);
            const int shown =
                static_cast<int>(static_cast<float>(start) + share * static_cast<float>(count)) + 1;
            if (boughtCardPanelText)
                boughtCardPanelText->text = std::to_string(shown) + " / " + std::to_string(needed);
            if (bar >= 1.0f && boughtCardPanelLevelUpFx && !boughtCardPanelLevelUpFx->IsPlaying())
                boughtCardPanelLevelUpFx->Play();
        }
        co_await WaitRealSeconds(0.05f);
    }

    boughtCardButton->SetActive(true);
    // The button appears only after the last tile, and the sequence then holds here until the
    // panel's active flag is cleared.
    co_await WaitUntil([this] { return !boughtCardPanelActive; });
    co_await WaitRealSeconds(0.125f);
    if (packLevelledUp) ShowLevelUp();
    if (cardBuyAnim) cardBuyAnim->SetTrigger("hide");
    // Leaves the hide animation time to run before the panel goes inactive.
    co_await WaitRealSeconds(0.1f);
    boughtCardPanel->SetActive(false);
}

void CardsHandler::UpdateBoughtCardLevelUI() {
    if (IsBoughtCardLevelMaxedOut()) {
        if (levelText) levelText->text = "Level MAX";
        if (boughtCardCounterText) boughtCardCounterText->text = "";
        if (boughtCardCounterSlider) boughtCardCounterSlider->SetValue(1.0f);
        return;
    }
    const int needed = GetNeededCardCount();
    if (levelText) levelText->text = "Level " + std::to_string(boughtCardLevel + 1);
    if (boughtCardCounterText)
        boughtCardCounterText->text =
            std::to_string(boughtCardCounter) + "/" + std::to_string(needed);
    if (boughtCardCounterSlider)
        boughtCardCounterSlider->SetValue(needed == 0 ? 0.0f
                                                      : static_cast<float>(boughtCardCounter) /
                                                            static_cast<float>(needed));
}

void CardsHandler::UpdatePurchaseUI() {
    CurrenciesHandler* wallet = CurrenciesHandler::GetInstance();
    // Without a wallet neither offer can be paid, so both buttons are disabled and covered.
    const bool canPay1 = wallet && wallet->CanBuy(static_cast<float>(buyPrice1), buyCurrencyType);
    const bool canPay2 = wallet && wallet->CanBuy(static_cast<float>(buyPrice2), buyCurrencyType);
    if (priceText1) priceText1->text = NumberExtensions::ToUnitString(buyPrice1);
    if (priceText2) priceText2->text = NumberExtensions::ToUnitString(buyPrice2);
    if (purchaseButton1) purchaseButton1->SetInteractable(canPay1);
    if (purchaseButton2) purchaseButton2->SetInteractable(canPay2);
    if (purchaseCover1) purchaseCover1->SetActive(!canPay1);
    if (purchaseCover2) purchaseCover2->SetActive(!canPay2);
}

}  // namespace Wexa::Cards
