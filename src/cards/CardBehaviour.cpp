/*
 * Draws one card tile from a Card object shared with the database and forwards taps to the detail
 * panel. SetCard binds the tile and paints it once; after that UpdateUI repaints from the card's
 * current state, with the requirement taken from the registered handler. SetAsBought turns the
 * same tile into a plain pack reveal and has to follow SetCard, whose repaint could bring the
 * covers back.
 */
#include "cards/CardBehaviour.h"

#include <string>

#include "cards/CardPanel.h"
#include "cards/CardsHandler.h"
#include "helpers/DelayedSetters.h"

using namespace platform;

namespace Wexa::Cards {

// The card must not be null: UpdateUI would return early, but reading the rarity would not.
void CardBehaviour::SetCard(CardPtr card, CardsHandler* cardsHandler) {
    _card = std::move(card);
    _cardsHandler = cardsHandler;
    UpdateUI();
    SetRareness(_card->Rarity());
}

void CardBehaviour::Start() {
    if (anim && _cardsHandler)
        Wexa::Helpers::BehaviourExtensions::SetEnabledDelayed(*anim, false, *_cardsHandler, 1.0f);
}

void CardBehaviour::UpdateUI() {
    if (!_card) return;
    SetLocked(_card->IsLocked());
    if (equippedCover) equippedCover->SetActive(_card->IsEquipped);
    if (icon) icon->sprite = _card->Icon();
    if (levelText) levelText->text = std::to_string(_card->Level() + 1);
    const bool ready = _card->IsReadyToUpgrade();
    if (readyToUpgrade) readyToUpgrade->SetActive(ready);
    if (normalUpgrade) normalUpgrade->SetActive(!ready);

    // A zero requirement hides the upgrade holder that SetLocked may have just shown, so this part
    // stays after it. With 3 copies of 4 needed the text reads 3/4 and the slider 0.75.
    CardsHandler* handler = CardsHandler::GetInstance();
    const int needed = handler ? handler->GetNeededCard(*_card) : 0;
    if (needed != 0) {
        if (upgradeText)
            upgradeText->text = std::to_string(_card->CardCount()) + "/" + std::to_string(needed);
        if (upgradeSlider)
            upgradeSlider->SetValue(static_cast<float>(_card->CardCount()) /
                                    static_cast<float>(needed));
    } else {
        if (upgradeText) upgradeText->text = "";
        if (upgradeSlider) upgradeSlider->SetValue(0.0f);
        if (upgradeHodler) upgradeHodler->SetActive(false);
    }
}

void CardBehaviour::SetRareness(CardRarity rarity) {
    for (const Ref<SceneObject>& frame : rarenesses) {
        if (frame) frame->SetActive(false);
    }
    const auto index = static_cast<std::size_t>(rarity);
    if (index < rarenesses.size() && rarenesses[index]) rarenesses[index]->SetActive(true);
}

void CardBehaviour::SetLocked(bool value) {
    if (lockCover) lockCover->SetActive(value);
    if (upgradeHodler) upgradeHodler->SetActive(!value);
}

void CardBehaviour::SetAsBought() {
    // A drawn card may still count as locked here, because the pack is credited later.
    SetLocked(false);
    if (equippedCover) equippedCover->SetActive(false);
    if (levelText) levelText->Owner().SetActive(false);
    if (upgradeHodler) upgradeHodler->SetActive(false);
    for (const Ref<SceneObject>& object : hideObjectsWhenItsBought) {
        if (object) object->SetActive(false);
    }
}

void CardBehaviour::AddCard(int amount) {
    _card->AddCard(amount);
    UpdateUI();
}

void CardBehaviour::OnClicked() {
    if (CardPanel* panel = CardPanel::GetInstance()) panel->ShowPanel(_card, _cardsHandler.Get());
}

}  // namespace Wexa::Cards
