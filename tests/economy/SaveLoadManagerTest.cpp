/*
 * Checks the save layer that keeps game progress under named keys in a key-value store. Each test
 * starts with a fixture that owns an engine and collects log lines. Tests put data in either
 * through the manager's setters or by writing raw keys to the store, then compare what the getters
 * return, what the store holds and how many lines were logged. Two tables pin the default of each
 * listed read and the exact keys and value types of each listed write. The remaining tests cover
 * stored data that is out of range, of another type, or not parseable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "economy/SaveLoadManager.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

using namespace platform;
using namespace std::chrono;

namespace {

// The constructor body runs after both members are built, so lines logged while the engine starts
// are not recorded. An empty logLines therefore means that nothing was logged since the test's own
// setup.
class SaveLoadManagerTest : public ::testing::Test {
  protected:
    SaveLoadManagerTest() {
        Log::AddObserver([this](LogLevel, const std::string& line) { logLines.push_back(line); });
    }

    // Gives the store's whole content rather than one key, so a comparison catches an extra or
    // misspelled key as well as a wrong value.
    const StoreValues& Stored() { return engine.Module<StoreModule>().Values(); }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    std::vector<std::string> logLines;
};

// The Text overloads turn results of different types into strings, so that one table can hold
// reads returning numbers, flags, pairs and tuples.
std::string Text(int v) {
    return std::to_string(v);
}
std::string Text(int64_t v) {
    return std::to_string(v);
}
// Prints six decimals, so 1.0f becomes "1.000000". Expected floats in the tables go through this
// same function instead of being typed out.
std::string Text(float v) {
    return std::to_string(v);
}
// Without this overload a bool would be promoted to int and print as "1" or "0", and the tables
// could not tell a flag from a number.
std::string Text(bool v) {
    return v ? "true" : "false";
}
// Has to stay below the overloads for plain types: a template finds functions for int, float and
// bool arguments only if they are declared before it.
template <class A, class B>
std::string Text(const std::pair<A, B>& p) {
    return "(" + Text(p.first) + ", " + Text(p.second) + ")";
}
std::string Text(const std::tuple<int, int, int>& t) {
    return "(" + Text(std::get<0>(t)) + ", " + Text(std::get<1>(t)) + ", " + Text(std::get<2>(t)) +
           ")";
}

// One row of the defaults table; the name is printed when the row fails.
struct ReadCase {
    const char* read;
    // A callable, because the read must happen inside the test's loop and not while the table is
    // being built.
    std::function<std::string()> value;
    std::string expected;
};

// Pins what a new player starts with. The defaults differ by key: levels begin at 1, counters at
// 0, and -1 marks a time, day, price or health that was never saved.
TEST_F(SaveLoadManagerTest, AnEmptyStoreReadsEveryDefault) {
    const std::vector<ReadCase> cases = {
        {"GetLastPlayedLevel", [] { return Text(SaveLoadManager::GetLastPlayedLevel()); }, "1"},
        {"GetFakeLevel", [] { return Text(SaveLoadManager::GetFakeLevel()); }, "1"},
        {"GetSoundVolume", [] { return Text(SaveLoadManager::GetSoundVolume()); }, Text(1.0f)},
        {"GetHapticState", [] { return Text(SaveLoadManager::GetHapticState()); }, "true"},
        {"GetCurrency", [] { return Text(SaveLoadManager::GetCurrency("Coins")); }, "0"},
        {"GetStat", [] { return Text(SaveLoadManager::GetStat("Attack")); }, "0"},
        {"GetCardCounter", [] { return Text(SaveLoadManager::GetCardCounter("DbBoughtCards")); },
         "(0, 0)"},
        {"GetCardWatchedRewardedCount",
         [] { return Text(SaveLoadManager::GetCardWatchedRewardedCount("Db")); }, "0"},
        {"GetQuestItem", [] { return Text(SaveLoadManager::GetQuestItem("kill", false)); },
         "(" + Text(0.0f) + ", 0)"},
        {"IsQuestCompleted", [] { return Text(SaveLoadManager::IsQuestCompleted(3, true)); },
         "false"},
        {"GetTime", [] { return Text(SaveLoadManager::GetTime("chest")); }, "-1"},
        {"GetDay", [] { return Text(SaveLoadManager::GetDay("login")); }, "-1"},
        {"GetRaid", [] { return Text(SaveLoadManager::GetRaid("r")); }, "(-1, -1, 0)"},
        {"GetTutorial()", [] { return Text(SaveLoadManager::GetTutorial()); }, "0"},
        {"GetTutorial(name)", [] { return Text(SaveLoadManager::GetTutorial("shop")); }, "false"},
        {"GetHP", [] { return Text(SaveLoadManager::GetHP()); }, Text(-1.0f)},
        {"GetPurchaseUnit", [] { return Text(SaveLoadManager::GetPurchaseUnit("u")); }, "0"},
        {"IsUnlocked", [] { return Text(SaveLoadManager::IsUnlocked("door")); }, "false"},
        {"GetAutoMerge", [] { return Text(SaveLoadManager::GetAutoMerge()); }, "false"},
        {"GetStats",
         [] {
             // Both variables start at 7, which is not a default, so the expected (1, 0.0) proves
             // that GetStats overwrites its two output arguments even when nothing is stored.
             int level = 7;
             float xp = 7.0f;
             SaveLoadManager::GetStats(level, xp);
             return Text(std::pair(level, xp));
         },
         "(1, " + Text(0.0f) + ")"},
        {"GetWave", [] { return Text(SaveLoadManager::GetWave()); }, "0"},
        {"GetPurchasable", [] { return Text(SaveLoadManager::GetPurchasable(4)); }, "(0, -1)"},
        {"GetLevel", [] { return Text(SaveLoadManager::GetLevel()); }, "0"},
        {"GetBuff", [] { return Text(SaveLoadManager::GetBuff("speed")); }, "0"},
        {"GetLastInterstitialTime", [] { return Text(SaveLoadManager::GetLastInterstitialTime()); },
         Text(0.0f)},
        {"IsRateUsShowed", [] { return Text(SaveLoadManager::IsRateUsShowed()); }, "false"},
        {"GetIncrementalLevel", [] { return Text(SaveLoadManager::GetIncrementalLevel(1)); }, "0"},
        {"GetRewardIndex", [] { return Text(SaveLoadManager::GetRewardIndex("Gem")); }, "0"},
        {"GetNextDay", [] { return Text(SaveLoadManager::GetNextDay().has_value()); }, "false"},
        {"GetPvpRewardCount", [] { return Text(SaveLoadManager::GetPvpRewardCount()); }, "-1"},
    };
    // All reads share one store, and the emptiness check follows the loop, so a single getter that
    // saved its default would fail the test.
    for (const auto& c : cases)
        EXPECT_EQ(c.value(), c.expected) << c.read;
    EXPECT_TRUE(Stored().empty()) << "reads write nothing";
    // A missing key is a normal state and is not reported, unlike a key whose content cannot be
    // used.
    EXPECT_TRUE(logLines.empty());
}

// One row of the encoding table: a write, and everything the store should contain after it.
struct WriteCase {
    const char* write;
    std::function<void()> action;
    // The value type is part of the expectation: 4, 2.5f and S("-12") stand for an int, a float
    // and a string entry.
    StoreValues expected;
};

// The keys and types listed here are the format of existing saves. Changing one in the manager
// makes data saved under the old form unreadable, even if writing and reading back still agree
// with each other.
TEST_F(SaveLoadManagerTest, EachWriteStoresItsKeysWithTheirEncoding) {
    using S = std::string;
    // Currency amounts, times and prices are 64-bit and are stored as decimal text; flags are
    // stored as the ints 0 and 1. Increases start from the read default, so on an empty store the
    // fake level goes from 1 to 2 and a reward index from 0 to 1. Incremental levels take an index
    // from 0 to 2 but number their keys from 1, so index 2 writes "incremental3", while 3 and -1
    // write nothing.
    const std::vector<WriteCase> cases = {
        {"SetLastPlayedLevel",
         [] { SaveLoadManager::SetLastPlayedLevel(4); },
         {{"lastPlayedLevel", 4}}},
        {"IncreaseFakeLevel", [] { SaveLoadManager::IncreaseFakeLevel(); }, {{"fakeLevel", 2}}},
        {"SetSoundVolume",
         [] { SaveLoadManager::SetSoundVolume(0.25f); },
         {{"soundVolume", 0.25f}}},
        {"SetHapticState", [] { SaveLoadManager::SetHapticState(0); }, {{"hapticState", 0}}},
        {"SetCurrency",
         [] { SaveLoadManager::SetCurrency("Diamond", -12); },
         {{"Currency_Diamond", S("-12")}}},
        {"SetStat", [] { SaveLoadManager::SetStat("Defence", 3); }, {{"Stat_Defence", 3}}},
        {"SetCardCounter",
         [] { SaveLoadManager::SetCardCounter("CardsBoughtCards", 5, 2); },
         {{"CardsBoughtCardscount", 5}, {"CardsBoughtCardslevel", 2}}},
        {"SetCardWatchedRewardedCount",
         [] { SaveLoadManager::SetCardWatchedRewardedCount("CardsWatchedRewardedForCards", 6); },
         {{"_watchedRewardedFor_CardsWatchedRewardedForCards", 6}}},
        {"SetQuestItem daily",
         [] { SaveLoadManager::SetQuestItem("kill", 2.5f, 4, true); },
         {{"daily_quest_kill_amount", 2.5f}}},
        {"SetQuestItem",
         [] { SaveLoadManager::SetQuestItem("kill", 1.5f, 4, false); },
         {{"_quest_kill_amount", 1.5f}, {"_quest_kill_level", 4}}},
        {"SetQuestIsCompleted bonus",
         [] { SaveLoadManager::SetQuestIsCompleted(3, true, true); },
         {{"bonus_quest_3", 1}}},
        {"SetQuestIsCompleted",
         [] { SaveLoadManager::SetQuestIsCompleted(12, false, false); },
         {{"quest_12", 0}}},
        {"SetTime",
         [] { SaveLoadManager::SetTime(1700000000123, "chest"); },
         {{"_chest_time", S("1700000000123")}}},
        {"SetDay", [] { SaveLoadManager::SetDay(9, "login"); }, {{"_dayCountlogin", 9}}},
        {"SetRaid",
         [] { SaveLoadManager::SetRaid("cave", 1, 2, 3); },
         {{"cavecountRaid", 1}, {"caverewcountRaid", 2}, {"cavelevelRaid", 3}}},
        {"SetTutorial(tut)", [] { SaveLoadManager::SetTutorial(2); }, {{"_tutorial", 2}}},
        {"SetTutorial(name, value)",
         [] { SaveLoadManager::SetTutorial("shop", true); },
         {{"_tutorialshop", 1}}},
        {"SetHP", [] { SaveLoadManager::SetHP(80.5f); }, {{"_hp", 80.5f}}},
        {"SetPurchaseUnit",
         [] { SaveLoadManager::SetPurchaseUnit("axe", 2); },
         {{"_purchaseUnit_axe", 2}}},
        {"SetUnlocked",
         [] { SaveLoadManager::SetUnlocked("door"); },
         {{"is_object_unlocked_door", 1}}},
        {"SetAutoMerge", [] { SaveLoadManager::SetAutoMerge(false); }, {{"autoMerge", 0}}},
        {"SetPlayerStats",
         [] { SaveLoadManager::SetPlayerStats(5, 12.5f); },
         {{"playerLevel", 5}, {"playerXP", 12.5f}}},
        {"SetWave", [] { SaveLoadManager::SetWave(8); }, {{"_wave", 8}}},
        {"SetPurchasable",
         [] { SaveLoadManager::SetPurchasable(7, 3, 4000000000); },
         {{"_purchasable_7", 3}, {"_purchasablePrice_7", S("4000000000")}}},
        {"SetLevel", [] { SaveLoadManager::SetLevel(11); }, {{"_level", 11}}},
        {"SetBuff", [] { SaveLoadManager::SetBuff("speed", 2); }, {{"Buff_speed", 2}}},
        {"SetLastInterstitialTime",
         [] { SaveLoadManager::SetLastInterstitialTime(30.0f); },
         {{"lastInterstitialTime", 30.0f}}},
        {"SetRateUsShowed", [] { SaveLoadManager::SetRateUsShowed(); }, {{"rateUs", 1}}},
        {"IncreaseIncrementalLevel 0",
         [] { SaveLoadManager::IncreaseIncrementalLevel(0); },
         {{"incremental1", 1}}},
        {"IncreaseIncrementalLevel 2",
         [] { SaveLoadManager::IncreaseIncrementalLevel(2); },
         {{"incremental3", 1}}},
        {"IncreaseIncrementalLevel 3", [] { SaveLoadManager::IncreaseIncrementalLevel(3); }, {}},
        {"IncreaseIncrementalLevel -1", [] { SaveLoadManager::IncreaseIncrementalLevel(-1); }, {}},
        {"IncreaseRewardIndex",
         [] { SaveLoadManager::IncreaseRewardIndex("Coins"); },
         {{"CoinsRewardIndex", 1}}},
        {"SetNextDay",
         [] {
             // The time of day, 15:42:10, leaves no trace in the expected keys: only the calendar
             // day, month and year are stored.
             SaveLoadManager::SetNextDay(local_days{2026y / December / 23} + hours(15) +
                                         minutes(42) + seconds(10));
         },
         {{"next_day", 23}, {"next_month", 12}, {"next_year", 2026}}},
        {"SetPvpRewardCount",
         [] { SaveLoadManager::SetPvpRewardCount(0); },
         {{"pvpRewardCount", 0}}},
    };
    for (const auto& c : cases) {
        // Each row is compared with the complete store, so keys left by the previous row would
        // make it fail.
        Store::DeleteAll();
        c.action();
        EXPECT_EQ(Stored(), c.expected) << c.write;
    }
}

// Adding 1 to the largest int is undefined behaviour in C++, so each increase has to check the
// limit before it adds. The counters are expected to stay at the limit instead of wrapping to a
// negative number.
TEST_F(SaveLoadManagerTest, CountersSavedAtTheIntRangesEndStayThere) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Written straight to the store, since reaching this value through the increase calls would
    // take about two billion steps.
    Store::SetInt("fakeLevel", kMax);
    Store::SetInt("incremental1", kMax);
    Store::SetInt("GemRewardIndex", kMax);
    SaveLoadManager::IncreaseFakeLevel();
    SaveLoadManager::IncreaseIncrementalLevel(0);
    SaveLoadManager::IncreaseRewardIndex("Gem");
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), kMax);
    EXPECT_EQ(SaveLoadManager::GetIncrementalLevel(0), kMax);
    EXPECT_EQ(SaveLoadManager::GetRewardIndex("Gem"), kMax);
}

// Keys such as "CardsBoughtCards" in the tables above end in these texts, so a changed constant
// would send a caller that builds its keys from them to a different entry.
TEST_F(SaveLoadManagerTest, TheCardKeySuffixes) {
    EXPECT_EQ(SaveLoadManager::cardLevels, "CardLevels");
    EXPECT_EQ(SaveLoadManager::equippedCards, "EquippedCards");
    EXPECT_EQ(SaveLoadManager::boughtCards, "BoughtCards");
    EXPECT_EQ(SaveLoadManager::watchedRewardedForCards, "WatchedRewardedForCards");
}

// Setters and getters are used here without looking at keys, which catches a getter that reads
// another key than its setter writes, or returns the parts of a pair or tuple in the wrong order.
TEST_F(SaveLoadManagerTest, WritesReadBack) {
    SaveLoadManager::SetLastPlayedLevel(5);
    SaveLoadManager::IncreaseFakeLevel();
    SaveLoadManager::IncreaseFakeLevel();
    SaveLoadManager::SetCardCounter("Db", 4, 2);
    SaveLoadManager::SetRaid("cave", 1, 2, 3);
    // The price is far above the int range, so it only survives if it stays 64-bit on the way in
    // and out.
    SaveLoadManager::SetPurchasable(2, 6, 123456789012);
    SaveLoadManager::SetPlayerStats(9, 3.5f);
    SaveLoadManager::IncreaseRewardIndex("Gem");
    SaveLoadManager::IncreaseRewardIndex("Gem");
    SaveLoadManager::IncreaseIncrementalLevel(1);

    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 5);
    // Two increases from the default of 1 give 3, so the second one must have built on the saved
    // result of the first.
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 3);
    EXPECT_EQ(SaveLoadManager::GetCardCounter("Db"), std::pair(4, 2));
    EXPECT_EQ(SaveLoadManager::GetRaid("cave"), std::tuple(1, 2, 3));
    EXPECT_EQ(SaveLoadManager::GetPurchasable(2), std::pair(6, int64_t{123456789012}));
    int level = 0;
    float xp = 0.0f;
    SaveLoadManager::GetStats(level, xp);
    EXPECT_EQ(level, 9);
    EXPECT_EQ(xp, 3.5f);
    EXPECT_EQ(SaveLoadManager::GetRewardIndex("Gem"), 2);
    EXPECT_EQ(SaveLoadManager::GetIncrementalLevel(1), 1);
    // Index 3 has no key. Reading it gives 0, in line with the increase that ignores such an
    // index.
    EXPECT_EQ(SaveLoadManager::GetIncrementalLevel(3), 0);
}

// The setter stores whatever int it is given, and the getter decides what counts as on: exactly 1,
// or no key at all.
TEST_F(SaveLoadManagerTest, HapticsAreOnUntilSwitchedOffAndAgainOnceTheKeyIsGone) {
    SaveLoadManager::SetHapticState(0);
    EXPECT_FALSE(SaveLoadManager::GetHapticState());
    SaveLoadManager::SetHapticState(2);
    EXPECT_FALSE(SaveLoadManager::GetHapticState()) << "only 1 means on";
    SaveLoadManager::SetHapticState(1);
    EXPECT_TRUE(SaveLoadManager::GetHapticState());
    SaveLoadManager::SetHapticState(0);
    // With the key gone the default applies again, although the last saved state was off. Deleting
    // the entry is therefore not the same as saving 0.
    Store::DeleteKey("hapticState");
    EXPECT_TRUE(SaveLoadManager::GetHapticState());
}

// These reads apply their default only to a missing key: a key of another type reads as the
// store's own zero.
TEST_F(SaveLoadManagerTest, ALevelBelowTheFirstIsRepairedSavedBackAndReportedOnce) {
    // Pairs a raw level in the store with the level that the getter should return for it.
    struct Case {
        int saved;
        int read;
    };
    // 0 and 1 lie on either side of the lower limit; -5 is well below it, and 7 shows that a valid
    // level is left alone.
    for (const Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{7, 7}}) {
        for (const char* key : {"fakeLevel", "lastPlayedLevel"}) {
            logLines.clear();
            Store::SetInt(key, c.saved);
            // Picks the getter that belongs to the key, so both levels go through the same checks.
            const auto read = [&] {
                return std::string(key) == "fakeLevel" ? SaveLoadManager::GetFakeLevel()
                                                       : SaveLoadManager::GetLastPlayedLevel();
            };
            EXPECT_EQ(read(), c.read) << key << " " << c.saved;
            // The second read is what proves the write-back. With -5 saved, the first read returns
            // 1, stores 1 and logs; the second finds 1 and stays silent. Without the write-back
            // there would be two lines.
            EXPECT_EQ(read(), c.read) << key << " " << c.saved;
            EXPECT_EQ(Store::GetInt(key), c.read) << "saved back";
            const std::size_t expectedLines = c.saved < 1 ? 1 : 0;
            // An assertion that ends the test, because the check below indexes the first line and
            // must not run on an empty list.
            ASSERT_EQ(logLines.size(), expectedLines) << key << " " << c.saved;
            if (expectedLines) {
                EXPECT_EQ(logLines[0], std::string(key) + " holds " + std::to_string(c.saved) +
                                           ", below the first level: it is saved as 1");
            }
        }
    }
}

// Here the key exists but holds another type. Some getters check only whether the key is present
// and then take the store's zero, while others hand their own default to the typed read and get
// that back.
TEST_F(SaveLoadManagerTest, DefaultsForMissingKeysOnlyDoNotCoverAKeyOfAnotherType) {
    Store::SetString("lastPlayedLevel", "3");
    Store::SetFloat("fakeLevel", 2.0f);
    Store::SetInt("soundVolume", 1);
    Store::SetString("hapticState", "1");
    Store::SetInt("lastInterstitialTime", 5);
    Store::SetFloat("rateUs", 1.0f);
    // Neither the default of 1 nor the repair of low levels shows up: a level saved as text or as
    // a float reads as 0.
    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 0);
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 0);
    // The volume differs from its neighbours: an int under its key still reads as full volume, not
    // as the store's zero.
    EXPECT_EQ(SaveLoadManager::GetSoundVolume(), 1.0f) << "no volume at all is repaired";
    EXPECT_FALSE(SaveLoadManager::GetHapticState());
    EXPECT_EQ(SaveLoadManager::GetLastInterstitialTime(), 0.0f);
    EXPECT_FALSE(SaveLoadManager::IsRateUsShowed());

    // The others read with their table's default.
    Store::SetString("_dayCountlogin", "4");
    // The text "4" is not converted to a number. The player level falls back to 1, the same value
    // as for a missing key.
    Store::SetString("playerLevel", "4");
    EXPECT_EQ(SaveLoadManager::GetDay("login"), -1);
    int level = 0;
    float xp = 0.0f;
    SaveLoadManager::GetStats(level, xp);
    EXPECT_EQ(level, 1);
}

// One flag is judged by its value and the other by the mere presence of its key, so the two cannot
// be reset in the same way.
TEST_F(SaveLoadManagerTest, RateUsAndUnlockedReadTheKeyDifferently) {
    Store::SetInt("rateUs", 2);
    // The value must be exactly 1, so 2 still counts as not shown.
    EXPECT_FALSE(SaveLoadManager::IsRateUsShowed());
    SaveLoadManager::SetRateUsShowed();
    EXPECT_TRUE(SaveLoadManager::IsRateUsShowed());

    // Neither "no" nor 0 keeps an object locked, because the stored value is not looked at.
    // Locking something again would mean deleting its key.
    Store::SetString("is_object_unlocked_gate", "no");
    Store::SetInt("is_object_unlocked_chest", 0);
    EXPECT_TRUE(SaveLoadManager::IsUnlocked("gate"));
    EXPECT_TRUE(SaveLoadManager::IsUnlocked("chest"));
    EXPECT_FALSE(SaveLoadManager::IsUnlocked("door"));
    SaveLoadManager::SetUnlocked("door");
    EXPECT_TRUE(SaveLoadManager::IsUnlocked("door"));
}

// Daily and ordinary amounts have separate keys, but there is one level key, written only by the
// ordinary form and returned by both reads.
TEST_F(SaveLoadManagerTest, ADailyQuestAmountKeepsTheLevelOfTheOrdinaryKey) {
    SaveLoadManager::SetQuestItem("kill", 2.5f, 4, true);
    // The level 4 passed with the daily amount is dropped, so the read gives the default level 0.
    EXPECT_EQ(SaveLoadManager::GetQuestItem("kill", true), std::pair(2.5f, 0));
    EXPECT_EQ(SaveLoadManager::GetQuestItem("kill", false), std::pair(0.0f, 0));

    SaveLoadManager::SetQuestItem("kill", 1.0f, 7, false);
    SaveLoadManager::SetQuestItem("kill", 3.5f, 9, true);
    // The daily call passed level 9, yet 7 comes back, because that was the level of the last
    // ordinary write.
    EXPECT_EQ(SaveLoadManager::GetQuestItem("kill", true), std::pair(3.5f, 7));
    EXPECT_EQ(SaveLoadManager::GetQuestItem("kill", false), std::pair(1.0f, 7));
}

// The first amount, 2147483648, is one more than an int can hold, and the largest has 19 digits,
// more than a float or a double can represent exactly.
TEST_F(SaveLoadManagerTest, SixtyFourBitValuesKeepEveryDigit) {
    const int64_t amounts[] = {int64_t{1} << 31,
                               5000000000,
                               std::numeric_limits<int64_t>::max(),
                               std::numeric_limits<int64_t>::min(),
                               -1,
                               0};
    for (int64_t amount : amounts) {
        SaveLoadManager::SetCurrency("Coins", amount);
        EXPECT_EQ(Store::GetString("Currency_Coins"), std::to_string(amount));
        EXPECT_EQ(SaveLoadManager::GetCurrency("Coins"), amount);
        SaveLoadManager::SetTime(amount, "t");
        EXPECT_EQ(SaveLoadManager::GetTime("t"), amount);
    }
    // Needed because -1 and 0 are also the defaults of these reads. A failed parse would return
    // the same number, and only its log line would give it away.
    EXPECT_TRUE(logLines.empty());
}

// Texts the manager would not write itself, apart from the smallest value, but which are still
// complete decimal numbers: leading zeros and a negative zero are accepted silently.
TEST_F(SaveLoadManagerTest, DecimalTextsThatParse) {
    const std::pair<const char*, int64_t> cases[] = {
        {"007", 7}, {"-0", 0}, {"-9223372036854775808", std::numeric_limits<int64_t>::min()}};
    for (auto [text, value] : cases) {
        Store::SetString("Currency_Gem", text);
        EXPECT_EQ(SaveLoadManager::GetCurrency("Gem"), value) << text;
    }
    EXPECT_TRUE(logLines.empty());
}

// The whole text has to be a number, so spaces, a plus sign, an exponent, a fraction or a hex
// prefix all make it unusable. The last two entries are well formed but lie one step outside the
// 64-bit range, and they must not be clamped to the limit.
TEST_F(SaveLoadManagerTest, AStoredTextThatIsNoNumberReadsAsTheDefaultWithOneLogLine) {
    const char* corrupt[] = {"",
                             "abc",
                             " 12",
                             "12 ",
                             "+5",
                             "1e3",
                             "12.5",
                             "0x1",
                             "-",
                             "9223372036854775808",
                             "-9223372036854775809"};
    for (const char* text : corrupt) {
        Store::SetString("Currency_Coins", text);
        Store::SetString("_chest_time", text);
        Store::SetString("_purchasablePrice_3", text);
        // A valid int beside the broken price shows that only the unreadable half of the pair
        // falls back: the result is (2, -1).
        Store::SetInt("_purchasable_3", 2);

        // The log is emptied before each of the three reads, so that one line can be tied to one
        // getter and its key.
        logLines.clear();
        EXPECT_EQ(SaveLoadManager::GetCurrency("Coins"), 0) << '"' << text << '"';
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("\"Currency_Coins\""), std::string::npos) << logLines[0];

        logLines.clear();
        EXPECT_EQ(SaveLoadManager::GetTime("chest"), -1);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("\"_chest_time\""), std::string::npos) << logLines[0];

        logLines.clear();
        EXPECT_EQ(SaveLoadManager::GetPurchasable(3), std::pair(2, int64_t{-1}));
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("\"_purchasablePrice_3\""), std::string::npos) << logLines[0];

        // In contrast to a level below 1, an unreadable text is not replaced by the default, so
        // the original content stays in the store after the read.
        EXPECT_EQ(Store::GetString("Currency_Coins"), text) << "the stored text stays";
    }
}

// An int is not accepted in place of the decimal text, even though 50 would be a usable amount.
// The log line also names the type found, which tells this case apart from a text that fails to
// parse.
TEST_F(SaveLoadManagerTest, ACurrencyKeyOfAnotherTypeReadsTheDefaultWithOneLineNamingIt) {
    Store::SetInt("Currency_Coins", 50);
    EXPECT_EQ(SaveLoadManager::GetCurrency("Coins"), 0);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("\"Currency_Coins\" holds an int"), std::string::npos)
        << logLines[0];
}

// Since only the date is stored, 23:59 on the leap day comes back as the start of that same day,
// not of the following one.
TEST_F(SaveLoadManagerTest, TheNextDayIsReadBackAtMidnight) {
    SaveLoadManager::SetNextDay(local_days{2024y / February / 29} + hours(23) + minutes(59));
    EXPECT_EQ(SaveLoadManager::GetNextDay(), local_seconds{local_days{2024y / February / 29}});
}

// A day, month and year as raw ints, which allows values that a calendar type could not hold.
struct DayCase {
    int day;
    // An empty month or year means that its key is left out of the store, which is different from
    // storing 0.
    std::optional<int> month;
    std::optional<int> year;
    bool valid;
};

// The three ints have to be checked before they are narrowed to calendar types. A day is kept in
// one byte, where 257 could turn into 1, and the year 40000 is above the largest year, 32767; both
// could otherwise pass as real dates.
TEST_F(SaveLoadManagerTest, AStoredDayWithoutAValidMonthAndYearReadsAsNone) {
    // February 29 is valid in 2024 but not in 2023, and April has no 31st, so checking each field
    // on its own is not enough: the combination must exist.
    const DayCase cases[] = {
        {1, 1, 2025, true},
        {31, 12, 1999, true},
        {29, 2, 2024, true},
        {-1, 5, 2025, false},
        {5, std::nullopt, std::nullopt, false},
        {5, 0, 2025, false},
        {29, 2, 2023, false},
        {31, 4, 2025, false},
        {0, 1, 2025, false},
        {-2, 1, 2025, false},
        {257, 1, 2025, false},
        {1, 13, 2025, false},
        {1, 269, 2025, false},
        {1, 1, 40000, false},
    };
    for (const DayCase& c : cases) {
        // Without this the row that leaves out month and year would find those of the row before
        // it and look valid.
        Store::DeleteAll();
        Store::SetInt("next_day", c.day);
        if (c.month) Store::SetInt("next_month", *c.month);
        if (c.year) Store::SetInt("next_year", *c.year);
        logLines.clear();
        const auto date = SaveLoadManager::GetNextDay();
        EXPECT_EQ(date.has_value(), c.valid)
            << c.day << "/" << c.month.value_or(0) << "/" << c.year.value_or(0);
        if (c.valid) {
            // Reads the date back out of the returned time point. This is done only for valid
            // rows, since an empty optional must not be dereferenced.
            const year_month_day ymd{floor<days>(*date)};
            EXPECT_EQ(ymd, year{*c.year} / static_cast<unsigned>(*c.month) /
                               static_cast<unsigned>(c.day));
        }
        // "next_day" -1 is the saved form of no date; anything else invalid is worth a line.
        EXPECT_EQ(logLines.size(), c.valid || c.day == -1 ? 0u : 1u) << c.day;
    }
}

}  // namespace
