/*
 * Checks how a stat turns its saved level into a value, and how the table of stats is searched. A
 * Stat is built with its name, its number of steps, its base and its ceiling; Init then reads the
 * level from the store under "Stat_" plus the name, and Upgrade writes it back there. The store is
 * reached through static calls, so the fixture sets up an engine with a store module before a test
 * body runs.
 */
#include <gtest/gtest.h>

#include "economy/SaveLoadManager.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "stats/Stat.h"
#include "stats/StatsDB.h"

using Wexa::Stats::Stat;
using Wexa::Stats::StatTypes;

namespace {

class StatModelTest : public ::testing::Test {
  protected:
    StatModelTest() { engine.Module<platform::StoreModule>(); }

    platform::Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
};

// Ten steps from 1.0 to 2.0 are 0.1 each, so level 3 gives 1.3. Level 12 is past the last step:
// the value stays at 2.0 while Level still reports 12.
TEST_F(StatModelTest, TheValueRunsInEqualStepsToTheCeilingAndStaysThere) {
    struct Case {
        int level;
        float value;
    };
    for (const Case c : {Case{0, 1.0f}, Case{3, 1.3f}, Case{10, 2.0f}, Case{12, 2.0f}}) {
        platform::Store::SetInt("Stat_Attack", c.level);
        Stat stat("Attack", "", nullptr, 10, 1.0f, 2.0f, StatTypes::Attack);
        stat.Init();
        EXPECT_EQ(stat.Level(), c.level);
        EXPECT_FLOAT_EQ(stat.GetEffect(), c.value) << "level " << c.level;
    }
}

TEST_F(StatModelTest, ANeverUpgradedStatIsAtLevelZeroAndItsBase) {
    Stat stat("Income", "", nullptr, 4, 0.5f, 1.5f, StatTypes::Income);
    stat.Init();
    EXPECT_EQ(stat.Level(), 0);
    EXPECT_FLOAT_EQ(stat.GetEffect(), 0.5f);
    float from = 0.0f;
    float to = 0.0f;
    // Four steps from 0.5 to 1.5 are 0.25 each, so the next level gives 0.75.
    stat.GetEffectValues(from, to);
    EXPECT_FLOAT_EQ(from, 0.5f);
    EXPECT_FLOAT_EQ(to, 0.75f);
}

// Upgrade does not look at the number of steps: a third upgrade of a two-step stat is counted and
// saved, and just the value stops at the ceiling. Whoever calls it has to stop at the limit.
TEST_F(StatModelTest, AnUpgradeIsSavedAtOnceUnderTheStatsNameAndHasNoUpperBound) {
    Stat stat("Defence", "", nullptr, 2, 0.0f, 1.0f, StatTypes::Defence);
    stat.Init();
    for (int i = 0; i < 3; ++i)
        stat.Upgrade();
    // The default of -1 tells a missing key from a saved level.
    EXPECT_EQ(platform::Store::GetInt("Stat_Defence", -1), 3);
    EXPECT_FLOAT_EQ(stat.GetEffect(), 1.0f);
    Stat again("Defence", "", nullptr, 2, 0.0f, 1.0f, StatTypes::Defence);
    again.Init();
    EXPECT_EQ(again.Level(), 3);
}

TEST_F(StatModelTest, ANegativeSavedLevelIsReportedAndReadAsNoneBoughtWithoutOverwritingIt) {
    std::vector<std::string> lines;
    platform::Log::AddObserver(
        [&lines](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    platform::Store::SetInt("Stat_Attack", -4);
    Stat stat("Attack", "", nullptr, 10, 1.0f, 2.0f, StatTypes::Attack);
    stat.Init();
    EXPECT_EQ(stat.Level(), 0);
    EXPECT_FLOAT_EQ(stat.GetEffect(), 1.0f);
    // The level counts as 0 in memory, but the -4 in the store is left as it was.
    EXPECT_EQ(platform::Store::GetInt("Stat_Attack", 0), -4);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Stat_Attack holds -4, outside 0 to 1000000: it counts as 0");
}

// No Init is called here, so the test needs neither an engine nor a store.
TEST(StatsDBTest, GetStatFindsTheFirstOfTheTypeOrNone) {
    Wexa::Stats::StatsDB db;
    db.stats.push_back(std::make_shared<Stat>("A", "", nullptr, 1, 0.0f, 1.0f, StatTypes::Attack));
    db.stats.push_back(std::make_shared<Stat>("B", "", nullptr, 1, 0.0f, 1.0f, StatTypes::Attack));
    EXPECT_EQ(db.GetStat(StatTypes::Attack)->Name(), "A");
    EXPECT_EQ(db.GetStat(StatTypes::Income), nullptr);
}

}  // namespace
