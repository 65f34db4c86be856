/*
 * Adds up the equipped cards and joins the sums with the Defence and Income stats into two shares.
 * Start works the shares out once, and the static PunchDamage and Credit apply those of the
 * registered instance. Awake registers it earlier, so until Start has run the shares are 0 and
 * change nothing.
 */
#include "stats/RunBonus.h"

#include <algorithm>
#include <cmath>

namespace Wexa::Stats {

using Cards::CardStatType;

namespace {

// The flags are tested one by one, so a card can add to several sums. Defence and Effect are
// percentages: 20 adds 0.2.
void Add(CardBonus& bonus, const Cards::CardPtr& card) {
    if (!card) return;
    if (HasFlags(card->StatType(), CardStatType::damage)) bonus.damage += card->Damage();
    if (HasFlags(card->StatType(), CardStatType::defence))
        bonus.defence += card->Defence() / 100.0f;
    if (HasFlags(card->StatType(), CardStatType::effect)) bonus.income += card->Effect() / 100.0f;
}

}  // namespace

CardBonus EquippedBonus(const std::vector<Cards::CardPtr>& equipped) {
    CardBonus bonus;
    for (const Cards::CardPtr& card : equipped)
        Add(bonus, card);
    return bonus;
}

CardBonus EquippedBonus(const Cards::CardsHandler& collection) {
    CardBonus bonus;
    for (const Cards::CardsHandler::EquipSlot& slot : collection.equipSlots)
        Add(bonus, slot.GetCard());
    return bonus;
}

// A defence of 0.25 turns a punch of 10 into 7.5; a defence of 1 leaves 0.
float RunBonus::PunchDamage(float damage) {
    return instance ? damage * (1.0f - instance->defence) : damage;
}

int64_t RunBonus::Credit(int64_t amount) {
    if (!instance || instance->income <= 0.0f) return amount;
    // In double with a hair of room: 10 coins at 0.7 (a float a little under it) make 17.
    const double raised = static_cast<double>(amount) * (1.0 + instance->income);
    return static_cast<int64_t>(std::floor(raised + 1e-4));
}

void RunBonus::Awake() {
    instance = this;
}

void RunBonus::Start() {
    const CardBonus fromCards =
        EquippedBonus(cards ? cards->GetEquippedCards() : std::vector<Cards::CardPtr>{});
    // More than all would heal with every punch.
    defence = std::clamp(Figure(StatTypes::Defence) + fromCards.defence, 0.0f, 1.0f);
    // Income has a floor but no ceiling: a share of 1.5 pays 25 for 10.
    income = std::max(0.0f, Figure(StatTypes::Income) + fromCards.income);
}

// A missing database or stat counts as 0.
float RunBonus::Figure(StatTypes type) const {
    const std::shared_ptr<Stat> stat = statsDB ? statsDB->GetStat(type) : nullptr;
    return stat ? stat->GetEffect() : 0.0f;
}

}  // namespace Wexa::Stats
