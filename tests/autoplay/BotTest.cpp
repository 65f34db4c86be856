/*
 * Checks the automatic player from its decisions up to its report. Bot tests play the part of the
 * game: they pass JSON lines of game output to Bot::Answer and read the script lines it returns,
 * or the faults it has collected. The bot keeps state between answers, so the order and number of
 * calls matter, and an empty answer simply moves it to its next step. The last tests call
 * RunAutoplay, which plays the game itself, writes report files and returns an exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Autoplay.h"
#include "app/ScriptFeed.h"
#include "autoplay/Bot.h"
#include "autoplay/Script.h"
#include "platform/core/Json.h"

using namespace autoplay;
namespace fs = std::filesystem;

namespace {

TEST(ScriptTest, EveryFramesTimeReadsBackOntoThatFrame) {
    // The loop covers an hour at 30 frames a second. Script times have few decimals: frame 2, at
    // 0.0667 s, appears below as 0.066, and 0.066 * 30 = 1.98 would give frame 1 if it were just
    // cut off.
    for (int64_t frame = 1; frame <= 30 * 3600; ++frame)
        ASSERT_EQ(app::ScriptFeed::FrameOf(std::stod(Script::TimeOf(frame))), frame) << frame;
}

// Options for the tests that read Faults: a known profile with checking switched on.
Bot::Options Checking() {
    Bot::Options options{.profile = *ProfileNamed("skilled"), .check = true};
    return options;
}

TEST(BotTest, ALevelSceneWhoseSavedCoinsDifferFromTheCounterIsAFault) {
    Bot bot(Checking());
    bot.Answer(R"({"t":0.0,"kind":"scene","build":1})"
               "\n");
    // No new output arrives here, so the request for the store follows from the scene line alone.
    EXPECT_EQ(bot.Answer(""), "0.033 dump\n") << "a level scene first looks at the store";
    EXPECT_EQ(bot.Answer(R"({"t":0.033,"kind":"store","values":{)"
                         R"("Currency_Coins":{"type":"text","value":"40"},)"
                         R"("fakeLevel":{"type":"int","value":3}}})"
                         "\n"),
              "0.066 objects CoinCounter|LevelText\n");
    // The level text agrees with the stored fakeLevel of 3, so the coins, 40 against 38, are the
    // one mismatch that can be reported.
    bot.Answer(R"({"t":0.067,"kind":"objects","objects":[)"
               R"({"path":"Canvas/CoinCounter","position":[0,0,0],"text":"38"},)"
               R"({"path":"Canvas/LevelText","position":[0,0,0],"text":"3"}]})"
               "\n");
    ASSERT_EQ(bot.Faults().size(), 1u);
    EXPECT_EQ(bot.Faults()[0], "at 0.066 s the store holds 40 coins and the counter shows 38");
}

TEST(BotTest, APieceAboveTheBoardWhenTheForgeIsLeftIsAFault) {
    Bot::Options options = Checking();
    options.profile = *ProfileNamed("nometa");
    options.profile.forges = false;
    Bot bot(options);
    bot.Answer(R"({"t":0.0,"kind":"scene","build":2})"
               "\n");
    // These four empty answers walk the bot through its opening steps in the forge. With one more
    // or one fewer, the object list below would reach it at a different step.
    bot.Answer("");  // the store
    bot.Answer("");  // the counter
    bot.Answer("");  // the look for the start panel
    bot.Answer("");  // the start tap
    // The ore itself is at height 1.2 and its Grade2 child at 3.5. The fault quotes 3.5, so the
    // height is read from the child, while the grade comes from the parent.
    const std::string leaving = bot.Answer(R"({"t":1.0,"kind":"objects","objects":[)"
                                           R"({"path":"Ore","position":[0,1.2,0],"grade":2},)"
                                           R"({"path":"Ore/Grade2","position":[1.0,3.5,2.0]}]})"
                                           "\n");
    EXPECT_NE(leaving.find("press LeaveForgeButton"), std::string::npos) << leaving;
    // An assertion, because back() on an empty list below would be undefined.
    ASSERT_FALSE(bot.Faults().empty());
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this text.
    EXPECT_EQ(bot.Faults().back().rfind("a grade 2 piece rests at 3.5", 0), 0u)
        << bot.Faults().back();
}

// One line of sim's output.
std::string Line(const std::string& json) {
    return json + "\n";
}

// A run scene that opened and was lost, its fail panel up at game second t: what the bot does.
std::string LoseARun(Bot& bot, double t) {
    const std::string at = std::to_string(t);
    // Scene, failure and panel arrive in a single answer, in the order the game would give them.
    // Both buttons are usable, so the choice between them is the bot's own.
    return bot.Answer(
        Line(R"({"t":)" + at + R"(,"kind":"scene","build":3})") +
        Line(R"({"t":)" + at + R"(,"kind":"event","name":"level_failed","level":11})") +
        Line(
            R"({"t":)" + at +
            R"(,"kind":"objects","objects":[)"
            R"({"path":"Canvas/LevelFailPanel/Card/RestartButton","position":[0,0,0],"interactable":true},)"
            R"({"path":"Canvas/LevelFailPanel/Card/UpgradeButton","position":[0,0,0],"interactable":true}]})"));
}

TEST(BotTest, AProfileThatUpgradesTakesUpgradeOnEverySecondFailInARowTheOthersTryAgain) {
    struct Case {
        const char* profile;
        std::vector<const char*> presses;  // after each of four fails in a row
    };
    // Where upgrades are taken, they come on fails 2 and 4, so the pattern repeats after an
    // upgrade instead of stopping there.
    const Case cases[] = {
        {"skilled", {"RestartButton", "UpgradeButton", "RestartButton", "UpgradeButton"}},
        {"casual", {"RestartButton", "UpgradeButton", "RestartButton", "UpgradeButton"}},
        {"noforge", {"RestartButton", "RestartButton", "RestartButton", "RestartButton"}},
        {"nometa", {"RestartButton", "RestartButton", "RestartButton", "RestartButton"}},
    };
    for (const Case& c : cases) {
        // A new bot for each profile, since the count of fails in a row is kept inside it.
        Bot bot({.profile = *ProfileNamed(c.profile)});
        bot.Answer("");
        for (std::size_t fail = 0; fail < c.presses.size(); ++fail) {
            // The fails are 10 s apart, at 10, 20, 30 and 40, so game time moves forward as it
            // would in play.
            const std::string answer = LoseARun(bot, 10.0 * static_cast<double>(fail + 1));
            EXPECT_NE(answer.find(std::string("press ") + c.presses[fail]), std::string::npos)
                << c.profile << ", fail " << fail + 1 << ": " << answer;
        }
    }
}

// The armory's stats page as the bot sees it: the diamonds held and each row's buy control.
std::string StatsPage(long long diamonds, int attackPrice, int defencePrice, bool defenceMaxed) {
    // Writes two objects for a row: the buy control, usable or not, and its Price child with the
    // number. Both end in a comma, which is valid only because fixed entries follow the rows.
    const auto buy = [&](const char* stat, int price, bool usable) {
        const std::string path = std::string("Canvas/StatsPage/StatRow") + stat + "/Buy" + stat;
        return R"({"path":")" + path + R"(","position":[0,0,0],"interactable":)" +
               (usable ? "true" : "false") + R"(},{"path":")" + path +
               R"(/Price","position":[0,0,0],"text":")" + std::to_string(price) + R"("},)";
    };
    return Line(R"({"t":30.0,"kind":"objects","objects":[)" +
                buy("Attack", attackPrice, diamonds >= attackPrice) +
                buy("Defence", defencePrice, !defenceMaxed && diamonds >= defencePrice) +
                R"({"path":"Canvas/StatsPage/ArenaButton","position":[0,0,0],"interactable":true},)"
                R"({"path":"Canvas/DiamondHolder/DiamondCounter","position":[0,0,0],"text":")" +
                std::to_string(diamonds) + R"("}]})");
}

TEST(BotTest, BackFromFailingTheArmoryBuysDefenceFirstAndSavesForIt) {
    struct Case {
        bool fromTheFailPanel;
        long long diamonds;
        int defencePrice;
        bool defenceMaxed;
        const char* press;
    };
    // Attack costs 40 throughout. In the third case 60 diamonds would pay for it, but Defence at
    // 70 comes first after a fail, so nothing is bought. In the last case 30 pays for neither.
    const Case cases[] = {
        {false, 100, 50, false, "press BuyAttack"},   // the cheapest, as on any visit
        {true, 100, 50, false, "press BuyDefence"},   // Defence first
        {true, 60, 70, false, "press ArenaButton"},   // the 60 are kept for Defence
        {true, 100, 70, true, "press BuyAttack"},     // Defence at its last level
        {false, 30, 50, false, "press ArenaButton"},  // nothing paid for
    };
    for (const Case& c : cases) {
        Bot bot({.profile = *ProfileNamed("casual")});
        bot.Answer("");
        bot.Answer(Line(R"({"t":1.0,"kind":"event","name":"level_started","level":11})"));
        if (c.fromTheFailPanel) {
            // Two lost runs are needed, because this profile presses UpgradeButton on the second
            // fail and that is what marks the visit as coming from the fail panel.
            LoseARun(bot, 10.0);
            LoseARun(bot, 20.0);
        }
        bot.Answer(Line(R"({"t":25.0,"kind":"scene","build":7})"));  // the armory
        // The stats rows are not on view at first; the bot has to open their tab before the page
        // below makes sense to it.
        const std::string cards = bot.Answer(Line(R"({"t":25.5,"kind":"objects","objects":[]})"));
        ASSERT_NE(cards.find("press StatsTab"), std::string::npos) << cards;
        const std::string answer =
            bot.Answer(StatsPage(c.diamonds, 40, c.defencePrice, c.defenceMaxed));
        EXPECT_NE(answer.find(c.press), std::string::npos)
            << c.fromTheFailPanel << " " << c.diamonds << ": " << answer;
    }
}

TEST(AutoplayTest, TwoLevelsOfTheGameWriteTheReport) {
    const fs::path folder = fs::temp_directory_path() / "fs-autoplay-report";
    // Cleared first, so files left by an earlier run cannot satisfy the checks on the report.
    fs::remove_all(folder);
    std::ostringstream out, err;
    ASSERT_EQ(app::RunAutoplay({"--levels", "2", "--report", folder.string(), "--check"}, out, err),
              0)
        << err.str();
    EXPECT_EQ(out.str().rfind("skilled: 2 levels played, 2 won, 0 failed, up to level 2,", 0), 0u)
        << out.str();
    std::ifstream csv(folder / "levels.csv");
    std::string header, first, second;
    std::getline(csv, header);
    std::getline(csv, first);
    std::getline(csv, second);
    // The row starts with profile, level, scene and coins before. The second level is logged under
    // scene 3, because the scene between the two runs is the forge.
    EXPECT_EQ(first.rfind("skilled,1,1,0,", 0), 0u) << first;
    EXPECT_EQ(second.rfind("skilled,2,3,", 0), 0u) << second;
    std::ifstream json(folder / "levels.json");
    // Both levels were won at the first try, so two attempts make two entries.
    EXPECT_EQ(platform::Json::parse(json).size(), 2u);
    fs::remove_all(folder);
}

TEST(AutoplayTest, BadOptionsExitTwoWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--profile", "lucky"},
         "--profile: no profile is named 'lucky'; one of skilled, casual, noforge, nometa"},
        {{"--levels", "0"}, "--levels: '0' is not a whole number from 1 to 100000"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
        {{"--fast"}, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        // A bad option must give exit code 2, distinct from the 0 of a completed run, and its
        // explanation goes to the error stream.
        EXPECT_EQ(app::RunAutoplay(c.args, out, err), 2) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

}  // namespace
