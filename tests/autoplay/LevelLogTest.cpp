/*
 * Checks the log that turns the game's stream of JSON lines into one row per attempt at a level.
 * Feed passes lines to LevelLog::Read in order, and the log carries coins, health, blocks and
 * purchases along until an attempt is closed. Facts the stream does not hold, the ore price and
 * the moment the finish is reached, are passed in by separate calls. Broken reports a coin balance
 * that cannot be right, and the rows are then written as CSV and JSON. The last test covers the
 * reading of numbers from on-screen counters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/LevelLog.h"
#include "autoplay/Seen.h"

using namespace autoplay;
using platform::Json;

namespace {

// Parses and reads the lines one at a time in the order given, which matters because the log
// builds its rows from the sequence.
void Feed(LevelLog& log, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        log.Read(Json::parse(line));
}

// The balance is the amount held after the credit, and a negative amount is a purchase: -10 with a
// balance of 11 means 21 were held before.
std::string Credit(double t, int amount, const char* source, int balance) {
    return R"({"t":)" + std::to_string(t) + R"(,"kind":"credit","amount":)" +
           std::to_string(amount) + R"(,"currency":"Coins","source":")" + source +
           R"(","balance":)" + std::to_string(balance) + "}";
}

// A first run won, a forge visit that buys an ore, and the next level's run failed, then won.
const std::vector<std::string> kPlay = {
    R"({"t":0.0,"kind":"layout","file":"levels/run1.json"})",
    R"({"t":0.0,"kind":"health","health":100.0,"max":100.0})",
    R"({"t":0.0,"kind":"scene","build":1})",
    R"({"t":0.033,"kind":"event","name":"level_started","level":1})",
    R"({"t":0.033,"kind":"block","block":"R/B","position":[0,0,1],"hp":3.0,"cuts":0,"broken":false})",
    R"({"t":0.033,"kind":"block","block":"R/B","position":[0,0,6],"hp":2.0,"cuts":0,"broken":false})",
    R"({"t":3.0,"kind":"hit","part":"Enemy1/Torso","hp":0.0})",
    R"({"t":3.0,"kind":"kill","enemy":"Enemy1"})",
    Credit(5.0, 10, "enemy", 10),
    R"({"t":9.0,"kind":"block","block":"R/B","position":[0,0,1],"hp":0.0,"cuts":3,"broken":true})",
    Credit(10.0, 1, "block", 11),
    R"({"t":11.0,"kind":"event","name":"level_completed","level":1})",
    Credit(12.0, 10, "prize", 21),
    R"({"t":13.0,"kind":"scene","build":2})",
    R"({"t":13.033,"kind":"event","name":"level_started","level":2})",
    Credit(14.0, -10, "ore", 11),
    R"({"t":14.1,"kind":"credit","amount":30,"currency":"Diamond","source":"enemy","balance":30})",
    R"({"t":14.2,"kind":"credit","amount":-20,"currency":"Diamond","source":"stat","balance":10})",
    R"({"t":15.0,"kind":"layout","file":"levels/run3-8.json"})",
    R"({"t":15.0,"kind":"health","health":110.0,"max":110.0})",
    R"({"t":15.0,"kind":"scene","build":3})",
    R"({"t":20.0,"kind":"punch","damage":17.5,"health":92.5})",
    R"({"t":21.0,"kind":"event","name":"level_failed","level":2})",
    R"({"t":25.0,"kind":"health","health":110.0,"max":110.0})",
    R"({"t":25.0,"kind":"scene","build":3})",
    R"({"t":30.0,"kind":"event","name":"level_completed","level":2})",
    R"({"t":31.0,"kind":"scene","build":4})",
};

TEST(LevelLogTest, ARowPerAttemptWithItsCoinsBySourceAndItsRun) {
    LevelLog log("skilled");
    // Set before any line is read, so it is already known when the rows are made.
    log.OrePrice(15);
    // The first run reaches its finish at 8 s, as its player sees it.
    Feed(log, std::vector<std::string>(kPlay.begin(), kPlay.begin() + 9));
    log.FinishReached(8.0);
    Feed(log, std::vector<std::string>(kPlay.begin() + 9, kPlay.end()));
    const auto& rows = log.Rows();
    ASSERT_EQ(rows.size(), 3u);
    const LevelRow& first = rows[0];
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.scene, 1);
    EXPECT_EQ(first.coinsBefore, 0);
    // 10 from the enemy, 1 from the block and 10 as the prize make 21. The prize arrives after
    // level_completed, so the row must stay open until the scene changes.
    EXPECT_EQ(first.coinsAfter, 21) << "the prize lands before the next scene opens";
    EXPECT_EQ(first.fromEnemies, 10);
    EXPECT_EQ(first.fromBlocks, 1);
    EXPECT_EQ(first.fromPrize, 10);
    EXPECT_EQ(first.kills, 1);
    EXPECT_EQ(first.blocksBroken, 1);
    // Both blocks share the path R/B and differ only in position. The third block line repeats the
    // position of the first, so it marks that one as broken and does not add to the total.
    EXPECT_EQ(first.blocksTotal, 2);
    EXPECT_EQ(first.healthStart, 100.0f);
    EXPECT_TRUE(first.won);
    // From the start at 0 s to the opening of the next scene at 13 s, not to the completion at 11
    // s.
    EXPECT_DOUBLE_EQ(first.gameSeconds, 13.0);
    EXPECT_EQ(first.layout, "levels/run1.json");
    // The finish was reached at 8 s and the level completed at 11 s, which gives 3 s.
    EXPECT_DOUBLE_EQ(first.finishSeconds, 3.0) << "from the finish to the level's end";

    const LevelRow& failed = rows[1];
    EXPECT_EQ(failed.level, 2);
    EXPECT_EQ(failed.scene, 3) << "the forge visit belongs to the run after it";
    EXPECT_EQ(failed.piecesBought, 1);
    // Taken before the ore was bought in the forge: 21 less the 10 spent leaves the 11 of
    // coinsAfter.
    EXPECT_EQ(failed.coinsBefore, 21);
    EXPECT_EQ(failed.coinsAfter, 11);
    EXPECT_EQ(failed.healthStart, 110.0f);
    // 110 less the one punch of 17.5. The health line at 25 s belongs to the retry and must not
    // overwrite this.
    EXPECT_EQ(failed.healthEnd, 92.5f);
    EXPECT_EQ(failed.punches, 1);
    EXPECT_EQ(failed.damage, 17.5f);
    EXPECT_EQ(failed.layout, "levels/run3-8.json");
    EXPECT_EQ(failed.finishSeconds, 0.0) << "no finish reached";
    // 30 earned less 20 spent. The single spend with source stat is what counts as one stat level.
    EXPECT_EQ(failed.diamonds, 10);
    EXPECT_EQ(failed.statLevels, 1);
    EXPECT_FALSE(failed.won);
    EXPECT_EQ(failed.orePrice, 15);

    EXPECT_EQ(rows[2].level, 2) << "a retry is a row of the same level";
    EXPECT_TRUE(rows[2].won);
    // The ore bought before the failed run stays with that row and is not counted again for the
    // retry.
    EXPECT_EQ(rows[2].piecesBought, 0);
    EXPECT_FALSE(log.Broken());
}

TEST(LevelLogTest, ASavedGameStartsWithItsCoinsAndItsLevelsRunAlone) {
    // A launch builds scene 1 and the shell opens the saved level's forge at once.
    LevelLog log("skilled");
    // The block line appears under scene 1 and again under scene 5 with the same path and
    // position. Only the second run is played, so what was gathered from scene 1 has to be
    // dropped.
    Feed(
        log,
        {
            R"({"t":0.0,"kind":"scene","build":1})",
            R"({"t":0.033,"kind":"block","block":"R/B","position":[0,0,1],"hp":3.0,"cuts":0,"broken":false})",
            R"({"t":0.033,"kind":"store","values":{"Currency_Coins":{"type":"text","value":"80"}}})",
            R"({"t":0.067,"kind":"scene","build":4})",
            R"({"t":5.0,"kind":"scene","build":5})",
            R"({"t":5.033,"kind":"block","block":"R/B","position":[0,0,1],"hp":3.0,"cuts":0,"broken":false})",
            R"({"t":9.0,"kind":"event","name":"level_completed","level":3})",
            R"({"t":10.0,"kind":"scene","build":6})",
        });
    ASSERT_EQ(log.Rows().size(), 1u);
    // The saved 80 coins come from the store line, where the balance is text, and no credit line
    // is needed for them.
    EXPECT_EQ(log.Rows()[0].coinsBefore, 80);
    EXPECT_EQ(log.Rows()[0].blocksTotal, 1) << "the blocks of the run it played, not of scene 1";
}

TEST(LevelLogTest, CoinsAboveWhatWasEverEarnedOrBelowZeroAreCaught) {
    LevelLog more("skilled");
    // Only 10 coins were ever credited, so a balance of 25 cannot be explained.
    Feed(more, {R"({"t":0.0,"kind":"scene","build":1})", Credit(1.0, 10, "enemy", 25)});
    ASSERT_TRUE(more.Broken());
    EXPECT_NE(more.Broken()->find("the balance is 25 of 10 coins ever had"), std::string::npos)
        << *more.Broken();

    LevelLog below("skilled");
    // 10 - 15 = -5: the sums agree with the balance, yet a balance below zero is still reported.
    Feed(below, {Credit(1.0, 10, "enemy", 10), Credit(2.0, -15, "ore", -5)});
    EXPECT_TRUE(below.Broken());

    LevelLog saved("skilled");
    // 40 saved, less 15, plus 10 gives 35, which is within the 50 coins ever had.
    Feed(saved,
         {R"({"t":0.0,"kind":"store","values":{"Currency_Coins":{"type":"text","value":"40"}}})",
          Credit(1.0, -15, "ore", 25), Credit(2.0, 10, "enemy", 35)});
    EXPECT_FALSE(saved.Broken()) << "a saved balance counts as earned";
}

TEST(LevelLogTest, TheCsvAndTheJsonHoldEveryColumn) {
    LevelLog log("casual");
    // The whole play is fed without OrePrice or FinishReached, so the ore price is 0 in the row
    // checked below.
    Feed(log, kPlay);
    const std::string csv = LevelsCsv(log.Rows());
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "profile,level,scene,coins_before,coins_after,from_enemies,from_blocks,from_prize,"
              "from_other,ore_price,pieces_bought,power,model,health_start,health_end,kills,"
              "punches,blocks_broken,blocks_total,result,game_seconds,wall_ms,layout,damage,"
              "finish_seconds,diamonds,stat_levels,best_card");
    // The header and the three rows each end with a newline, the last one included.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
    // Read against the header, the first row has 21 coins after, split into 10, 1 and 10, then
    // five zeros from from_other to model. The text compared stops before wall_ms.
    EXPECT_NE(csv.find("casual,1,1,0,21,10,1,10,0,0,0,0,0,100,100,1,0,1,2,won,13.000,"),
              std::string::npos)
        << csv;
    const Json json = LevelsJson(log.Rows());
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json[1]["result"], "failed");
    EXPECT_EQ(json[0]["earned"]["prize"], 10);
}

// A counter shortens its number from 1,000 on: the bot reads the least amount it stands for.
TEST(LevelLogTest, ACountersShortenedNumberReadsAsTheLeastItStandsFor) {
    // 1.9K reads as 1900 although the true amount may be higher. Text with two decimals, a bare K
    // or a leading letter is not a counter's form and gives no amount.
    const std::pair<const char*, std::optional<long long>> cases[] = {
        {"984", 984},      {"1.0K", 1000},          {"1.9K", 1900},      {"12K", 12000},
        {"2.5M", 2500000}, {"1.25K", std::nullopt}, {"K", std::nullopt}, {"x1.2", std::nullopt},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(Amount(std::string(text)), amount) << text;
    // Number takes only plain digits, so a shortened counter has to be read through Amount.
    EXPECT_EQ(Number(std::string("1.9K")), std::nullopt) << "no plain number";
}

}  // namespace
