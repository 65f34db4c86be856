/*
 * Keeps a card collection: its tiles, equip slots, upgrade costs and saved progress. Start builds
 * the tiles, loads the save and then subscribes to OnCardChanged, so that later changes refresh
 * the screen and write the save. Equipping takes two steps: EquipItem starts a sequence that
 * waits, and a tap on an unlocked slot in EquippedItemSlot lets it finish. Code that changes cards
 * or slots must raise OnCardChanged afterwards, or the change isn't saved.
 */
#include "cards/CardsHandler.h"

#include <algorithm>

#include "cards/CardBehaviour.h"
#include "cards/CardPanel.h"
#include "economy/CurrenciesHandler.h"
#include "economy/SaveLoadManager.h"
#include "economy/SavedRange.h"
#include "helpers/SerializedList.h"
#include "shell/Feedback.h"

using namespace platform;
using Wexa::Helpers::SerializedArray;
using Wexa::Helpers::SerializedList;

namespace Wexa::Cards {

std::vector<SerializedArray<int>> CardsHandler::DefaultNeededCardCounts() {
    // Copies needed to leave each level: 2 at level 0, 4 at level 1, up to 1000 at level 13. The
    // 14 entries make 14 the highest level, and every rarity gets the same costs.
    const std::vector<int> perLevel{2, 4, 6, 8, 14, 30, 60, 80, 120, 150, 200, 275, 500, 1000};
    std::vector<SerializedArray<int>> rows;
    for (int rarity = 0; rarity < kRarityCount; ++rarity) {
        SerializedArray<int> row(static_cast<int>(perLevel.size()));
        *row.array = perLevel;
        rows.push_back(row);
    }
    rows.emplace_back(1);
    return rows;
}

CardsHandler* CardsHandler::GetInstance() {
    if (!_instance) _instance = FindObjectOfType<CardsHandler>();
    return _instance.Get();
}

void CardsHandler::Awake() {
    // The first collection to register stays, and it is the one cards ask about their upgrades.
    if (!_instance) _instance = this;
}

void CardsHandler::Start() {
    IsEquipping = false;
    // A collection without tiles (the arena's) holds the saved cards and slots all the same.
    if (cardTemplate) {
        // Tiles are made in card order, so an index into spawnedCards is also a card id. AddCard
        // in the pack code relies on that.
        for (const CardPtr& card : cards->cards) {
            SceneObject* tile = cardTemplate.Instantiate(spawnedCardHolderOnUI.Get());
            auto* behaviour = tile->GetComponent<CardBehaviour>();
            behaviour->SetCard(card, this);
            spawnedCards.emplace_back(behaviour);
        }
    }
    if (cardTemplate && boughtCardHolder) {
        // Under an inactive holder a tile wakes, and hears its deal, only once it is dealt.
        SceneObject* spares = SceneObject::Create("SparePackTiles");
        spares->SetActive(false);
        // Enough spares for the larger offer, so the first pack needs no new tiles during its
        // deal.
        for (int i = 0; i < std::max(buyAmount1, buyAmount2); ++i) {
            SceneObject* tile = cardTemplate.Instantiate(spares);
            tile->SetActive(false);
            spareTiles.emplace_back(tile);
        }
    }
    Load();
    CheckUnlockedSlots();
    // Subscribed only after Load, so an event raised while loading could not write a half-loaded
    // state back. The handlers hold a Ref and test it because the event may outlive their use of
    // this object.
    OnCardChanged += [self = Ref<CardsHandler>(this)] {
        if (self) self->UpdateUI();
    };
    OnCardChanged += [self = Ref<CardsHandler>(this)] {
        if (self) self->Save();
    };
    if (CurrenciesHandler* wallet = CurrenciesHandler::GetInstance()) {
        wallet->AddCurrencyOnChangedAction(buyCurrencyType, [self = Ref<CardsHandler>(this)] {
            if (self) self->UpdatePurchaseUI();
        });
    }
    UpdatePurchaseUI();
    UpdateUI();
}

int CardsHandler::GetNeededCard(const Card& card) const {
    if (neededCardCountsPerRarity.empty()) return 0;
    const int rows = static_cast<int>(neededCardCountsPerRarity.size());
    const auto& row = neededCardCountsPerRarity[static_cast<std::size_t>(
        std::min(static_cast<int>(card.Rarity()), rows - 1))];
    if (row.Length() == 0) return 0;
    // Rarity and level are both held to the last entry. A card at level 14 of 14 therefore still
    // gets 1000 here, and only IsCardMaxedOut tells that it is finished. A result of 0 means there
    // are no costs to read.
    return row[std::min(card.Level(), row.Length() - 1)];
}

bool CardsHandler::IsCardMaxedOut(const Card& card) const {
    // Without a table no level can be bought, so every card counts as finished. An empty row gives
    // the same result through the comparison below.
    if (neededCardCountsPerRarity.empty()) return true;
    const int rows = static_cast<int>(neededCardCountsPerRarity.size());
    const auto& row = neededCardCountsPerRarity[static_cast<std::size_t>(
        std::min(static_cast<int>(card.Rarity()), rows - 1))];
    return card.Level() >= row.Length();
}

CardPtr CardsHandler::GetCard(int i) const {
    return cards ? cards->GetCard(i) : nullptr;
}

std::vector<CardPtr> CardsHandler::GetEquippedCards() const {
    std::vector<CardPtr> equipped;
    for (const EquipSlot& slot : equipSlots)
        equipped.push_back(slot.GetCard());
    return equipped;
}

bool CardsHandler::IsEquippedSlotFull(int i) const {
    // An index outside the slots throws, as at() does.
    return !equipSlots.at(static_cast<std::size_t>(i)).IsEmpty();
}

bool CardsHandler::IsThereSpace() const {
    // Looks for an unlocked slot, not an empty one: a filled slot may be chosen too.
    return std::any_of(equipSlots.begin(), equipSlots.end(),
                       [](const EquipSlot& slot) { return !slot.IsLocked(); });
}

bool CardsHandler::IsRemindable() const {
    // A reminder needs both a free, unlocked slot and an owned card that isn't equipped; either
    // alone gives the player nothing to do.
    const bool openSlot = std::any_of(equipSlots.begin(), equipSlots.end(), [](const EquipSlot& s) {
        return s.IsEmpty() && !s.IsLocked();
    });
    if (!openSlot || !cards) return false;
    return std::any_of(cards->cards.begin(), cards->cards.end(),
                       [](const CardPtr& card) { return !card->IsLocked() && !card->IsEquipped; });
}

void CardsHandler::TriggerSlotRemind() {
    for (EquipSlot& slot : equipSlots) {
        if (slot.IsEmpty()) {
            slot.TriggerRemind();
            return;
        }
    }
}

void CardsHandler::EquippedItemSlot(int i) {
    EquipSlot& slot = equipSlots.at(static_cast<std::size_t>(i));
    if (slot.IsLocked()) return;
    if (IsEquipping) {
        // The index is stored before the flag is cleared, because the flag is what EquipSequence
        // waits for and it then reads the index. Outside a choice, the same tap opens the card in
        // the slot.
        equippedSlotIndex = i;
        IsEquipping = false;
        return;
    }
    if (IsEquippedSlotFull(i)) SlotButton(i);
}

void CardsHandler::SlotButton(int index) {
    if (CardPanel* panel = CardPanel::GetInstance())
        panel->ShowPanel(equipSlots.at(static_cast<std::size_t>(index)).GetCard(), this);
}

void CardsHandler::InterruptEquipping() {
    equippedCard = nullptr;
    IsEquipping = false;
}

void CardsHandler::EquipItem(CardPtr card) {
    // Kept in a member because the slot is chosen frames later. The card grid stays hidden until
    // the sequence ends.
    equippedCard = std::move(card);
    spawnedCardHolderOnUI->SetActive(false);
    StartSequence(EquipSequence());
}

Sequence CardsHandler::EquipSequence() {
    // Set before the first wait, so the next slot tap counts as the choice and CardPanel refuses
    // to open.
    IsEquipping = true;
    if (equippingCardImage && equippedCard) equippingCardImage->sprite = equippedCard->Icon();
    equippingCardHolder->SetActive(true);
    for (EquipSlot& slot : equipSlots)
        slot.Shake(true);
    co_await WaitUntil([] { return !IsEquipping; });
    for (EquipSlot& slot : equipSlots)
        slot.Shake(false);
    equipSlots.at(static_cast<std::size_t>(equippedSlotIndex))
        .EquipCard(equippedCard, this, false, false);
    Feedback::CardEquipped();
    // Raised once the slot holds the card, so the save includes it.
    OnCardChanged();
    spawnedCardHolderOnUI->SetActive(true);
    equippingCardHolder->SetActive(false);
}

void CardsHandler::UnquipItem(const CardPtr& card) {
    if (!card) return;
    for (EquipSlot& slot : equipSlots) {
        // Cards match by id, so another object for the same card is found as well. The card isn't
        // null here, so an empty slot can't match.
        if (SameCard(slot.GetCard().get(), card.get())) {
            slot.UnequipCard();
            Feedback::CardUnequipped();
            OnCardChanged();
            return;
        }
    }
}

void CardsHandler::OnCardPurchased(int index) {
    if (cardsScrollBar) cardsScrollBar->SetVerticalNormalizedPosition(1.0f);
    // Only the tile's place on screen changes; spawnedCards keeps its order and can still be
    // indexed by id.
    spawnedCards.at(static_cast<std::size_t>(index))->Owner().SetSiblingIndex(0);
}

void CardsHandler::Load() {
    const std::string& name = cards->Name();
    SerializedList<Card::SaveUnit> units;
    units.Load(name + SaveLoadManager::cardLevels);
    if (units.Count() > 0) {
        // Saved units are matched to cards by position, not by their stored id, so reordering the
        // cards would hand progress to the wrong ones. Units beyond the last card are ignored.
        const int count = std::min(units.Count(), static_cast<int>(cards->cards.size()));
        for (int i = 0; i < count; ++i) {
            Card& card = *cards->cards[static_cast<std::size_t>(i)];
            card.Load(SavedUnitInRange(name + SaveLoadManager::cardLevels, i, units[i], card));
        }
    } else {
        for (const CardPtr& card : cards->cards)
            card->Load(std::nullopt);
    }

    const std::string bought = name + SaveLoadManager::boughtCards;
    const auto [counter, level] = SaveLoadManager::GetCardCounter(bought);
    // The table's size is itself a valid level: it is the maxed-out one.
    boughtCardLevel = InSavedRange(bought + "level", level, 0,
                                   static_cast<int>(buyUpgradeNeeededCardCount.size()));
    boughtCardCounter = InSavedRange(bought + "count", counter, 0, kMostCopies);
    // The draw position isn't saved; it follows from the level and so has to be worked out after
    // it.
    boughtCardPosition = PositionOfLevel();

    SerializedList<int> slots;
    slots.Load(name + SaveLoadManager::equippedCards);
    for (int i = 0; i < static_cast<int>(equipSlots.size()); ++i) {
        EquipSlot& slot = equipSlots[static_cast<std::size_t>(i)];
        // An id of -1 stands for an empty slot, and slots beyond the saved list are empty too.
        int id = i < slots.Count() ? slots[i] : -1;
        if (id != -1 && !cards->GetCard(id)) {
            Log::Warning(name + SaveLoadManager::equippedCards + " holds card " +
                         std::to_string(id) + " in slot " + std::to_string(i) +
                         ", which no card has: the slot is empty");
            id = -1;
        }
        if (id != -1)
            slot.EquipCard(cards->GetCard(id), this, false, false);
        else
            slot.UnequipCard();
    }
    watchedRewardedCount =
        InSavedRange("_watchedRewardedFor_" + name + SaveLoadManager::watchedRewardedForCards,
                     SaveLoadManager::GetCardWatchedRewardedCount(
                         name + SaveLoadManager::watchedRewardedForCards),
                     0, kMostCopies);
}

Card::SaveUnit CardsHandler::SavedUnitInRange(const std::string& key, int index,
                                              Card::SaveUnit unit, const Card& card) const {
    // The key names the exact value being checked: for index 3 the level's key ends in "
    // [3].level".
    const std::string where = key + " [" + std::to_string(index) + "]";
    // The upper bound is the number of cost entries, so with 14 entries level 14 is still accepted
    // as the finished level.
    unit.level = InSavedRange(where + ".level", unit.level, 0, LevelsOf(card));
    unit.count = InSavedRange(where + ".count", unit.count, 0, kMostCopies);
    return unit;
}

int CardsHandler::LevelsOf(const Card& card) const {
    // With no table the only level allowed is 0.
    if (neededCardCountsPerRarity.empty()) return 0;
    const int rows = static_cast<int>(neededCardCountsPerRarity.size());
    return neededCardCountsPerRarity[static_cast<std::size_t>(
                                         std::min(static_cast<int>(card.Rarity()), rows - 1))]
        .Length();
}

void CardsHandler::Save() {
    const std::string& name = cards->Name();
    SerializedList<Card::SaveUnit> units;
    // Every card is written, locked ones included, so that positions match when Load reads them
    // back.
    for (const CardPtr& card : cards->cards)
        units.Add(card->GetSaveUnit());
    units.Save(name + SaveLoadManager::cardLevels);
    SaveLoadManager::SetCardCounter(name + SaveLoadManager::boughtCards, boughtCardCounter,
                                    boughtCardLevel);
    SerializedList<int> slots;
    // Empty slots are written as well, which keeps each id at its own slot's index.
    for (const EquipSlot& slot : equipSlots)
        slots.Add(slot.CardID());
    slots.Save(name + SaveLoadManager::equippedCards);
}

void CardsHandler::CheckUnlockedSlots() {
    for (EquipSlot& slot : equipSlots)
        slot.SetLocked();
}

void CardsHandler::UpdateUI() {
    // Refreshes the display only and raises no OnCardChanged of its own, which lets it serve as a
    // handler of that event.
    for (const Ref<CardBehaviour>& tile : spawnedCards) {
        if (tile) tile->UpdateUI();
    }
    for (EquipSlot& slot : equipSlots)
        slot.UpdateUI();
    UpdateBoughtCardLevelUI();
}

}  // namespace Wexa::Cards
