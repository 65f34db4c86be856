// Saved values no player could have made (a damaged save, a hand edit, another build): every
// scene starts on them, and each is brought into its range with one line naming its key.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "SavedGame.h"
#include "platform/setup/EngineSetup.h"

using namespace platform;

namespace {

// One value to plant before the scenes run. The type held in the variant decides which setter of
// the store is used, so the literal matters: -4.0f is planted as a float, -4 as an int.
struct Planted {
    const char* key;
    StoreValue value;
    bool absurd = true;  // a value no player can have: named in the log
};

TEST(SavedValuesTest, EverySceneStartsOnAbsurdValuesAndEachIsNamedInTheLog) {
    const std::vector<Planted> cases{
        {"ArmoryCardLevels", std::string(R"({"list":[{"id":0,"count":3,"level":-1}]})")},
        {"ArmoryCardLevels", std::string(R"({"list":[{"id":0,"count":-5,"level":1}]})")},
        {"ArmoryCardLevels", std::string(R"({"list":[{"id":1,"count":2,"level":1000000}]})")},
        {"ArmoryCardLevels", std::string(R"({"list":[{"id":2,"count":2147483647,"level":2}]})")},
        {"ArmoryEquippedCards", std::string(R"({"list":[-7,100000,3]})")},
        {"ArmoryBoughtCardslevel", StoreValue(-4)},
        {"ArmoryBoughtCardslevel", StoreValue(INT_MAX)},
        {"ArmoryBoughtCardscount", StoreValue(-10)},
        {"ArmoryBoughtCardscount", StoreValue(INT_MAX)},
        {"_watchedRewardedFor_ArmoryWatchedRewardedForCards", StoreValue(-3)},
        {"Stat_Attack", StoreValue(INT_MAX)},
        {"Stat_Defence", StoreValue(INT_MIN)},
        {"Gem2", StoreValue(-6)},
        {"Gem5", StoreValue(INT_MAX)},
        {"UpgradeGem3", StoreValue(INT_MIN)},
        {"UpgradeGem5", StoreValue(INT_MAX)},
        {"ShardCount", StoreValue(INT_MAX)},
        {"fakeLevel", StoreValue(INT_MAX)},
        {"lastPlayedLevel", StoreValue(INT_MAX)},
        {"lastPlayedLevel", StoreValue(-2)},
        {"soundVolume", StoreValue(-4.0f)},
        {"Currency_Diamond", std::string("-5")},
        {"Currency_Coins", std::string("9223372036854775807"), false},
    };
    // Every case gets its own engine and its own list of lines, so a line logged for one key
    // cannot satisfy the check of another case.
    for (const Planted& c : cases) {
        const std::string shown =
            std::visit([](const auto& v) { return ::testing::PrintToString(v); }, c.value);
        SCOPED_TRACE(std::string(c.key) + " = " + shown);
        Engine engine(EngineSetup({.seed = 1, .echoLog = false}));
        content::RegisterScenes(engine);
        std::vector<std::string> lines;
        // Listening starts before the value is planted, so a line logged at any point from then on
        // is caught.
        Log::AddObserver([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The visitor is compiled once per type in the variant, and `if constexpr` keeps
                // just the setter that fits; a plain `if` would not compile, as each setter would
                // be handed all the types.
                if constexpr (std::is_same_v<T, int32_t>) Store::SetInt(c.key, v);
                if constexpr (std::is_same_v<T, float>) Store::SetFloat(c.key, v);
                if constexpr (std::is_same_v<T, std::string>) Store::SetString(c.key, v);
            },
            c.value);
        // Eight frames leave room for the tap, which goes down in frame 1 and up in frame 2, and
        // for five more frames after it.
        saved_game::PlayEveryScene(engine, 8);
        int naming = 0;
        for (const std::string& line : lines)
            naming += line.find(c.key) != std::string::npos;
        // The largest 64-bit balance is a value that may stand, so that case only has to get
        // through the scenes and needs no line.
        if (c.absurd) {
            EXPECT_GE(naming, 1) << "no line names the key";
        }
    }
}

}  // namespace
