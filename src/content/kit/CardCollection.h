#pragma once

#include <string>

#include "cards/CardsHandler.h"
#include "content/kit/CardDatabase.h"

namespace content {

// The player's card collection as saved, with nothing of it shown: the card database, the packs'
// prices and the four equip slots with the level each unlocks at. The cards page adds the tiles,
// slots and panels to it; the arena reads its equipped cards, whose pictures it never shows. No
// handler, and the reason, when the card data cannot be read.
struct CardCollection {
    Wexa::Cards::CardsHandler* handler = nullptr;
    std::string error;
};

CardCollection BuildCardCollection(CardIcons icons);

}  // namespace content
