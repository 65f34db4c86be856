#pragma once

#include <string>

#include "autoplay/StagePlayer.h"

namespace autoplay {

// The armory, from the forge's Cards button, once a level: buys the small pack when the coins
// pay for it and the next ore, and collects it, enhances every card that is ready, equips the best
// owned cards into the open slots, earns diamonds in the arena once, buys the stats they pay for,
// and goes back to the forge. Opened from the fail panel it does the same, Defence first among
// the stats, and goes back to the level failed.
class ArmoryPlayer : public StagePlayer {
  public:
    using StagePlayer::StagePlayer;

    void Act(int64_t now, const Seen& seen, Script& script) override;

  private:
    enum class Phase { Begin, Cards, Collect, Enhance, Equip, Stats, Back };
    static constexpr const char* kCardsLook = "PackOptions|EquipSlots|CoinCounter|CardsScroll";

    void Cards(int64_t now, const Seen& seen, Script& script);
    void Stats(int64_t now, const Seen& seen, Script& script);
    void Press(int64_t now, Script& script, const std::string& name, int wait, const char* look);

    Phase phase_ = Phase::Begin;
    bool bought_ = false;
    int actions_ = 0;
    std::string slot_;  // the slot the card being equipped goes into
};

// The arena: taps the weakest enemy for a while, then goes back to the armory.
class ArenaPlayer : public StagePlayer {
  public:
    using StagePlayer::StagePlayer;

    void Act(int64_t now, const Seen& seen, Script& script) override;

  private:
    int64_t until_ = 0;
    std::string look_;  // the health bars and the enemies they are named after
};

}  // namespace autoplay
