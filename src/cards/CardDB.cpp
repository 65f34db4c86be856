/*
 * Holds the cards in a vector whose positions serve as ids, with range checks guarding reads and
 * writes.
 */
#include "cards/CardDB.h"

namespace Wexa::Cards {

CardDB::CardDB(std::string name, std::vector<CardPtr> cards)
    : cards(std::move(cards)), _name(std::move(name)) {
    // The parameter of the same name is already moved from, hence this->cards.
    for (std::size_t i = 0; i < this->cards.size(); ++i)
        this->cards[i]->_id = static_cast<int>(i);
}

CardPtr CardDB::GetCard(int id) const {
    if (id < 0 || id >= CardCount()) return nullptr;
    return cards[static_cast<std::size_t>(id)];
}

void CardDB::SetCard(int id, CardPtr card) {
    if (id < 0 || id >= CardCount()) return;
    cards[static_cast<std::size_t>(id)] = std::move(card);
}

}  // namespace Wexa::Cards
