/*
 * Holds a card's values together with its level and card count. The value lists are read at the
 * current level, while the number of cards needed for an upgrade comes from CardsHandler. Without
 * a handler a card is not ready and cannot level up.
 */
#include "cards/Card.h"

#include <algorithm>

#include "cards/CardDB.h"
#include "cards/CardsHandler.h"

namespace Wexa::Cards {

// Members are copied by hand, so a new field must be added here or copies will lack it.
Card::Card(const Card& source)
    : _id(source._id),
      _rarity(source._rarity),
      _statType(source._statType),
      _name(source._name),
      _description(source._description),
      _damage(source._damage),
      _defence(source._defence),
      _effect(source._effect),
      _duration(source._duration),
      _coolDown(source._coolDown),
      _icon(source._icon),
      _level(source._level),
      _cardCount(source._cardCount) {}

// Keeps the source's level and card count and replaces only the values passed in.
Card::Card(const Card& source, Values damage, Values defence, Values effect, float duration,
           float coolDown)
    : Card(source) {
    _damage = std::move(damage);
    _defence = std::move(defence);
    _effect = std::move(effect);
    _duration = duration;
    _coolDown = coolDown;
}

Card::Card(std::string name, std::string description, CardRarity rarity, CardStatType statType,
           Values damage, Values defence, Values effect, float duration, float coolDown,
           platform::SpritePtr icon)
    : _rarity(rarity),
      _statType(statType),
      _name(std::move(name)),
      _description(std::move(description)),
      _damage(std::move(damage)),
      _defence(std::move(defence)),
      _effect(std::move(effect)),
      _duration(duration),
      _coolDown(coolDown),
      _icon(std::move(icon)) {}

float Card::AtLevel(const Values& values) const {
    if (!values || values->empty()) return 0.0f;
    const int last = static_cast<int>(values->size()) - 1;
    // With three entries, level 5 reads the last one and level -1 the first.
    return (*values)[static_cast<std::size_t>(std::clamp(_level, 0, last))];
}

bool Card::IsReadyToUpgrade() const {
    CardsHandler* handler = CardsHandler::GetInstance();
    if (!handler) return false;
    const int needed = handler->GetNeededCard(*this);
    // A need of 0 means no upgrade; without that test a count of 0 would pass.
    return needed != 0 && _cardCount >= needed;
}

void Card::Load(std::optional<SaveUnit> unit) {
    _level = unit ? unit->level : 0;
    _cardCount = unit ? unit->count : 0;
}

void Card::LevelUp() {
    CardsHandler* handler = CardsHandler::GetInstance();
    if (!handler || handler->IsCardMaxedOut(*this)) return;
    const int needed = handler->GetNeededCard(*this);
    if (needed == 0) return;
    if (_cardCount >= needed) {
        // Gains one level per call: 12 cards with 10 needed leave 2.
        _level += 1;
        _cardCount -= needed;
    }
}

}  // namespace Wexa::Cards
