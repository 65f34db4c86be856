/*
 * Turns the game's JSON lines into one row per attempt at a level and writes the rows out as CSV
 * or JSON. Read sorts each line by its kind: scene lines open and close rows, the rest update
 * running figures or the open row. Balance, diamonds, health and layout are kept even while no row
 * is open, because a later row starts or ends with them. Lines must come in the order they
 * happened, since a row gathers what is told between the scene line that opens it and the one that
 * closes it.
 */
#include "autoplay/LevelLog.h"

#include <algorithm>
#include <cstdio>

#include "autoplay/Seen.h"

namespace autoplay {

namespace {

constexpr int kLevelScenes = 6;

// Builds 1 to 6 count; a scene line with build 0 or 7 leaves the open row untouched.
bool IsLevelScene(int build) {
    return build >= 1 && build <= kLevelScenes;
}

}  // namespace

// Expects no open row, as it would overwrite one. The balance of this moment is the row's starting
// point.
void LevelLog::Open(double t) {
    // The level as last told: a retry is the same level until the shell says otherwise.
    open_ = LevelRow{.profile = profile_, .level = lastLevel_, .coinsBefore = balance_};
    openedAt_ = t;
    openedWall_ = std::chrono::steady_clock::now();
    ended_ = false;
}

// Needs an open row. The figures copied here outlive a row, so a price or power not seen again
// during this attempt repeats the one before.
void LevelLog::Close(double t) {
    LevelRow row = *open_;
    row.diamonds = diamonds_;
    row.statLevels = statLevels_;
    row.bestCard = bestCard_;
    row.coinsAfter = balance_;
    row.orePrice = lastPrice_;
    row.power = lastPower_;
    row.gameSeconds = t - openedAt_;
    // The steady clock never goes back, so a change of the system time cannot bend the duration.
    row.wallMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - openedWall_)
            .count();
    rows_.push_back(row);
    open_.reset();
}

void LevelLog::Read(const platform::Json& line) {
    const std::string kind = line.at("kind").get<std::string>();
    const double t = line.at("t").get<double>();
    if (kind == "scene") {
        const int build = line.at("build").get<int>();
        if (!IsLevelScene(build)) return;
        // A row that has not ended stays open, so a forge scene and its run share one: build 2
        // opens the row, build 3 fills in the run, and the first level scene after the run's end
        // closes it and opens the next at the same t.
        if (open_ && ended_) Close(t);
        if (!open_) Open(t);
        if (build % 2 == 1) {
            // One run a row: a run left before it ended (the launch's first scene, when the
            // shell opens the saved level) counts for nothing.
            open_->scene = build;
            // Coins and pieces bought are not reset with the run's figures: they belong to the
            // whole row, forge visit included.
            open_->layout = nextLayout_;
            open_->healthStart = open_->healthEnd = nextHealth_;
            open_->kills = open_->punches = open_->blocksBroken = open_->blocksTotal = 0;
            open_->damage = 0.0f;
            open_->finishSeconds = 0.0;
            finishFrom_ = -1.0;
        }
        return;
    }
    if (kind == "store") {
        const platform::Json& values = line.at("values");
        if (auto it = values.find("Currency_Coins"); it != values.end()) {
            balance_ = std::stoll(it->at("value").get<std::string>());
            // The first look at the store, at launch, tells what a saved game starts with.
            if (earned_ == 0) {
                earned_ = balance_;
                // With no row closed yet, the open one may have started before the balance was
                // known; later rows keep the balance they opened with.
                if (open_ && rows_.empty()) open_->coinsBefore = balance_;
            }
        }
        return;
    }
    if (kind == "credit") {
        if (line.at("currency") == "Diamond") {
            diamonds_ = line.at("balance").get<long long>();
            // A stat is bought one level at a time, for diamonds.
            if (line.at("source") == "stat") ++statLevels_;
        }
        if (line.at("currency") != "Coins") return;
        const long long amount = line.at("amount").get<long long>();
        balance_ = line.at("balance").get<long long>();
        // Spending leaves earned_ alone, which makes it the ceiling for the balance: start with
        // 100, spend 30, gain 20, and the balance is 90 of 120. This runs before the test for an
        // open row, so credits between rows count too.
        if (amount > 0) earned_ += amount;
        if (!broken_ && (balance_ < 0 || balance_ > earned_)) {
            broken_ = "at " + std::to_string(t) + " s the balance is " + std::to_string(balance_) +
                      " of " + std::to_string(earned_) + " coins ever had";
        }
        if (!open_) return;
        const std::string source = line.at("source").get<std::string>();
        if (amount > 0) {
            // A source not named here goes to fromOther, so the four fields together hold every
            // coin gained while the row was open.
            long long& to = source == "enemy"   ? open_->fromEnemies
                            : source == "block" ? open_->fromBlocks
                            : source == "prize" ? open_->fromPrize
                                                : open_->fromOther;
            to += amount;
        } else if (source == "ore") {
            // An ore purchase arrives as a credit that is not positive, one line for each piece.
            ++open_->piecesBought;
        }
        return;
    }
    if (kind == "health") {
        nextHealth_ = line.at("health").get<float>();
        return;
    }
    if (kind == "layout") {
        nextLayout_ = line.at("file").get<std::string>();
        return;
    }
    // Everything below writes through open_, which must hold a row.
    if (!open_) return;
    if (kind == "event") {
        const std::string name = line.at("name").get<std::string>();
        // Open could only assume the previous level; this corrects the row and becomes the
        // assumption for the next one.
        if (name == "level_started") open_->level = lastLevel_ = line.at("level").get<int>();
        if (name == "level_completed" || name == "level_failed") {
            open_->won = name == "level_completed";
            // finishFrom_ is -1 until the switch is reached, which leaves the time at 0. Testing
            // ended_ before it is set lets only the first end event set the time.
            if (!ended_ && finishFrom_ >= 0.0) open_->finishSeconds = t - finishFrom_;
            ended_ = true;
        }
    } else if (kind == "punch") {
        ++open_->punches;
        open_->damage += line.at("damage").get<float>();
        // The last punch's figure stands; a run without punches keeps its starting health.
        open_->healthEnd = line.at("health").get<float>();
    } else if (kind == "kill") {
        ++open_->kills;
    } else if (kind == "block") {
        // A block line with no cuts adds to the total and a broken one to the broken count; a
        // block cut but not broken changes neither.
        if (line.at("broken").get<bool>()) {
            ++open_->blocksBroken;
        } else if (line.at("cuts").get<int>() == 0) {
            ++open_->blocksTotal;
        }
    }
}

// Header names, format and arguments must keep the same order, as nothing ties a value to its
// column. No rows gives the header alone.
std::string LevelsCsv(const std::vector<LevelRow>& rows) {
    std::string csv =
        "profile,level,scene,coins_before,coins_after,from_enemies,from_blocks,from_prize,"
        "from_other,ore_price,pieces_bought,power,model,health_start,health_end,kills,punches,"
        "blocks_broken,blocks_total,result,game_seconds,wall_ms,layout,damage,finish_seconds,"
        "diamonds,stat_levels,best_card\n";
    char line[512];
    for (const LevelRow& r : rows) {
        std::snprintf(line, sizeof line,
                      "%s,%d,%d,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%d,%d,%d,%g,%g,%d,%d,%d,%d,%s,"
                      "%.3f,%.1f,%s,%g,%.3f,%lld,%d,%d\n",
                      r.profile.c_str(), r.level, r.scene, r.coinsBefore, r.coinsAfter,
                      r.fromEnemies, r.fromBlocks, r.fromPrize, r.fromOther, r.orePrice,
                      r.piecesBought, r.power, r.model, static_cast<double>(r.healthStart),
                      static_cast<double>(r.healthEnd), r.kills, r.punches, r.blocksBroken,
                      r.blocksTotal, r.won ? "won" : "failed", r.gameSeconds, r.wallMilliseconds,
                      r.layout.c_str(), static_cast<double>(r.damage), r.finishSeconds, r.diamonds,
                      r.statLevels, r.bestCard);
        csv += line;
    }
    return csv;
}

// Starting from an explicit array makes an empty list come out as [] and not null.
platform::Json LevelsJson(const std::vector<LevelRow>& rows) {
    platform::Json list = platform::Json::array();
    for (const LevelRow& r : rows) {
        list.push_back({{"profile", r.profile},
                        {"level", r.level},
                        {"scene", r.scene},
                        {"coins_before", r.coinsBefore},
                        {"coins_after", r.coinsAfter},
                        {"earned",
                         {{"enemies", r.fromEnemies},
                          {"blocks", r.fromBlocks},
                          {"prize", r.fromPrize},
                          {"other", r.fromOther}}},
                        {"ore_price", r.orePrice},
                        {"pieces_bought", r.piecesBought},
                        {"power", r.power},
                        {"model", r.model},
                        {"health_start", r.healthStart},
                        {"health_end", r.healthEnd},
                        {"kills", r.kills},
                        {"punches", r.punches},
                        {"blocks_broken", r.blocksBroken},
                        {"blocks_total", r.blocksTotal},
                        {"result", r.won ? "won" : "failed"},
                        {"game_seconds", r.gameSeconds},
                        {"wall_ms", r.wallMilliseconds},
                        {"layout", r.layout},
                        {"damage", r.damage},
                        {"finish_seconds", r.finishSeconds},
                        {"diamonds", r.diamonds},
                        {"stat_levels", r.statLevels},
                        {"best_card", r.bestCard}});
    }
    return list;
}

}  // namespace autoplay
