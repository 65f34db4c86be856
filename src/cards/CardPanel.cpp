/*
 * Shows one card in detail and passes the player's choice back to its collection. ShowPanel stores
 * the card and collection, fills the widgets through UpdateUI and starts the show sequence.
 * Enhance keeps the panel open and refreshes it, while Equip, Unequip and Close start the hide
 * sequence and mark the panel inactive at once. Unset widgets are mostly skipped, but the frame
 * must be set.
 */
#include "cards/CardPanel.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "cards/CardsHandler.h"
#include "helpers/NumberExtensions.h"
#include "platform/core/Locale.h"
#include "shell/Feedback.h"

using namespace platform;
using Wexa::Helpers::NumberExtensions;

namespace Wexa::Cards {

namespace {

// "0.0" with the player's decimal separator; a tie rounds away from zero.
std::string OneDecimal(float value) {
    // Rounding in tenths settles ties before printing: 0.25 becomes 2.5, then 3, and is shown as
    // 0.3, where printing it directly would round the exact tie to even and give 0.2.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    std::string shown = text;
    if (const auto dot = shown.find('.'); dot != std::string::npos)
        shown.replace(dot, 1, Locale::DecimalSeparator());
    return shown;
}

}  // namespace

CardPanel* CardPanel::GetInstance() {
    // Looks the panel up when none is registered yet, so callers needn't wait for its Awake.
    if (!Instance) Instance = FindObjectOfType<CardPanel>();
    return Instance.Get();
}

void CardPanel::Awake() {
    if (!Instance) Instance = this;
}

// Only ever turns the row on; a row left from the previous card stays visible unless Hide runs
// first.
void CardPanel::Stat::Set(const Card& card) {
    if (!HasFlags(card.StatType(), type)) return;
    if (rowObject) rowObject->SetActive(true);
    if (!valueText) return;
    auto shown = [this](float value) {
        return isUsingUnitText ? NumberExtensions::ToUnitString(value) : OneDecimal(value);
    };
    // The match is on the exact value, so a count row or one combining several flags lands in the
    // default and shows no number.
    switch (type) {
        case CardStatType::damage:
            valueText->text = shown(card.Damage());
            break;
        case CardStatType::defence:
            valueText->text = shown(card.Defence());
            break;
        case CardStatType::effect:
            valueText->text = shown(card.Effect());
            break;
        case CardStatType::duration:
            valueText->text = shown(card.Duration());
            break;
        case CardStatType::coolDown:
            valueText->text = shown(card.CoolDown());
            break;
        default:
            valueText->text = "";
            break;
    }
}

void CardPanel::Stat::Hide() {
    if (rowObject) rowObject->SetActive(false);
}

void CardPanel::ShowPanel(CardPtr card, CardsHandler* cardsHandler) {
    // While a slot is being chosen for a card, taps must not open the panel over that choice.
    if (!card || CardsHandler::IsEquipping) return;
    isActive = true;
    _card = std::move(card);
    _cardsHandler = cardsHandler;
    UpdateUI();
    StartSequence(PanelSequence(true));
}

void CardPanel::UpdateUI() {
    if (!_card) return;
    // All rows are hidden before any is set. In a single pass, a stat the card lacks could hide a
    // row object that an earlier stat had just shown.
    for (Stat& stat : stats)
        stat.Hide();
    for (Stat& stat : stats)
        stat.Set(*_card);
    if (icon) icon->sprite = _card->Icon();
    for (std::size_t i = 0; i < iconBGs.size(); ++i) {
        if (iconBGs[i]) iconBGs[i]->SetActive(false);
        if (i < nameBGs.size() && nameBGs[i]) nameBGs[i]->SetActive(false);
    }

    CardsHandler* handler = CardsHandler::GetInstance();
    if (!_card->IsLocked()) {
        if (upgradeHolder) upgradeHolder->SetActive(true);
        const int needed = handler ? handler->GetNeededCard(*_card) : 0;
        // A need of 0 means there is no table to measure against, so the progress widgets are
        // hidden and the division below is never reached. With 3 copies of 4 needed the text is
        // "3/4" and the slider stands at 0.75.
        if (needed != 0) {
            if (upgradeCardCountText)
                upgradeCardCountText->text =
                    std::to_string(_card->CardCount()) + "/" + std::to_string(needed);
            const bool ready = _card->IsReadyToUpgrade();
            if (upgradeFullHolder) upgradeFullHolder->SetActive(ready);
            if (upgradeNormalHolder) upgradeNormalHolder->SetActive(!ready);
            if (!ready && upgradeCardSlider)
                upgradeCardSlider->SetValue(static_cast<float>(_card->CardCount()) /
                                            static_cast<float>(needed));
        } else {
            if (upgradeFullHolder) upgradeFullHolder->SetActive(false);
            if (upgradeNormalHolder) upgradeNormalHolder->SetActive(false);
            if (upgradeCardCountText) upgradeCardCountText->text = "";
        }
        // Filled slots count as space too, since the new card may take the place of another.
        if (equipButton) equipButton->SetInteractable(handler && handler->IsThereSpace());
    } else {
        if (equipButton) equipButton->SetInteractable(false);
        if (upgradeHolder) upgradeHolder->SetActive(false);
    }

    if (equipButton) equipButton->Owner().SetActive(!_card->IsEquipped);
    if (unequipButton) unequipButton->SetActive(_card->IsEquipped);
    if (enhanceButton) enhanceButton->SetInteractable(_card->IsReadyToUpgrade());

    const auto rarity = static_cast<std::size_t>(_card->Rarity());
    // Comes after the loop that turned the backgrounds off, leaving the one for this rarity lit.
    if (rarity < iconBGs.size() && iconBGs[rarity]) iconBGs[rarity]->SetActive(true);
    if (rarity < nameBGs.size() && nameBGs[rarity]) nameBGs[rarity]->SetActive(true);
    if (nameText) nameText->text = _card->Name();
    if (descriptionText) descriptionText->text = _card->Description();
    if (levelText) levelText->text = std::to_string(_card->Level() + 1);
}

void CardPanel::Enhance() {
    if (!_card) return;
    // LevelUp reports nothing and may refuse, so comparing levels tells whether the feedback is
    // due.
    const int before = _card->Level();
    _card->LevelUp();
    if (_card->Level() > before) Feedback::CardEnhanced();
    if (_cardsHandler) _cardsHandler->UpdateUI();
    if (upgradeFX) upgradeFX->Play();
    // The collection saves on this event, so it must follow LevelUp for the new level to be
    // stored.
    if (_cardsHandler) _cardsHandler->OnCardChanged();
    UpdateUI();
}

void CardPanel::Equip() {
    // This only begins the choice of a slot. The card is placed later, when the player taps one,
    // and the panel closes meanwhile.
    if (_cardsHandler) _cardsHandler->EquipItem(_card);
    StartSequence(PanelSequence(false));
    isActive = false;
}

void CardPanel::Unequip() {
    // Unlike equipping, this takes effect before the panel closes.
    if (_cardsHandler) _cardsHandler->UnquipItem(_card);
    StartSequence(PanelSequence(false));
    isActive = false;
}

void CardPanel::Close() {
    StartSequence(PanelSequence(false));
    isActive = false;
}

Sequence CardPanel::PanelSequence(bool show) {
    if (show) {
        frame->SetActive(true);
        if (anim) anim->SetTrigger("show");
        // Showing finishes without a wait; only hiding keeps the frame on a little longer for its
        // animation.
        co_return;
    }
    if (anim) anim->SetTrigger("hide");
    co_await WaitRealSeconds(0.1f);
    frame->SetActive(false);
}

}  // namespace Wexa::Cards
