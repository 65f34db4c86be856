#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/LevelLog.h"
#include "autoplay/Profile.h"
#include "autoplay/Seen.h"
#include "autoplay/StagePlayer.h"

namespace autoplay {

// A player of the whole game that knows it only through sim's JSON lines and acts only through
// script lines: each answer reads what the game printed since the last one and says what the
// player does next, ending with a look (sim waits for the next answer after printing it). It
// plays level after level, each scene by its stage's player, and keeps the report.
class Bot {
  public:
    struct Options {
        Profile profile;
        uint64_t seed = 1;
        int levels = 30;
        int screenWidth = 1080;
        int screenHeight = 1920;
        // At the start and the end of every level scene: the saved coins and level against what
        // the game shows; in every forge: no piece above the board; every level must end within
        // kMostLevelSeconds.
        bool check = false;
    };
    static constexpr double kMostLevelSeconds = 600.0;

    explicit Bot(Options options);
    ~Bot();

    // What the game printed since the last answer; the lines to play next, "" when done.
    std::string Answer(std::string_view output);

    const std::vector<LevelRow>& Rows() const { return log_.Rows(); }
    // Checks that did not hold (with `check`), and why a play ended early.
    const std::vector<std::string>& Faults() const { return faults_; }

  private:
    void ReadLine(const platform::Json& line);
    void OpenScene(int build);
    // With `check`: the store's coins and level against the counter and the level shown.
    bool Probe(Script& script);
    void Compare();

    Options options_;
    LevelLog log_;
    Table table_;
    std::unique_ptr<StagePlayer> player_;
    std::string partial_;
    Seen seen_;
    platform::Json store_;
    long long creditedSinceStore_ = 0;  // coins credited after the last store line
    int64_t now_ = 0;
    int64_t sceneSince_ = 0;
    int probe_ = 0;  // with `check`: 2 looks to go at a level scene's start, then none
    bool compare_ = false;
    bool started_ = false;
    bool quit_ = false;
    std::vector<std::string> faults_;
};

}  // namespace autoplay
