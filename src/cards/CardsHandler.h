#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardDB.h"
#include "economy/CurrencyTypes.h"
#include "helpers/SerializedArray.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Ui.h"

namespace Wexa::Cards {

class CardBehaviour;

// One card collection: its tiles, the copies needed per rarity and level, the equip slots and
// the equip interaction, the card packs, and the saved progress of all of it.
class CardsHandler : public platform::Component {
  public:
    // One equip slot; it unlocks at a level number and holds at most one card.
    class EquipSlot {
      public:
        platform::Ref<platform::Image> icon;
        platform::Ref<platform::SceneObject> lockCover;
        // Triggers "idle", "shake", "reminder".
        platform::Ref<platform::Animator> anim;
        // One per rarity.
        std::vector<platform::Ref<platform::SceneObject>> bgs;
        platform::Ref<platform::Text> lockedText;
        platform::Ref<platform::Text> levelText;
        int unlockStage = 0;
        bool isLocked = false;
        bool isEmpty = true;

        bool IsLocked() const { return isLocked; }
        bool IsEmpty() const { return isEmpty; }
        int CardID() const { return isEmpty || !_card ? -1 : _card->ID(); }
        // Locked while the level number is below unlockStage + 1.
        void SetLocked();
        void EquipCard(CardPtr card, CardsHandler* cardsHandler, bool fromStart, bool ignoreAnim);
        void UnequipCard();
        void UpdateUI();
        void Shake(bool enable);
        void TriggerRemind();
        bool IsShaking() const { return isShaking; }
        const CardPtr& GetCard() const { return _card; }

      private:
        CardPtr _card;
        platform::Ref<CardsHandler> _cardHandler;
        bool isShaking = false;
    };

    // Row r: copies needed per level for rarity r.
    std::vector<Wexa::Helpers::SerializedArray<int>> neededCardCountsPerRarity =
        DefaultNeededCardCounts();
    std::vector<int> buyUpgradeNeeededCardCount{50,   100,  200,  500,  900,  1300,
                                                1800, 3000, 5000, 7500, 10000};
    // True while the equip interaction waits for a slot; shared by all collections.
    static inline bool IsEquipping = false;
    std::shared_ptr<CardDB> cards;
    // A tile: an object with a CardBehaviour.
    platform::Template cardTemplate;
    platform::Ref<platform::SceneObject> spawnedCardHolderOnUI;
    platform::Ref<platform::SceneObject> boughtCardHolder;
    float randomRange = 0.1f;
    platform::AnimationCurve randomCurve =
        platform::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
    // Triggers "show" and "hide" of the pack panel.
    platform::Ref<platform::Animator> cardBuyAnim;
    platform::Ref<platform::SceneObject> boughtCardPanel;
    platform::Ref<platform::SceneObject> boughtCardButton;
    platform::Ref<platform::ParticleEffect> boughtCardPanelLevelUpFx;
    platform::Ref<platform::Slider> boughtCardPanelSlider;
    platform::Ref<platform::Text> boughtCardPanelText;
    platform::Ref<platform::Text> boughtCardLevelText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> boughtCardCounterText;
    platform::Ref<platform::Slider> boughtCardCounterSlider;
    float maxBoughtCardPosition = 1.0f;
    std::vector<EquipSlot> equipSlots;
    platform::Ref<platform::Image> equippingCardImage;
    platform::Ref<platform::SceneObject> equippingCardHolder;
    platform::Ref<platform::Animator> equippingCardAnim;
    platform::Ref<platform::ScrollView> cardsScrollBar;
    platform::Action OnCardChanged;
    int watchedRewardedCount = 0;

    CurrencyTypes buyCurrencyType = CurrencyTypes::Coins;
    int buyAmount1 = 5;
    int buyAmount2 = 20;
    int64_t buyPrice1 = 60;
    int64_t buyPrice2 = 200;
    platform::Ref<platform::Text> priceText1;
    platform::Ref<platform::Text> priceText2;
    platform::Ref<platform::Button> purchaseButton1;
    platform::Ref<platform::Button> purchaseButton2;
    platform::Ref<platform::SceneObject> purchaseCover1;
    platform::Ref<platform::SceneObject> purchaseCover2;

    static CardsHandler* GetInstance();

    int GetNeededCard(const Card& card) const;
    bool IsCardMaxedOut(const Card& card) const;
    CardPtr GetCard(int i) const;
    std::vector<CardPtr> GetEquippedCards() const;
    bool IsEquippedSlotFull(int i) const;
    bool IsThereSpace() const;
    bool IsRemindable() const;
    void TriggerSlotRemind();

    // Button handlers.
    void EquippedItemSlot(int i);
    void SlotButton(int index);
    void InterruptEquipping();
    void EquipItem(CardPtr card);
    void UnquipItem(const CardPtr& card);
    void OnCardPurchased(int index);

    // Packs.
    void Purchase(int id);
    void BuyCards(int count);
    void CloseBoughtCardPanel() { boughtCardPanelActive = false; }
    int GetNeededCardCount() const;
    bool IsBoughtCardLevelMaxedOut() const;
    float CardPosition(int countForward) const;
    void AddCard(const std::vector<CardPtr>& cardsToAdd);

    void UpdateUI();
    void Save();

    float BoughtCardPosition() const { return boughtCardPosition; }
    int BoughtCardCounter() const { return boughtCardCounter; }
    int BoughtCardLevel() const { return boughtCardLevel; }
    bool BoughtCardPanelActive() const { return boughtCardPanelActive; }
    bool IsPackRunning() const { return packSequence.IsRunning(); }
    const std::vector<platform::Ref<CardBehaviour>>& SpawnedCards() const { return spawnedCards; }
    int GetRandomCardIndex();

    void Awake() override;
    void Start() override;

    static std::vector<Wexa::Helpers::SerializedArray<int>> DefaultNeededCardCounts();

  private:
    static inline platform::Ref<CardsHandler> _instance;
    // More copies of a card, or cards towards the next pack level, than any player can buy:
    // a saved count beyond it is a damaged save, held here so that adding to it cannot overflow.
    static constexpr int kMostCopies = 100000000;

    float boughtCardPosition = 0.0f;
    int boughtCardCounter = 0;
    int boughtCardLevel = 0;
    std::vector<platform::Ref<CardBehaviour>> spawnedCards;
    bool boughtCardPanelActive = false;
    CardPtr equippedCard;
    int equippedSlotIndex = 0;
    // The running pack; its cards from the draw until they are credited, in the same frame;
    // whether crediting it raised the bought-card level, announced once its panel closes.
    platform::SequenceHandle packSequence;
    std::vector<CardPtr> packCards;
    bool packLevelledUp = false;
    // Pack tiles built with the page under a hidden holder, one for each place of the largest
    // pack in deal order (each built as the one at its place would be), so that a deal builds
    // none; a place's tile serves once.
    std::vector<platform::Ref<platform::SceneObject>> spareTiles;
    platform::SceneObject* DealtTile();

    void Load();
    // A saved card's progress held to the levels its rarity has and to kMostCopies.
    Card::SaveUnit SavedUnitInRange(const std::string& key, int index, Card::SaveUnit unit,
                                    const Card& card) const;
    int LevelsOf(const Card& card) const;
    void CheckUnlockedSlots();
    void UpdatePurchaseUI();
    void UpdateBoughtCardLevelUI();
    void UpdateLevel();
    float PositionOfLevel() const;
    void CreditPack();
    // The info panel's bought-card entry: from the old shown level to the new one.
    void ShowLevelUp();
    platform::Sequence EquipSequence();
    platform::Sequence BuyCardsSequence(int count);
};

}  // namespace Wexa::Cards
