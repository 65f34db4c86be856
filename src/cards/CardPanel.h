#pragma once

#include <vector>

#include "cards/Card.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Ui.h"

namespace Wexa::Cards {

class CardsHandler;

// The card detail panel: picture, name, description, level, a row per stat kind, the level-up
// progress, and enhance, equip, unequip and close.
class CardPanel : public platform::Component {
  public:
    // One stat row, shown only for a card that has every flag of its type.
    class Stat {
      public:
        CardStatType type = CardStatType::damage;
        platform::Ref<platform::Text> valueText;
        platform::Ref<platform::SceneObject> rowObject;
        // 1.3K rather than 1300.0.
        bool isUsingUnitText = false;

        void Set(const Card& card);
        void Hide();
    };

    std::vector<Stat> stats;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Image> icon;
    std::vector<platform::Ref<platform::SceneObject>> iconBGs;
    std::vector<platform::Ref<platform::SceneObject>> nameBGs;
    platform::Ref<platform::Button> equipButton;
    platform::Ref<platform::SceneObject> unequipButton;
    platform::Ref<platform::Button> enhanceButton;
    // Triggers "show" and "hide".
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Text> upgradeCardCountText;
    platform::Ref<platform::Slider> upgradeCardSlider;
    platform::Ref<platform::SceneObject> upgradeFullHolder;
    platform::Ref<platform::SceneObject> upgradeNormalHolder;
    platform::Ref<platform::SceneObject> upgradeHolder;
    platform::Ref<platform::SceneObject> frame;
    platform::Ref<platform::ParticleEffect> upgradeFX;

    static CardPanel* GetInstance();

    bool IsActive() const { return isActive; }
    const CardPtr& GetCard() const { return _card; }
    void ShowPanel(CardPtr card, CardsHandler* cardsHandler);
    void UpdateUI();
    // Button handlers.
    void Enhance();
    void Equip();
    void Unequip();
    void CloseButton() { Close(); }
    void Close();

    void Awake() override;

  private:
    static inline platform::Ref<CardPanel> Instance;

    CardPtr _card;
    platform::Ref<CardsHandler> _cardsHandler;
    bool isActive = false;

    platform::Sequence PanelSequence(bool show);
};

}  // namespace Wexa::Cards
