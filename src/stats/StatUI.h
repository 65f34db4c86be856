#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stats/HoldButton.h"
#include "stats/Stat.h"

namespace Wexa::Stats {

// One row of the stat upgrade screen: picture, name, description, level, the value before and
// after the next upgrade, the price and a buy control. Its owner unit does the purchase.
class StatUI : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> levelMaxedOut;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Text> from;
    platform::Ref<platform::Text> to;
    // The normal buy button; the hold button is used when it is absent.
    platform::Ref<platform::Button> buyButton;
    platform::Ref<HoldButton> holdButton;
    std::vector<platform::Ref<platform::ParticleEffect>> onPurchaseFXs;
    std::vector<platform::Ref<platform::Animator>> onPurchaseAnimators;
    platform::Action onPurchased;
    std::shared_ptr<Stat> stat;

    void Init(std::shared_ptr<Stat> shown);
    // Usable exactly while canBuy and the wallet can pay the price in the stats' currency.
    void UpdateUI(float price, bool canBuy);
    void SetFromToTexts(const std::string& fromText, const std::string& toText);
    void SetInteractable(bool value);
    void Buy() { onPurchased.Invoke(); }
    void OnPurchasedSucceeded();
};

}  // namespace Wexa::Stats
