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
    handler->buyAmount1 = 5;
    handler->buyPrice1 = 100;
    handler->buyAmount2 = 20;
    handler->buyPrice2 = 350;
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
