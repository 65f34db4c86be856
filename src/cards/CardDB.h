#pragma once

#include <string>
#include <vector>

#include "cards/Card.h"

namespace Wexa::Cards {

// Every card of the game in a fixed order, from the most common to the rarest; a card's index is
// its id. The name prefixes the saved keys of the collection that uses it.
class CardDB {
  public:
    // Gives each card its index as its id.
    CardDB(std::string name, std::vector<CardPtr> cards);

    std::vector<CardPtr> cards;

    const std::string& Name() const { return _name; }
    int CardCount() const { return static_cast<int>(cards.size()); }
    // None when id is out of range.
    CardPtr GetCard(int id) const;
    void SetCard(int id, CardPtr card);

  private:
    std::string _name;
};

}  // namespace Wexa::Cards
