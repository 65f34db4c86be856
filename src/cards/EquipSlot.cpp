/*
 * Puts a card into an equip slot or takes it out, keeping the card's IsEquipped flag, the slot's
 * state and its pictures in step. EquipCard clears the old card through UnequipCard first, and
 * both tell the CardsHandler through OnCardChanged. EquipCard and Shake return early on a locked
 * slot, so SetLocked has to come before them for the lock to count.
 */
#include <string>

#include "cards/CardsHandler.h"
#include "economy/SaveLoadManager.h"
#include "helpers/DelayedSetters.h"

using namespace platform;

namespace Wexa::Cards {

void CardsHandler::EquipSlot::SetLocked() {
    if (lockedText) lockedText->text = "Unlocks at " + std::to_string(unlockStage + 1);
    // With unlockStage 5 the text says 6, and levels 1 to 5 stay locked.
    isLocked = SaveLoadManager::GetFakeLevel() < unlockStage + 1;
    if (lockCover) lockCover->SetActive(isLocked);
}

void CardsHandler::EquipSlot::EquipCard(CardPtr card, CardsHandler* cardsHandler, bool,
                                        bool ignoreAnim) {
    if (!card || isLocked) return;
    // Clears the old card's flag and hides its rarity frame, which would otherwise stay lit beside
    // the new one.
    if (!isEmpty) UnequipCard();
    _card = std::move(card);
    isEmpty = false;
    _card->IsEquipped = true;
    _cardHandler = cardsHandler;
    // Raised before the drawing below, so a listener finds the new card but not yet its picture.
    if (cardsHandler) cardsHandler->OnCardChanged();

    if (icon) {
        Color color = icon->color;
        color.a = 1.0f;
        icon->color = color;
        icon->sprite = _card->Icon();
    }
    const auto rarity = static_cast<std::size_t>(_card->Rarity());
    if (rarity < bgs.size() && bgs[rarity]) bgs[rarity]->SetActive(true);
    if (!ignoreAnim && anim) anim->SetTrigger("idle");
    if (levelText) {
        if (SceneObject* parent = levelText->Owner().Parent()) parent->SetActive(true);
        levelText->text = "Level " + std::to_string(_card->Level() + 1);
    }
}

void CardsHandler::EquipSlot::UnequipCard() {
    if (_card) _card->IsEquipped = false;
    _card = nullptr;
    isEmpty = true;
    if (icon) {
        Color color = icon->color;
        color.a = 0.0f;
        icon->color = color;
    }
    for (const Ref<SceneObject>& bg : bgs) {
        if (bg) bg->SetActive(false);
    }
    if (_cardHandler) _cardHandler->OnCardChanged();
    if (levelText) {
        if (SceneObject* parent = levelText->Owner().Parent()) parent->SetActive(false);
    }
}

void CardsHandler::EquipSlot::UpdateUI() {
    if (!isEmpty && _card && levelText)
        levelText->text = "Level " + std::to_string(_card->Level() + 1);
}

void CardsHandler::EquipSlot::Shake(bool enable) {
    if (isLocked) return;
    isShaking = enable;
    if (!anim) return;
    if (!enable) {
        anim->SetTrigger("idle");
        return;
    }
    // A random wait of up to 0.1 s before the animator runs again keeps neighbouring slots from
    // shaking in step.
    anim->SetEnabled(false);
    if (CardsHandler* handler = CardsHandler::GetInstance())
        Wexa::Helpers::BehaviourExtensions::SetEnabledDelayed(*anim, true, *handler,
                                                              Random::Range(0.0f, 0.1f));
    anim->SetTrigger("shake");
}

void CardsHandler::EquipSlot::TriggerRemind() {
    if (anim) anim->SetTrigger("reminder");
}

}  // namespace Wexa::Cards
