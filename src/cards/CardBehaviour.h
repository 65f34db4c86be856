#pragma once

#include <optional>
#include <vector>

#include "cards/Card.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

namespace Wexa::Cards {

class CardsHandler;

// A card tile: picture, rarity frame, level, lock and equipped covers and the progress towards
// the next level; a tap opens the detail panel.
class CardBehaviour : public platform::Component {
  public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> levelText;
    // One frame per rarity.
    std::vector<platform::Ref<platform::SceneObject>> rarenesses;
    platform::Ref<platform::SceneObject> lockCover;
    platform::Ref<platform::SceneObject> equippedCover;
    platform::Ref<platform::SceneObject> readyToUpgrade;
    platform::Ref<platform::SceneObject> normalUpgrade;
    platform::Ref<platform::SceneObject> upgradeHodler;
    std::vector<platform::Ref<platform::SceneObject>> hideObjectsWhenItsBought;
    platform::Ref<platform::Slider> upgradeSlider;
    platform::Ref<platform::Text> upgradeText;
    platform::Ref<platform::Animator> anim;

    void SetCard(CardPtr card, CardsHandler* cardsHandler);
    void UpdateUI();
    void SetRareness(CardRarity rarity);
    void SetLocked(bool value);
    void SetAsBought();
    void AddCard(int amount);
    void OnClicked();
    Card::SaveUnit GetSaveUnit() const { return _card->GetSaveUnit(); }
    void Load(std::optional<Card::SaveUnit> unit) { _card->Load(unit); }
    const CardPtr& GetCard() const { return _card; }

    void Start() override;

  private:
    CardPtr _card;
    platform::Ref<CardsHandler> _cardsHandler;
};

}  // namespace Wexa::Cards
