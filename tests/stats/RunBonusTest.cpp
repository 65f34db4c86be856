#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/CurrenciesHandler.h"
#include "economy/SaveLoadManager.h"
#include "finish/FinishCutter.h"
#include "platform/store/Store.h"
#include "run/Enemy.h"
#include "run/SwordController.h"
#include "shell/InGameUI.h"
#include "shell/ShellFixture.h"
#include "stats/RunBonus.h"

using Wexa::Stats::RunBonus;

namespace {

// Stats and equipped cards as a run meets them: a punch's damage, a kill's, a block's and the
// prize's coins, in the run scene built as the player's.
class RunBonusTest : public ShellFixture {
  protected:
    // The shipped card table: 2 Whetstone (2.5 % coins at level 1), 5 Tonic (0.5 % defence and
    // 2.5 % coins), 6 Copper Charm (4 % coins), 1 Oak Buckler (1 % defence).
    void Equip(const std::string& cards) {
        platform::Store::SetString("ArmoryEquippedCards", R"({"list":[)" + cards + "]}");
    }
    void Run(int level) {
        platform::Store::SetInt("fakeLevel", level);
        Launch(1);
        FirstTap();
    }
    float PunchTaken() {
        SwordController& player = *SwordController::instance;
        const float before = player.health;
        player.DamagePlayer();
        return before - player.health;
    }
    int64_t Coins() { return CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Coins); }
    int64_t KillPays() {
        const int64_t before = Coins();
        Find("Enemy1")->GetComponent<Enemy>()->Dead();
        Seconds(4.0);
        return Coins() - before;
    }
    int64_t BlockPays() {
        const int64_t before = Coins();
        auto* block = Find("FinishRows")->GetChild(0)->GetChild(0)->GetComponent<FinishCutter>();
        for (int i = 0; i < 10; ++i)
            block->Cut(2);
        Seconds(4.0);
        return Coins() - before;
    }
    int Prize() { return InGameUI::instance->levelEndPrizeMoney; }
};

TEST_F(RunBonusTest, NothingBoughtOrEquippedLeavesEveryFigureOfTheRun) {
    Run(3);
    EXPECT_FLOAT_EQ(RunBonus::instance->defence, 0.0f);
    EXPECT_FLOAT_EQ(RunBonus::instance->income, 0.0f);
    EXPECT_FLOAT_EQ(PunchTaken(), 20.0f);
    EXPECT_EQ(KillPays(), 10);
    EXPECT_EQ(BlockPays(), 1);
    EXPECT_EQ(Prize(), 30);
}

TEST_F(RunBonusTest, EachBonusAtAKnownValue) {
    struct Case {
        const char* what;
        int defence;  // Defence levels, 2.5 % each
        int income;   // Income levels, 10 % each
        std::string cards;
        int level;
        float punch;
        int64_t kill;
        int64_t block;
        int prize;
    };
    for (const Case& c : {
             Case{"defence 4", 4, 0, "-1,-1,-1,-1", 3, 18.0f, 10, 1, 30},
             Case{"income 3", 0, 3, "-1,-1,-1,-1", 3, 20.0f, 13, 1, 39},
             Case{"income at its top doubles no block", 0, 8, "-1,-1,-1,-1", 2, 20.0f, 18, 1, 36},
             // 10 % + 4 %: 11.4 coins a kill pay 11, and 50 × 1.14 is 57.
             Case{"a coin card beside income 1", 0, 1, "6,-1,-1,-1", 5, 20.0f, 11, 1, 57},
             // 4 % alone: a kill's 10.4 stays 10; the prize's 41.6 of 40 is 41.
             Case{"a coin card alone rounds a kill down", 0, 0, "6,-1,-1,-1", 4, 20.0f, 10, 1, 41},
             // 10 % + 1 % + 0.5 %, and Tonic's 2.5 % coins.
             Case{"two defence cards and the stat", 4, 0, "1,5,-1,-1", 4, 17.7f, 10, 1, 41},
         }) {
        platform::Store::DeleteAll();
        SaveLoadManager::SetStat("Defence", c.defence);
        SaveLoadManager::SetStat("Income", c.income);
        Equip(c.cards);
        // Every card's copy, so that the collection holds it.
        platform::Store::SetString(
            "ArmoryCardLevels",
            R"({"list":[{"id":0,"count":1,"level":0},{"id":1,"count":1,"level":0},)"
            R"({"id":2,"count":1,"level":0},{"id":3,"count":1,"level":0},)"
            R"({"id":4,"count":1,"level":0},{"id":5,"count":1,"level":0},)"
            R"({"id":6,"count":1,"level":0}]})");
        Run(c.level);
        EXPECT_NEAR(PunchTaken(), c.punch, 1e-4f) << c.what;
        EXPECT_EQ(Prize(), c.prize) << c.what;
        EXPECT_EQ(KillPays(), c.kill) << c.what;
        EXPECT_EQ(BlockPays(), c.block) << c.what;
    }
}

TEST_F(RunBonusTest, ACardsValueCountsOnlyThroughItsFlag) {
    // The same values on a card flagged for damage alone add to the arena's taps only.
    auto values = std::make_shared<const std::vector<float>>(std::vector<float>(15, 10.0f));
    auto onlyDamage = std::make_shared<Wexa::Cards::Card>(
        "Test", "", Wexa::Cards::CardRarity::Common, Wexa::Cards::CardStatType::damage, values,
        values, values, 0.0f, 0.0f, nullptr);
    const Wexa::Stats::CardBonus bonus = Wexa::Stats::EquippedBonus({onlyDamage, nullptr});
    EXPECT_FLOAT_EQ(bonus.damage, 10.0f);
    EXPECT_FLOAT_EQ(bonus.defence, 0.0f);
    EXPECT_FLOAT_EQ(bonus.income, 0.0f);
}

TEST_F(RunBonusTest, ASceneWithoutABonusLeavesPunchesAndPaymentsAsTheyAre) {
    RunBonus::instance = nullptr;
    EXPECT_FLOAT_EQ(RunBonus::PunchDamage(20.0f), 20.0f);
    EXPECT_EQ(RunBonus::Credit(10), 10);
}

}  // namespace
