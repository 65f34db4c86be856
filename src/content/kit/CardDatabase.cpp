/*
 * Turns a JSON card list into a card database, or into one line naming the first fault found.
 * LoadCardDB fetches the shipped text and hands it to ReadCardDB, which checks the outer fields
 * and then runs ReadCard over the cards in file order. The field helpers add to one shared fault
 * list instead of stopping, and return a placeholder so that reading can go on. The last rarity
 * and the pictures already taken pass from card to card, so the order of the list matters. The
 * database is made only if the fault list stayed empty.
 */
#include "content/kit/CardDatabase.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "content/kit/CardPictures.h"
#include "content/kit/DataFiles.h"
#include "platform/core/Json.h"

using platform::Json;
using namespace Wexa::Cards;

namespace content {

namespace {

// Words are matched exactly, case included. ReadCard compares the enum values as integers, so its
// order check relies on them rising from Common to Legendary.
constexpr std::array<std::pair<const char*, CardRarity>, 5> kRarities{{
    {"Common", CardRarity::Common},
    {"Uncommon", CardRarity::Uncommon},
    {"Rare", CardRarity::Rare},
    {"Epic", CardRarity::Epic},
    {"Legendary", CardRarity::Legendary},
}};

// The flag each word of a card's stats list adds. Unlike the other five, "count" has no value
// field of its own; it only sets its bit.
constexpr std::array<std::pair<const char*, CardStatType>, 6> kStats{{
    {"damage", CardStatType::damage},
    {"defence", CardStatType::defence},
    {"duration", CardStatType::duration},
    {"coolDown", CardStatType::coolDown},
    {"effect", CardStatType::effect},
    {"count", CardStatType::count},
}};

// ReadCard reports any key outside this set, so a misspelt field is not passed over in silence. A
// field newly read there has to be added here too.
const std::set<std::string> kCardFields{"name",     "description", "rarity", "stats",
                                        "damage",   "defence",     "effect", "duration",
                                        "coolDown", "picture"};

// A fault of the file: the field's path and what is wrong with it.
struct Fault {
    std::string field;
    std::string what;
};

// Takes exactly a # and six hex digits of either case; anything else, a value that is no string
// included, gives no colour. "#ff8000" becomes 1, 128/255 (about 0.5) and 0, with alpha 1.
std::optional<platform::Color> ParseColor(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::array<float, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        int byte = 0;
        for (int k = 1; k <= 2; ++k) {
            // The two digits of channel i sit at 1 + 2i and 2 + 2i: for green, i = 1, at 3 and 4.
            const char c = text[static_cast<std::size_t>(1 + 2 * i + k - 1)];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            byte = byte * 16 + digit;
        }
        rgb[static_cast<std::size_t>(i)] = static_cast<float>(byte) / 255.0f;
    }
    return platform::Color(rgb[0], rgb[1], rgb[2], 1.0f);
}

std::string Text(const Json& card, const std::string& at, const char* field,
                 std::vector<Fault>& faults) {
    const auto it = card.find(field);
    // A missing field, a value of another type and an empty text are the same fault. The empty
    // result never reaches a card, because the grown fault list makes ReadCard return null.
    if (it == card.end() || !it->is_string() || it->get<std::string>().empty()) {
        faults.push_back({at + "." + field, "needs a text"});
        return {};
    }
    return it->get<std::string>();
}

// The per-level values of a kind the card shows; none for a kind it does not show.
Card::Values Values(const Json& card, const std::string& at, const char* field, bool shown,
                    std::vector<Fault>& faults) {
    const auto it = card.find(field);
    if (!shown) {
        // Values given for a kind missing from the stats list are a fault rather than ignored, so
        // the list and the fields cannot drift apart.
        if (it != card.end())
            faults.push_back({at + "." + field, std::string("the card shows no ") + field});
        // An empty list stands for a kind not shown, while null marks a fault; a shown kind has
        // kCardLevels values.
        return std::make_shared<const std::vector<float>>();
    }
    const std::string needs =
        "needs one value per level (" + std::to_string(kCardLevels) + " numbers of 0 or more)";
    if (it == card.end() || !it->is_array() ||
        it->size() != static_cast<std::size_t>(kCardLevels)) {
        faults.push_back({at + "." + field, needs});
        return nullptr;
    }
    std::vector<float> values;
    for (const Json& value : *it) {
        // The range is tested on the double, before the narrowing to float. The first bad entry
        // ends the reading, so a list adds one fault however many of its values are bad.
        if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 1e9) {
            faults.push_back({at + "." + field, needs});
            return nullptr;
        }
        values.push_back(value.get<float>());
    }
    return std::make_shared<const std::vector<float>>(std::move(values));
}

float Seconds(const Json& card, const std::string& at, const char* field, bool shown,
              std::vector<Fault>& faults) {
    const auto it = card.find(field);
    if (!shown) {
        if (it != card.end())
            faults.push_back({at + "." + field, std::string("the card shows no ") + field});
        return 0.0f;
    }
    // Zero is refused and 3600 is accepted. The 0 returned for a fault is dropped with the card,
    // whereas the 0 above is the regular value of a time the card does not show.
    if (it == card.end() || !it->is_number() || !(it->get<double>() > 0.0) ||
        it->get<double>() > 3600.0) {
        faults.push_back({at + "." + field, "needs seconds above 0 and at most 3600"});
        return 0.0f;
    }
    return it->get<float>();
}

CardPtr ReadCard(const Json& card, const std::string& at, int& lastRarity,
                 std::set<std::string>& pictures, CardIcons icons, std::vector<Fault>& faults) {
    if (!card.is_object()) {
        faults.push_back({at, "needs an object with the card's fields"});
        return nullptr;
    }
    for (const auto& [key, value] : card.items()) {
        if (!kCardFields.contains(key)) faults.push_back({at + "." + key, "is no field of a card"});
    }
    // Faults counted from here on decide whether this card is built. An unknown key, reported
    // above, still fails the whole file through the shared list.
    const std::size_t before = faults.size();
    std::string name = Text(card, at, "name", faults);
    std::string description = Text(card, at, "description", faults);

    CardRarity rarity = CardRarity::Common;
    const auto rarityIt = card.find("rarity");
    bool rarityKnown = false;
    for (const auto& [word, value] : kRarities) {
        if (rarityIt != card.end() && rarityIt->is_string() &&
            rarityIt->get<std::string>() == word) {
            rarity = value;
            rarityKnown = true;
        }
    }
    if (!rarityKnown) {
        faults.push_back({at + ".rarity", "needs one of Common, Uncommon, Rare, Epic, Legendary"});
    } else if (static_cast<int>(rarity) < lastRarity) {
        faults.push_back(
            {at + ".rarity", rarityIt->get<std::string>() +
                                 " after a rarer card: cards go from Common to Legendary"});
    } else {
        // Moves on only for a card in order: after Common, Rare, Uncommon it still holds Rare, so
        // another Uncommon is reported as well. Cards of equal rarity may follow each other.
        lastRarity = static_cast<int>(rarity);
    }

    int flags = 0;
    const auto statsIt = card.find("stats");
    if (statsIt == card.end() || !statsIt->is_array() || statsIt->empty()) {
        faults.push_back(
            {at + ".stats", "needs a list of damage, defence, duration, coolDown, effect, count"});
    } else {
        for (std::size_t i = 0; i < statsIt->size(); ++i) {
            const Json& word = (*statsIt)[i];
            bool known = false;
            for (const auto& [stat, value] : kStats) {
                if (word.is_string() && word.get<std::string>() == stat) {
                    // Combining bits makes a word listed twice harmless. A misspelt word sets no
                    // bit, so a value field meant for it is reported too, but after this fault,
                    // which is the one the caller sees.
                    flags |= static_cast<int>(value);
                    known = true;
                }
            }
            if (!known)
                faults.push_back(
                    {at + ".stats[" + std::to_string(i) + "]",
                     "needs one of damage, defence, duration, coolDown, effect, count"});
        }
    }
    const auto statType = static_cast<CardStatType>(flags);
    auto shows = [statType](CardStatType kind) { return HasFlags(statType, kind); };
    Card::Values damage = Values(card, at, "damage", shows(CardStatType::damage), faults);
    Card::Values defence = Values(card, at, "defence", shows(CardStatType::defence), faults);
    Card::Values effect = Values(card, at, "effect", shows(CardStatType::effect), faults);
    const float duration = Seconds(card, at, "duration", shows(CardStatType::duration), faults);
    const float coolDown = Seconds(card, at, "coolDown", shows(CardStatType::coolDown), faults);

    const auto pictureIt = card.find("picture");
    std::optional<platform::Color> color;
    std::string shape;
    if (pictureIt == card.end() || !pictureIt->is_object()) {
        faults.push_back({at + ".picture", "needs an object with a shape and a color"});
    } else {
        const auto shapeIt = pictureIt->find("shape");
        if (shapeIt != pictureIt->end() && shapeIt->is_string())
            shape = shapeIt->get<std::string>();
        if (!IsCardPictureShape(shape))
            faults.push_back(
                {at + ".picture.shape", "needs one of " + std::string(CardPictureShapes())});
        const auto colorIt = pictureIt->find("color");
        if (colorIt != pictureIt->end()) color = ParseColor(*colorIt);
        if (!color) faults.push_back({at + ".picture.color", "needs a colour written #rrggbb"});
        // The key joins the shape and the colour's text, as in "star#ffcc00", and insert tells
        // whether an earlier card took it. One shape in two colours passes. A colour is set only
        // when colorIt was found, so reading through it here is valid.
        if (color && IsCardPictureShape(shape) &&
            !pictures.insert(shape + colorIt->get<std::string>()).second)
            faults.push_back(
                {at + ".picture", "is the picture of an earlier card; each card has its own"});
    }
    // Returning here also guards the call below, which reads *color: a missing colour has always
    // added a fault by now.
    if (faults.size() != before) return nullptr;
    return std::make_shared<Card>(
        std::move(name), std::move(description), rarity, statType, damage, defence, effect,
        duration, coolDown, icons == CardIcons::Painted ? CardPicture(shape, *color) : nullptr);
}

}  // namespace

std::variant<std::shared_ptr<CardDB>, std::string> ReadCardDB(std::string_view file,
                                                              std::string_view text,
                                                              CardIcons icons) {
    const std::string prefix = std::string(file) + ": ";
    // The last argument turns parse exceptions off, so broken text comes back as a discarded value
    // and leaves here as a message like the other faults.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return prefix + "is not JSON";
    if (!document.is_object()) return prefix + "needs an object with a name and cards";
    const auto nameIt = document.find("name");
    if (nameIt == document.end() || !nameIt->is_string() || nameIt->get<std::string>().empty())
        return prefix + "name: needs a text (it prefixes the saved keys)";
    const auto cardsIt = document.find("cards");
    if (cardsIt == document.end() || !cardsIt->is_array() || cardsIt->empty())
        return prefix + "cards: needs a list of at least one card";

    std::vector<Fault> faults;
    std::vector<CardPtr> cards;
    int lastRarity = 0;
    std::set<std::string> pictures;
    for (std::size_t i = 0; i < cardsIt->size(); ++i) {
        CardPtr card = ReadCard((*cardsIt)[i], "cards[" + std::to_string(i) + "]", lastRarity,
                                pictures, icons, faults);
        if (card) cards.push_back(std::move(card));
    }
    // Many faults may have gathered, but the caller gets the first, so the order of the cards and
    // of the checks in ReadCard decides which one is named.
    if (!faults.empty()) return prefix + faults.front().field + ": " + faults.front().what;
    return std::make_shared<CardDB>(nameIt->get<std::string>(), std::move(cards));
}

std::variant<std::shared_ptr<CardDB>, std::string> LoadCardDB(CardIcons icons) {
    const std::optional<std::string_view> text = DataFile("cards.json");
    if (!text) return std::string("cards.json: is not in the build");
    return ReadCardDB("cards.json", *text, icons);
}

}  // namespace content
