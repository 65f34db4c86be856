#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace autoplay {

// One attempt at a level as the report shows it: a forge visit (when the level has one) and the
// run after it. A failed run that is played again is a second row of the same level.
struct LevelRow {
    std::string profile;
    int level = 0;
    int scene = 0;       // the run's build number
    std::string layout;  // the run's layout file
    long long coinsBefore = 0;
    long long coinsAfter = 0;
    long long fromEnemies = 0;
    long long fromBlocks = 0;
    long long fromPrize = 0;
    long long fromOther = 0;
    long long orePrice = 0;  // the next ore's price as last seen in a forge
    int piecesBought = 0;
    int power = 0;  // the power figure of the slots as last seen in a forge
    int model = 0;  // the run sword's model, 0 to 8
    float healthStart = 0.0f;
    float healthEnd = 0.0f;
    int kills = 0;
    int punches = 0;
    float damage = 0.0f;  // health the punches took
    int blocksBroken = 0;
    int blocksTotal = 0;
    // From the finish switch to the level's end; 0 when the run ended before it.
    double finishSeconds = 0.0;
    bool won = false;
    double gameSeconds = 0.0;
    double wallMilliseconds = 0.0;
    // At the row's end: diamonds held, stat levels bought, and the highest card the armory showed
    // as owned (its place in the card table, rarest last); -1 when none.
    long long diamonds = 0;
    int statLevels = 0;
    int bestCard = -1;
};

// Keeps the rows from sim's lines: every line goes through Read; a row opens with the first
// level scene after the last one ended and closes when the next level scene opens.
class LevelLog {
  public:
    explicit LevelLog(std::string profile) : profile_(std::move(profile)) {}

    void Read(const platform::Json& line);
    // What the forge and the run show, noted by the players.
    void OrePrice(long long price) { lastPrice_ = price; }
    void Power(int power) { lastPower_ = power; }
    void Model(int model) {
        if (open_) open_->model = model;
    }
    // The player reached the finish switch at game second t.
    void FinishReached(double t) {
        if (open_) finishFrom_ = t;
    }
    // A card the armory shows as owned, by its place in the card table.
    void CardOwned(int index) { bestCard_ = std::max(bestCard_, index); }

    const std::vector<LevelRow>& Rows() const { return rows_; }
    // Coins are never negative and never more than was ever earned; the first break, if any.
    const std::optional<std::string>& Broken() const { return broken_; }

  private:
    void Open(double t);
    void Close(double t);

    std::string profile_;
    std::vector<LevelRow> rows_;
    std::optional<LevelRow> open_;
    double openedAt_ = 0.0;
    std::chrono::steady_clock::time_point openedWall_;
    bool ended_ = false;
    long long balance_ = 0;
    long long earned_ = 0;  // the balance at the start and every coin credited since
    long long lastPrice_ = 0;
    // A run's health is told as its scene is built, before the scene's own line.
    float nextHealth_ = 0.0f;
    std::string nextLayout_;
    double finishFrom_ = -1.0;
    long long diamonds_ = 0;
    int statLevels_ = 0;
    int bestCard_ = -1;
    int lastPower_ = 0;
    int lastLevel_ = 0;
    std::optional<std::string> broken_;
};

std::string LevelsCsv(const std::vector<LevelRow>& rows);
platform::Json LevelsJson(const std::vector<LevelRow>& rows);

}  // namespace autoplay
