/*
 * Plays the armory and arena scenes by turning each look at the screen into the next press or tap
 * and a later look. The armory side is a state machine: Act dispatches on phase_, the branch taken
 * presses at most one button through Press, and phase_, slot_ and actions_ carry the visit from
 * one look to the next. What must outlast the visit, such as the level whose arena was already
 * played, is kept in table_.
 */
#include "autoplay/ArmoryPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace autoplay {

namespace {

constexpr const char* kPack = "PackButton1";
// A visit's actions: the cards may take this many, the stats and the arena get the rest.
constexpr int kMostCardActions = 40;
// Tested at the top of Act, so after the 81st press only BackButton is still pressed. The card
// limit is tested only on entry to Cards, so a pack, enhance or equip already begun is finished
// past it.
constexpr int kMostActions = 80;
// Seconds of tapping in the arena, and frames between two taps.
constexpr int kArenaSeconds = 8;
constexpr int kTapFrames = 4;

// The text of the first entry under `parent` whose path ends in `end`, or none.
const SeenObject* Child(const Seen& seen, const std::string& parent, const std::string& end) {
    // The result points into `seen`, so it must not be kept for a later look. The slash that
    // callers put in `end` makes it match a whole last name: "/Lock" does not match "/Padlock".
    for (const SeenObject& object : seen) {
        if (object.Under(parent) && object.path.ends_with(end)) return &object;
    }
    return nullptr;
}

}  // namespace

// Counts the action and leaves `wait` frames, plus the profile's forgeStep, for the screen to
// change. With now 100, wait 12 and forgeStep 5 the press is at frame 101 and the look at 118.
void ArmoryPlayer::Press(int64_t now, Script& script, const std::string& name, int wait,
                         const char* look) {
    ++actions_;
    script.At(now + 1, "press " + name);
    script.Look(now + 1 + wait + table_.profile.forgeStep, look);
}

void ArmoryPlayer::Act(int64_t now, const Seen& seen, Script& script) {
    if (actions_ > kMostActions) phase_ = Phase::Back;
    switch (phase_) {
        case Phase::Begin:
            phase_ = Phase::Cards;
            script.Look(now + 15, kCardsLook);
            return;
        case Phase::Cards:
            Cards(now, seen, script);
            return;
        case Phase::Collect:
            // The pack's cards are dealt; its panel closes on COLLECT, and a pack level reached
            // shows the armory's info panel after it, over the page.
            if (const SeenObject* close = Find(seen, "PackCloseButton");
                close && close->interactable.value_or(false)) {
                Press(now, script, "PackCloseButton", 20, "InfoClose");
            } else if (Find(seen, "InfoClose")) {
                Press(now, script, "InfoClose", 10, kCardsLook);
                phase_ = Phase::Cards;
            } else if (Find(seen, "PackPanel") || Find(seen, "PackCloseButton")) {
                // The pack cannot be closed yet: look again in the same phase, without counting an
                // action.
                script.Look(now + 10, "PackPanel");
            } else {
                phase_ = Phase::Cards;
                script.Look(now + 1, kCardsLook);
            }
            return;
        case Phase::Enhance:
            // Cards has just opened this card's panel. slot_ is empty here, so the Equip phase
            // that follows only closes the panel again.
            Press(now, script, "EnhanceButton", 20, "CardPanelClose");
            phase_ = Phase::Equip;
            return;
        case Phase::Equip:
            // A filled slot_ takes two looks: EQUIP is pressed while the card's panel is open,
            // then, once the panel is gone, the slot itself.
            if (!slot_.empty()) {
                if (const SeenObject* equip = Find(seen, "EquipButton");
                    equip && equip->interactable.value_or(false)) {
                    Press(now, script, "EquipButton", 12, "EquipSlots");
                    return;
                }
                if (!Find(seen, "CardPanelClose")) {
                    Press(now, script, slot_, 12, kCardsLook);
                    slot_.clear();
                    phase_ = Phase::Cards;
                    return;
                }
            }
            // Reached after an enhance, or when the panel is open but EQUIP cannot be pressed; the
            // slot is then given up and Cards chooses afresh.
            if (Find(seen, "CardPanelClose")) Press(now, script, "CardPanelClose", 12, kCardsLook);
            slot_.clear();
            phase_ = Phase::Cards;
            if (!script.Looked()) script.Look(now + 1, kCardsLook);
            return;
        case Phase::Stats:
            Stats(now, seen, script);
            return;
        case Phase::Back:
            // phase_ stays Back, so the press is repeated on each look until another scene
            // replaces this player.
            Press(now, script, "BackButton", 30, "BackButton");
            return;
    }
}

void ArmoryPlayer::Cards(int64_t now, const Seen& seen, Script& script) {
    if (actions_ > kMostCardActions) {
        phase_ = Phase::Stats;
        Press(now, script, "StatsTab", 10, "StatsPage");
        return;
    }
    const SeenObject* pack = Find(seen, kPack);
    const SeenObject* price = pack ? Child(seen, pack->path, "/Price") : nullptr;
    const long long coins =
        Amount(Find(seen, "CoinCounter") ? Find(seen, "CoinCounter")->text : std::nullopt)
            .value_or(0);
    // A missing or unreadable price becomes 0, which the test below refuses, so a pack is not
    // bought at an unknown cost. With a cost of 100 and ore at 20, 119 coins are too few and 120
    // are enough.
    const long long cost = price ? Number(price->text).value_or(0) : 0;
    // A pack when the coins pay for it and the next ore.
    if (!bought_ && pack && pack->interactable.value_or(false) && cost > 0 &&
        coins >= cost + table_.orePrice) {
        bought_ = true;
        phase_ = Phase::Collect;
        Press(now, script, kPack, 60, "PackPanel");
        return;
    }
    // Tiles without a lock are reported as owned, by the number after the eight letters of
    // "CardTile": "CardTile12" gives 12.
    for (const SeenObject& tile : seen) {
        if (tile.Name().rfind("CardTile", 0) == 0 && !Child(seen, tile.path, "/Lock"))
            table_.log.CardOwned(std::atoi(std::string(tile.Name().substr(8)).c_str()));
    }
    // A card with copies enough is enhanced: its tile, then ENHANCE.
    for (const SeenObject& tile : seen) {
        if (tile.Name().rfind("CardTile", 0) != 0 || !Child(seen, tile.path, "/Upgrade/Ready"))
            continue;
        phase_ = Phase::Enhance;
        Press(now, script, std::string(tile.Name()), 12, "CardPanel");
        return;
    }
    // The best owned card not equipped, into the first open empty slot.
    std::string open;
    for (const SeenObject& slot : seen) {
        // "EquipSlots" is the container and shares the prefix of the slots inside it, so it is
        // left out by its full name.
        if (slot.Name().rfind("EquipSlot", 0) != 0 || slot.Name() == "EquipSlots") continue;
        // A level tag under a slot means that a card is already in it.
        if (Child(seen, slot.path, "/Lock") || Child(seen, slot.path, "/LevelTag")) continue;
        open = std::string(slot.Name());
        break;
    }
    const SeenObject* best = nullptr;
    long long bestLevel = 0;
    for (const SeenObject& tile : seen) {
        if (tile.Name().rfind("CardTile", 0) != 0) continue;
        if (Child(seen, tile.path, "/Lock") || Child(seen, tile.path, "/Equipped")) continue;
        const SeenObject* level = Child(seen, tile.path, "/LevelTag/Level");
        const long long value = level ? Number(level->text).value_or(0) : 0;
        // Strictly greater, so among equal levels the first tile stays. The `!best` test lets in a
        // first tile whose level reads as 0.
        if (!best || value > bestLevel) {
            best = &tile;
            bestLevel = value;
        }
    }
    if (!open.empty() && best) {
        // The slot is pressed only some looks later, after the card's panel has opened and closed,
        // so its name is kept until then.
        slot_ = open;
        phase_ = Phase::Equip;
        Press(now, script, std::string(best->Name()), 12, "CardPanel");
        return;
    }
    phase_ = Phase::Stats;
    Press(now, script, "StatsTab", 10, "StatsPage");
}

// Buys one stat per look and stays in this phase, so prices and diamonds are read anew before each
// purchase. With 25 diamonds and prices of 30 and 20 it buys the one at 20; when even the cheapest
// is too dear it turns to the arena, then to the way back.
void ArmoryPlayer::Stats(int64_t now, const Seen& seen, Script& script) {
    const SeenObject* counter = Find(seen, "DiamondCounter");
    const long long diamonds = counter ? Amount(counter->text).value_or(0) : 0;
    const SeenObject* cheapest = nullptr;
    long long lowest = 0;
    for (const SeenObject& buy : seen) {
        if (buy.Name().rfind("Buy", 0) != 0 || !buy.interactable.value_or(false)) continue;
        const SeenObject* price = Child(seen, buy.path, "/Price");
        const long long cost = price ? Number(price->text).value_or(0) : 0;
        if (cost > 0 && (!cheapest || cost < lowest)) {
            cheapest = &buy;
            lowest = cost;
        }
    }
    if (cheapest && diamonds >= lowest) {
        Press(now, script, std::string(cheapest->Name()), 10, "StatsPage");
        return;
    }
    if (table_.arenaVisited != table_.level && Find(seen, "ArenaButton")) {
        // Marked in table_, because the armory player that is made on the return from the arena
        // starts with fresh members and would otherwise go there again.
        table_.arenaVisited = table_.level;
        Press(now, script, "ArenaButton", 30, "BackButton");
        return;
    }
    phase_ = Phase::Back;
    Press(now, script, "BackButton", 30, "BackButton");
}

void ArenaPlayer::Act(int64_t now, const Seen& seen, Script& script) {
    constexpr std::string_view kBars = "Canvas/HealthBars/";
    constexpr std::string_view kBar = "Health/Text";
    // The first call only sets the end, 8 * 30 = 240 frames ahead, and asks for the bars; 0 stands
    // for not yet started.
    if (until_ == 0) {
        until_ = now + kArenaSeconds * 30;
        script.Look(now + 15, "HealthBars");
        return;
    }
    // Built once, from the first look at the bars: "Canvas/HealthBars/Enemy1Health/Text" adds
    // "|Enemy1", so later looks ask for the enemies as well, whose positions the taps need.
    if (look_.empty()) {
        look_ = "HealthBars";
        for (const SeenObject& bar : seen) {
            if (bar.path.rfind(kBars, 0) == 0 && bar.path.ends_with(kBar))
                look_ += "|" + bar.path.substr(kBars.size(),
                                               bar.path.size() - kBars.size() - kBar.size());
        }
    }
    if (now >= until_) {
        script.At(now + 1, "press BackButton");
        script.Look(now + 30, "BackButton");
        return;
    }
    // The enemy whose bar shows the least health; its bar is named after it.
    const SeenObject* weakest = nullptr;
    long long least = 0;
    for (const SeenObject& bar : seen) {
        if (bar.path.rfind(kBars, 0) != 0 || !bar.path.ends_with(kBar) || !bar.text) continue;
        const long long health = std::atoll(bar.text->c_str());
        const std::string name =
            bar.path.substr(kBars.size(), bar.path.size() - kBars.size() - kBar.size());
        const SeenObject* enemy = Find(seen, name);
        // A bar whose enemy is not among the objects seen is passed over, as there is no position
        // to tap.
        if (enemy && (!weakest || health < least)) {
            weakest = enemy;
            least = health;
        }
    }
    if (weakest) {
        char tap[96];
        std::snprintf(tap, sizeof tap, "%.3f %.3f %.3f", static_cast<double>(weakest->position.x),
                      static_cast<double>(weakest->position.y),
                      static_cast<double>(weakest->position.z));
        // Pressed and lifted in successive frames, both before the next look at now + 4.
        script.At(now + 1, std::string("down-world ") + tap);
        script.At(now + 2, std::string("up-world ") + tap);
    }
    script.Look(now + kTapFrames, look_);
}

}  // namespace autoplay
