#include "ShellFixture.h"
#include "economy/SaveLoadManager.h"

using platform::KeyCode;
using platform::Store;
using Strings = std::vector<std::string>;

namespace {

class LevelEndTest : public ShellFixture {
  protected:
    // A run scene at fake level `level`, started by the first tap.
    void StartRun(int level) {
        Store::SetInt("fakeLevel", level);
        Launch(2);
        Press("TapToStart");
        events.clear();
    }
    // Frames until the predicate holds (at most `limit`), counted.
    template <class Predicate>
    int FramesUntil(Predicate done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    int ShownChildren(const std::string& holder) {
        platform::SceneObject* h = engine.ActiveScene().FindObject(holder, true);
        int shown = 0;
        for (int i = 0; i < h->ChildCount(); ++i)
            shown += h->GetChild(i)->ActiveSelf() ? 1 : 0;
        return shown;
    }
    bool NextLevelUsable() { return InGameUI::instance->nextLevelButton->IsInteractable(); }
};

TEST_F(LevelEndTest, CompletionReportsAtPointEightShowsThePanelAtOneAndCreditsThePrizeCoinByCoin) {
    StartRun(3);
    std::vector<int64_t> balances;
    CurrenciesHandler::GetInstance()->AddCurrencyOnChangedAction(
        CurrencyTypes::Coins, [&] { balances.push_back(Coins()); });
    Key(KeyCode::C);

    EXPECT_EQ(FramesUntil([&] { return !events.empty(); }), 24);
    EXPECT_EQ(events, Strings{"level_completed 3"});
    EXPECT_TRUE(InGameUI::instance->levelFinished);
    EXPECT_EQ(ShownChildren("HappyEmojis"), 1);
    EXPECT_FALSE(IsShown("LevelCompletePanel"));
    EXPECT_EQ(FramesUntil([&] { return IsShown("LevelCompletePanel"); }), 6);
    EXPECT_TRUE(IsShown("ConfettiRain"));
    EXPECT_FALSE(IsShown("PauseButton"));
    EXPECT_FALSE(IsShown("LevelIndicator"));
    EXPECT_FALSE(IsShown("ProgressBar"));
    EXPECT_EQ(Label("PrizeMoneyText"), "0");
    EXPECT_FALSE(NextLevelUsable()) << "no prize coin has landed yet";

    Seconds(0.7);
    EXPECT_EQ(Label("PrizeMoneyText"), "+0");
    FramesUntil([&] { return Label("PrizeMoneyText") == "+30"; }, 30);
    EXPECT_EQ(Label("PrizeMoneyText"), "+30");
    EXPECT_TRUE(balances.empty()) << "coins are credited when they land, not when they leave";

    FramesUntil([&] { return NextLevelUsable(); });
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Store::GetString("Currency_Coins"), "30");
    // Every landing icon reports; the one that carries a coin adds it.
    ASSERT_EQ(balances.size(), 60u);
    int64_t last = 0;
    for (int64_t balance : balances) {
        EXPECT_TRUE(balance == last || balance == last + 1) << last << " then " << balance;
        last = balance;
    }
    EXPECT_GE(CurrenciesHandler::GetInstance()->icons.Count(), 60) << "two icons per coin";
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::InGame);
}

TEST_F(LevelEndTest, TheNextLevelButtonWaitsForTheWholePrize) {
    StartRun(1);
    Key(KeyCode::C);
    FramesUntil([&] { return IsShown("LevelCompletePanel"); });
    Seconds(1.0);
    ASSERT_LT(Coins(), 10);
    Press("NextLevelButton");
    Seconds(0.6);
    EXPECT_EQ(Build(), 2) << "a tap before the prize has landed does nothing";
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 1);

    FramesUntil([&] { return NextLevelUsable(); });
    EXPECT_EQ(Coins(), 10);
    Press("NextLevelButton");
    Seconds(0.6);
    EXPECT_EQ(Build(), 3);
    EXPECT_EQ(Store::GetString("Currency_Coins"), "10");
}

TEST_F(LevelEndTest, FailureIsGameOverAtOnceReportsAtTwoAndShowsThePanelAtTwoPointTwo) {
    StartRun(4);
    Key(KeyCode::F);
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::GameOver);
    EXPECT_EQ(FramesUntil([&] { return !events.empty(); }), 60);
    EXPECT_EQ(events, Strings{"level_failed 4"});
    EXPECT_TRUE(InGameUI::instance->levelFinished);
    EXPECT_EQ(ShownChildren("SadEmojis"), 1);
    EXPECT_EQ(FramesUntil([&] { return IsShown("LevelFailPanel"); }), 6);
    EXPECT_FALSE(IsShown("PauseButton"));

    Press("RestartButton");
    Seconds(1.0);
    EXPECT_EQ(Build(), 2);
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 4);
}

TEST_F(LevelEndTest, PressingCTwiceRunsTwoCompletionsAndPaysThePrizeTwice) {
    StartRun(1);
    Key(KeyCode::C);
    Key(KeyCode::C);
    Seconds(6.0);
    EXPECT_EQ(events, (Strings{"level_completed 1", "level_completed 1"}));
    EXPECT_EQ(Coins(), 20);
    EXPECT_TRUE(NextLevelUsable());
}

TEST_F(LevelEndTest, SpaceAddsEightyAtOnceAndAThrowsTwentyCoinsThatCreditOnArrival) {
    StartRun(1);
    Key(KeyCode::Space);
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Store::GetString("Currency_Coins"), "80");
    Key(KeyCode::A);
    auto& coins = CurrenciesHandler::GetInstance()->currencies[0].spawnedObjs;
    EXPECT_EQ(coins.Count(), 20);
    EXPECT_EQ(Coins(), 80);
    Seconds(3.0);
    EXPECT_EQ(Coins(), 180);
    EXPECT_EQ(Store::GetString("Currency_Coins"), "180");
}

TEST_F(LevelEndTest, PauseHoldsTheLevelEndWhileCoinsInFlightLandAndCredit) {
    StartRun(1);
    Key(KeyCode::A);
    Key(KeyCode::C);
    Press("PauseButton");
    Seconds(5.0);
    EXPECT_TRUE(events.empty()) << "the completion waits in scaled time";
    EXPECT_EQ(Coins(), 100) << "the thrown coins fly in real time";

    Press("ResumeButton");
    EXPECT_EQ(FramesUntil([&] { return !events.empty(); }), 22)
        << "0.8 s after the start, less the two frames before the pause";
}

TEST_F(LevelEndTest, CoinsInFlightWhenTheSceneChangesAreNeverCredited) {
    StartRun(1);
    Key(KeyCode::A);
    InGameUI::instance->RestartLevel();
    Seconds(3.0);
    EXPECT_EQ(Build(), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Store::HasKey("Currency_Coins"));
}

}  // namespace
