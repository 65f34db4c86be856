#include "autoplay/ForgePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace autoplay {

namespace {

// The board holds 16 spawn points; more pieces only pile up.
constexpr int kRoomOnTheBoard = 14;
constexpr int kTopGrade = 10;
constexpr int kMostSteps = 120;
// The order slots are filled in: slot 5 also gives the run its health.
constexpr int kSlotOrder[] = {5, 1, 2, 3, 4};
// Frames a drag takes, and frames for a drop to settle (a merge's move, a slide back).
constexpr int kDragFrames = 12;
constexpr int kSettleFrames = 18;

float Flat(Point a, Point b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

void ForgePlayer::Read(const Seen& seen) {
    pieces_.clear();
    slots_.assign(6, Slot{});
    spawns_.clear();
    canBuy_ = false;
    for (const SeenObject& object : seen) {
        const std::string_view name = object.Name();
        if (object.path == "Ore" && object.grade) {
            pieces_.push_back({*object.grade, object.position, 0});
        } else if (object.Under("Ore") &&
                   name == "Grade" + std::to_string(pieces_.empty() ? 0 : pieces_.back().grade)) {
            pieces_.back().at = object.position;
        } else if (object.path.rfind("Slots/Slot", 0) == 0 && object.grade) {
            const int index = object.path.back() - '0';
            if (index >= 1 && index <= 5)
                slots_[static_cast<std::size_t>(index)].grade = *object.grade;
        } else if (object.path.rfind("Slots/Slot", 0) == 0 && name == "Anchor") {
            const int index = object.path[10] - '0';
            if (index >= 1 && index <= 5)
                slots_[static_cast<std::size_t>(index)].anchor = object.position;
        } else if (object.path.rfind("Board/Spawn", 0) == 0) {
            spawns_.push_back(object.position);
        } else if (name == "BuyOreButton") {
            canBuy_ = object.interactable.value_or(false);
        } else if (object.path.ends_with("BuyOreButton/BuyText")) {
            price_ = Number(object.text).value_or(price_);
        } else if (name == "CoinCounter") {
            coins_ = Amount(object.text).value_or(coins_);
        }
    }
    for (Piece& piece : pieces_) {
        for (int s = 1; s <= 5; ++s) {
            const Slot& slot = slots_[static_cast<std::size_t>(s)];
            if (slot.grade > 0 && Flat(piece.at, slot.anchor) < 0.6f) piece.slot = s;
        }
    }
    table_.log.OrePrice(price_);
    table_.orePrice = price_;
    table_.log.Power(Power());
}

int ForgePlayer::Power() const {
    int power = 0;
    for (int s = 1; s <= 5; ++s) {
        const int grade = slots_[static_cast<std::size_t>(s)].grade;
        if (grade > 0) power += (1 << grade) - 1;
    }
    return power;
}

void ForgePlayer::Act(int64_t now, const Seen& seen, Script& script) {
    if (!homeLooked_) {
        homeLooked_ = true;
        script.Look(now + 9, "HomePanel");
        return;
    }
    if (!started_) {
        started_ = true;
        FirstTap(now + 1, seen, false, script);
        script.Look(now + 6, kLook);
        return;
    }
    if (leaving_) {
        // The next scene is on its way; look again until it comes.
        script.Look(now + 15, "LeaveForgeButton");
        return;
    }
    Read(seen);
    // The armory first, once a level, while the coins are still there for a pack.
    if (table_.profile.meta && table_.armoryVisited != table_.level) {
        table_.armoryVisited = table_.level;
        leaving_ = true;
        script.At(now + 1, "press CardsButton");
        script.Look(now + 15, "CardsButton");
        return;
    }
    if (++steps_ > kMostSteps || !table_.profile.forges || !Step(now, script)) Leave(now, script);
}

bool ForgePlayer::Step(int64_t now, Script& script) {
    const int onBoard = static_cast<int>(
        std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.slot == 0; }));
    if (Merge(now, script) || SetIntoSlot(now, script)) return true;
    if (canBuy_ && coins_ >= price_ && onBoard < kRoomOnTheBoard) {
        script.At(now + 1, "press BuyOreButton");
        // A bought ore scales in and falls before it can be picked up.
        script.Look(now + table_.profile.forgeStep + kSettleFrames, kLook);
        return true;
    }
    return false;
}

// Two equal pieces on the board, the lowest grade first: one dropped onto the other.
bool ForgePlayer::Merge(int64_t now, Script& script) {
    for (int grade = 1; grade < kTopGrade; ++grade) {
        const Piece* first = nullptr;
        for (const Piece& piece : pieces_) {
            if (piece.slot != 0 || piece.grade != grade) continue;
            if (!first) {
                first = &piece;
                continue;
            }
            Drag(now, script, first->at, piece.at);
            return true;
        }
    }
    return false;
}

// The strongest piece on the board into a slot of its grade, else into an empty slot; with
// every slot taken by a stronger or equal piece it stays. A slot weaker than it gives its piece
// back to the board first.
bool ForgePlayer::SetIntoSlot(int64_t now, Script& script) {
    const Piece* best = nullptr;
    for (const Piece& piece : pieces_) {
        if (piece.slot == 0 && (!best || piece.grade > best->grade)) best = &piece;
    }
    if (!best) return false;
    const auto slotOf = [&](int s) -> const Slot& { return slots_[static_cast<std::size_t>(s)]; };
    // Dropped at the slot's height, where its area meets the held piece.
    const auto into = [&](int s) { return Point{slotOf(s).anchor.x, 2.05f, slotOf(s).anchor.z}; };
    for (int s : kSlotOrder) {
        if (slotOf(s).grade == best->grade && best->grade < kTopGrade) {
            Drag(now, script, best->at, into(s));
            return true;
        }
    }
    for (int s : kSlotOrder) {
        if (slotOf(s).grade == 0) {
            Drag(now, script, best->at, into(s));
            return true;
        }
    }
    int weakest = 0;
    for (int s : kSlotOrder) {
        if (!weakest || slotOf(s).grade < slotOf(weakest).grade) weakest = s;
    }
    if (slotOf(weakest).grade >= best->grade || spawns_.empty()) return false;
    for (const Piece& piece : pieces_) {
        if (piece.slot != weakest) continue;
        // Onto the spawn point farthest from every piece, so it lands alone.
        Point free = spawns_.front();
        float room = -1.0f;
        for (const Point& spawn : spawns_) {
            float nearest = 1e9f;
            for (const Piece& other : pieces_) {
                if (other.slot == 0) nearest = std::min(nearest, Flat(spawn, other.at));
            }
            if (nearest > room) {
                room = nearest;
                free = spawn;
            }
        }
        Drag(now, script, piece.at, {free.x, 0.3f, free.z});
        return true;
    }
    return false;
}

void ForgePlayer::Drag(int64_t now, Script& script, Point from, Point to) {
    char drag[160];
    std::snprintf(drag, sizeof drag, "drag-world %.3f %.3f %.3f %.3f %.3f %.3f %.3f",
                  static_cast<double>(from.x), static_cast<double>(from.y),
                  static_cast<double>(from.z), static_cast<double>(to.x), static_cast<double>(to.y),
                  static_cast<double>(to.z), kDragFrames / 30.0);
    script.At(now + 1, drag);
    script.Look(now + 1 + kDragFrames + kSettleFrames + table_.profile.forgeStep, kLook);
}

void ForgePlayer::Leave(int64_t now, Script& script) {
    leaving_ = true;
    // At rest on the board a piece lies below a grade-10 piece's height; a slot holds it at its
    // anchor.
    for (const Piece& piece : pieces_) {
        const float most = piece.slot == 0 ? 2.0f : 3.0f;
        if (table_.check && piece.at.y > most)
            table_.faults->push_back("a grade " + std::to_string(piece.grade) + " piece rests at " +
                                     std::to_string(piece.at.y) + " above the board");
    }
    script.At(now + 1, "press LeaveForgeButton");
    script.Look(now + 15, "LeaveForgeButton");
}

}  // namespace autoplay
