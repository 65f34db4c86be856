#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "cards/CardDB.h"

namespace content {

// Every card has one value per level for each value kind it shows: levels 1 to 15.
inline constexpr int kCardLevels = 15;

// Whether the cards get their pictures: painting them is most of a load, and a collection that
// nobody sees (the arena's) does without. The file is checked the same either way.
enum class CardIcons { Painted, None };

// The card database of a data file (see DataFiles.h), or the one line that says what is wrong
// with it, naming the file, the entry and the field: "cards.json: cards[3].damage: ...".
std::variant<std::shared_ptr<Wexa::Cards::CardDB>, std::string> ReadCardDB(
    std::string_view file, std::string_view text, CardIcons icons = CardIcons::Painted);
// The shipped database "cards.json".
std::variant<std::shared_ptr<Wexa::Cards::CardDB>, std::string> LoadCardDB(
    CardIcons icons = CardIcons::Painted);

}  // namespace content
