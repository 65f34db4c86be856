#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/LevelLog.h"
#include "autoplay/Profile.h"
#include "autoplay/Script.h"
#include "autoplay/Seen.h"
#include "platform/core/Json.h"

namespace autoplay {

// What every stage's player shares: the profile, the report it notes facts in, its own dice and
// the screen it plays on.
struct Table {
    const Profile& profile;
    LevelLog& log;
    uint64_t seed;
    int width = 1080;
    int height = 1920;
    // Checks to make, and what did not hold.
    bool check = false;
    std::vector<std::string>* faults = nullptr;
    // The level number shown, and the levels of the last armory and arena visits: the armory
    // is visited once a level, from its forge.
    int level = 0;
    long long orePrice = 0;
    int armoryVisited = 0;
    int arenaVisited = 0;
    // Fails of the level in a row, and whether the armory open now came from the fail panel.
    int failsInARow = 0;
    bool upgrading = false;

    // A whole number in [0, n) from the player's own dice (never the game's).
    int Roll(int n);
    float Roll(float from, float to);
};

// The player of one scene: reads every line of it and answers each look with what it does next,
// commands from the frame after the look on, ending with the next look.
class StagePlayer {
  public:
    explicit StagePlayer(Table& table) : table_(table) {}
    virtual ~StagePlayer() = default;

    virtual void Read(const platform::Json& line) { (void)line; }
    // `now` is the frame the look showed; `seen` what it showed.
    virtual void Act(int64_t now, const Seen& seen, Script& script) = 0;

  protected:
    // The level's first tap, after a look at "HomePanel": PLAY when the start panel a launch
    // opens with is up; otherwise a run's tap to start, while a forge starts on whatever is
    // pressed first.
    static void FirstTap(int64_t frame, const Seen& seen, bool run, Script& script);

    Table& table_;
};

}  // namespace autoplay
