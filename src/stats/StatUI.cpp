/*
 * Draws one stat row and switches its buy control. Init sets the texts that stay fixed for a stat,
 * while UpdateUI redraws the level and price and must be called again after a change of level,
 * price or balance.
 */
#include "stats/StatUI.h"

#include <string>
#include <utility>

#include "economy/CurrenciesHandler.h"
#include "helpers/NumberExtensions.h"
#include "stats/StatsHandler.h"

using Wexa::Helpers::NumberExtensions;

namespace Wexa::Stats {

void StatUI::Init(std::shared_ptr<Stat> shown) {
    // The record is shared, so UpdateUI sees levels gained elsewhere.
    stat = std::move(shown);
    icon->sprite = stat->Icon();
    nameText->text = stat->Name();
    descriptionText->text = stat->Description();
}

void StatUI::UpdateUI(float price, bool canBuy) {
    // The mark depends on the level alone, not on canBuy.
    levelMaxedOut->SetActive(stat->Level() >= stat->MaxLevel());
    levelText->text = "Level " + std::to_string(stat->Level());
    priceText->text = NumberExtensions::ToUnitString(price);
    const CurrencyTypes currency = StatsHandler::GetInstance()->BuyCurrencyType();
    SetInteractable(canBuy && CurrenciesHandler::GetInstance()->CanBuy(price, currency));
}

void StatUI::SetFromToTexts(const std::string& fromText, const std::string& toText) {
    from->text = fromText;
    to->text = toText;
}

void StatUI::SetInteractable(bool value) {
    // With both buttons assigned, only buyButton is switched; a row with neither logs an error.
    if (buyButton) {
        buyButton->SetInteractable(value);
    } else if (holdButton) {
        holdButton->buttonValues.SetInteractable(value);
    } else {
        platform::Log::Error("No button found.");
    }
}

// Plays the purchase effects only; the level and the balance are not touched here.
void StatUI::OnPurchasedSucceeded() {
    for (const auto& fx : onPurchaseFXs)
        fx->Play();
    for (const auto& animator : onPurchaseAnimators)
        animator->SetTrigger("purchase");
}

}  // namespace Wexa::Stats
