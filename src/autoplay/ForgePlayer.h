#pragma once

#include <vector>

#include "autoplay/StagePlayer.h"

namespace autoplay {

// A forge visit: taps to start, goes to the armory first when the profile would, buys ore while
// the coins last, merges equal pieces on the board, sets pieces into the slots (taking a weaker
// piece out for a stronger one), and presses FIGHT! once nothing is left to do.
class ForgePlayer : public StagePlayer {
  public:
    using StagePlayer::StagePlayer;

    void Act(int64_t now, const Seen& seen, Script& script) override;

  private:
    struct Piece {
        int grade = 0;
        Point at;      // its model
        int slot = 0;  // the slot it is set into, 0 on the board
    };
    struct Slot {
        int grade = 0;
        Point anchor;
    };
    static constexpr const char* kLook =
        "Ore|Slots|Board|BuyOreButton|CoinCounter|LeaveForgeButton|CardsButton";

    void Read(const Seen& seen);
    // One step of the forge's work; false when nothing is left to do.
    bool Step(int64_t now, Script& script);
    bool Merge(int64_t now, Script& script);
    bool SetIntoSlot(int64_t now, Script& script);
    void Drag(int64_t now, Script& script, Point from, Point to);
    void Leave(int64_t now, Script& script);
    int Power() const;

    bool homeLooked_ = false;
    bool started_ = false;
    bool leaving_ = false;
    int steps_ = 0;
    std::vector<Piece> pieces_;
    std::vector<Slot> slots_;
    std::vector<Point> spawns_;
    bool canBuy_ = false;
    long long price_ = 0;
    long long coins_ = 0;
};

}  // namespace autoplay
