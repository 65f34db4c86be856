#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "helpers/JsonRecord.h"
#include "platform/ui/Sprite.h"

namespace Wexa::Cards {

enum class CardRarity { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };
inline constexpr int kRarityCount = 5;

// Which stat rows a card shows; several may be combined.
enum class CardStatType {
    damage = 1,
    defence = 2,
    duration = 4,
    coolDown = 8,
    effect = 16,
    count = 32
};

constexpr CardStatType operator|(CardStatType a, CardStatType b) {
    return static_cast<CardStatType>(static_cast<int>(a) | static_cast<int>(b));
}
// True when `set` has every flag of `flags`.
constexpr bool HasFlags(CardStatType set, CardStatType flags) {
    return (static_cast<int>(set) & static_cast<int>(flags)) == static_cast<int>(flags);
}

class CardDB;

// One card: authored data, shared per-level value arrays and the player's progress with it.
class Card {
  public:
    // The saved progress of one card.
    struct SaveUnit {
        int id = 0;
        int count = 0;
        int level = 0;

        SaveUnit() = default;
        SaveUnit(int id, int count, int level) : id(id), count(count), level(level) {}
        // (count, level)
        std::pair<int, int> Split() const { return {count, level}; }
    };

    using Values = std::shared_ptr<const std::vector<float>>;

    // A copy sharing the source's value arrays; never equipped.
    Card(const Card& source);
    Card(const Card& source, Values damage, Values defence, Values effect, float duration,
         float coolDown);
    Card(std::string name, std::string description, CardRarity rarity, CardStatType statType,
         Values damage, Values defence, Values effect, float duration, float coolDown,
         platform::SpritePtr icon);
    Card& operator=(const Card&) = delete;

    int ID() const { return _id; }
    CardRarity Rarity() const { return _rarity; }
    CardStatType StatType() const { return _statType; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    float Duration() const { return _duration; }
    float CoolDown() const { return _coolDown; }
    const platform::SpritePtr& Icon() const { return _icon; }
    int Level() const { return _level; }
    int CardCount() const { return _cardCount; }

    // The value at the card's level, the last one past the end, 0 for an empty array.
    float Damage() const { return AtLevel(_damage); }
    float Defence() const { return AtLevel(_defence); }
    float Effect() const { return AtLevel(_effect); }
    const Values& DamageValues() const { return _damage; }
    const Values& DefenceValues() const { return _defence; }
    const Values& EffectValues() const { return _effect; }

    bool IsLocked() const { return _level == 0 && _cardCount == 0; }
    // Asks the registered collection for the copies its next level needs.
    bool IsReadyToUpgrade() const;
    SaveUnit GetSaveUnit() const { return SaveUnit(_id, _cardCount, _level); }
    // Without a unit the card starts over; the unit's id is not looked at.
    void Load(std::optional<SaveUnit> unit);
    void AddCard(int amount) { _cardCount += amount; }
    // One level per call, paid with copies, as far as the registered collection's table allows.
    void LevelUp();
    std::shared_ptr<Card> Clone() const { return std::make_shared<Card>(*this); }

    // Same identity, whatever else differs.
    friend bool operator==(const Card& a, const Card& b) { return a._id == b._id; }

    bool IsEquipped = false;

  private:
    friend class CardDB;

    float AtLevel(const Values& values) const;

    int _id = 0;
    CardRarity _rarity = CardRarity::Common;
    CardStatType _statType = CardStatType::damage;
    std::string _name;
    std::string _description;
    Values _damage;
    Values _defence;
    Values _effect;
    float _duration = 0.0f;
    float _coolDown = 0.0f;
    platform::SpritePtr _icon;
    int _level = 0;
    int _cardCount = 0;
};

using CardPtr = std::shared_ptr<Card>;

// Equality of cards that may be absent: two absent ones are equal, an absent and a present one
// are not, two present ones by id.
inline bool SameCard(const Card* a, const Card* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

WEXA_HELPERS_RECORD(Card::SaveUnit, id, count, level)

}  // namespace Wexa::Cards
