#pragma once

#include <string>
#include <vector>

#include "autoplay/Finger.h"
#include "autoplay/StagePlayer.h"

namespace autoplay {

// A run: taps to start, walks the track, fights each enemy it meets with swings of the blade
// (aimed at the weakest body part, or the profile's unaimed slashes), swerves through the finish
// to cut the block ahead, and takes the next level or the restart when the run ends (the
// armory through UPGRADE, when its profile upgrades and the level was failed twice in a row).
class RunPlayer : public StagePlayer {
  public:
    explicit RunPlayer(Table& table);

    void Read(const platform::Json& line) override;
    void Act(int64_t now, const Seen& seen, Script& script) override;

  private:
    enum class Phase { Begin, Start, Survey, Walk, Fight, Finish, Ended };
    struct Enemy {
        std::string name;
        Point at;
        bool dead = false;
    };
    struct Block {
        Point at;
        bool broken = false;
    };

    void Survey(int64_t now, const Seen& seen, Script& script);
    void Walk(int64_t now, const Seen& seen, Script& script);
    void Fight(int64_t now, const Seen& seen, Script& script);
    void Aim(int64_t now, const Seen& seen, Script& script);
    void Slash(int64_t now, Script& script);
    void Finish(int64_t now, const Seen& seen, Script& script);
    void End(int64_t now, const Seen& seen, Script& script);
    Enemy* Fought();
    std::string FightLook() const;

    Phase phase_ = Phase::Begin;
    std::vector<Enemy> enemies_;
    std::vector<Block> blocks_;
    float finishZ_ = 0.0f;
    std::string fought_;
    int64_t fightFrom_ = 0;
    int64_t nextSlash_ = 0;
    int side_ = 1;
    // The game's time scale as last told, and the scaled seconds since the last counted hit:
    // the enemy's parts take no hit for half a second after one.
    float timeScale_ = 1.0f;
    float sinceHit_ = 1.0f;
    int64_t lastCredit_ = 0;  // the frame of the last coin that landed
    bool won_ = false;
    Finger finger_;
};

}  // namespace autoplay
