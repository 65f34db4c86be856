#include "content/kit/CardCollection.h"

#include <array>
#include <memory>
#include <variant>

#include "platform/core/Core.h"

using namespace platform;
using namespace Wexa::Cards;

namespace content {

CardCollection BuildCardCollection(CardIcons icons) {
    auto loaded = LoadCardDB(icons);
    if (auto* error = std::get_if<std::string>(&loaded)) return {nullptr, *error};
    auto* handler = SceneObject::Create("CardsHandler")->AddComponent<CardsHandler>();
    handler->cards = std::get<std::shared_ptr<CardDB>>(loaded);
    handler->buyCurrencyType = CurrencyTypes::Coins;
    // A small pack costs about a level-3 run's coins, the large one four of them at a discount;
    // the bought-card levels come quickly at first, so rare cards turn up within the first
    // hour's packs.
    handler->buyAmount1 = 5;
    handler->buyPrice1 = 60;
    handler->buyAmount2 = 20;
    handler->buyPrice2 = 200;
    handler->buyUpgradeNeeededCardCount = {10, 20, 30, 40, 60, 80, 120, 160, 240, 320, 480};
    handler->randomRange = 0.3f;
    // The window lies ahead of the drop position: a pack holds the cards from there to 30 % of
    // the list further on, so the first packs hold commons and the last rare to legendary cards.
    handler->randomCurve = AnimationCurve::Linear(-1.0f, 0.0f, 1.0f, 1.0f);
    handler->maxBoughtCardPosition = 0.7f;
    const std::array<int, 4> unlockStages{0, 2, 5, 10};
    for (int stage : unlockStages) {
        CardsHandler::EquipSlot slot;
        slot.unlockStage = stage;
        handler->equipSlots.push_back(slot);
    }
    return {handler, ""};
}

}  // namespace content
