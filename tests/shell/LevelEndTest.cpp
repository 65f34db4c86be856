/*
 * Ends levels with the keys C (completion) and F (failure) and checks, frame by frame, when the
 * report, the panel and the prize coins arrive. StartRun() brings a test to a started level with
 * an empty event list, and FramesUntil() turns a delay into a frame count at 30 frames a second,
 * so 0.8 s is 24 frames. Two clocks matter: the level's end and the prize count-up run on scaled
 * time, while thrown coins fly in real time. Balances are read both from Coins() and from the
 * stored Currency_Coins text.
 */
#include "ShellFixture.h"
#include "economy/SaveLoadManager.h"

#include <algorithm>

using platform::KeyCode;
using platform::Store;
using Strings = std::vector<std::string>;

namespace {

class LevelEndTest : public ShellFixture {
  protected:
    LevelEndTest() {
        // Collects log lines of whatever level; a test clears the list before the launch whose
        // messages it counts.
        platform::Log::AddObserver(
            [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    std::vector<std::string> lines;
    // A run scene at fake level `level`, started by the first tap.
    void StartRun(int level) {
        // The level number goes in before Launch(), which opens the scene that reads it; events is
        // cleared last, so the first entry a test sees comes from the end of the level.
        Store::SetInt("fakeLevel", level);
        Launch(2);
        FirstTap();
        events.clear();
    }
    // Frames until the predicate holds (at most `limit`), counted.
    template <class Predicate>
    int FramesUntil(Predicate done, int limit = 600) {
        // The predicate is tested before a frame runs, so the result is 0 when it already holds. A
        // timeout returns limit, which makes an exact comparison fail instead of hanging.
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
    int CountingFrames(const std::string& from, const std::string& to) {
        // The first wait runs off the lead-in and its frames are not counted; the result is the
        // length of the count-up from one text to the other.
        FramesUntil([&] { return Label("PrizeMoneyText") == from; }, 60);
        return FramesUntil([&] { return Label("PrizeMoneyText") == to; }, 300);
    }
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
    // Six more frames are 0.2 s: 24 + 6 = 30, one second after the key.
    EXPECT_EQ(FramesUntil([&] { return IsShown("LevelCompletePanel"); }), 6);
    EXPECT_TRUE(IsShown("ConfettiRain"));
    EXPECT_FALSE(IsShown("PauseButton"));
    EXPECT_FALSE(IsShown("LevelIndicator"));
    EXPECT_FALSE(IsShown("ProgressBar"));
    EXPECT_EQ(Label("PrizeMoneyText"), "0");

    Seconds(0.7);
    EXPECT_EQ(Label("PrizeMoneyText"), "+0");
    FramesUntil([&] { return Label("PrizeMoneyText") == "+30"; }, 30);
    EXPECT_EQ(Label("PrizeMoneyText"), "+30");
    EXPECT_TRUE(balances.empty()) << "coins are credited when they land, not when they leave";

    FramesUntil([&] { return Coins() == 30; });
    Seconds(2.0);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Store::GetString("Currency_Coins"), "30");
    // Every landing icon reports; the one that carries a coin adds it.
    ASSERT_EQ(balances.size(), 60u);
    int64_t last = 0;
    for (int64_t balance : balances) {
        // Sixty landings for a prize of 30: a landing either adds one coin or leaves the balance
        // alone, so a jump of two or a fall would fail here.
        EXPECT_TRUE(balance == last || balance == last + 1) << last << " then " << balance;
        last = balance;
    }
    EXPECT_GE(CurrenciesHandler::GetInstance()->icons.Count(), 60) << "two icons per coin";
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::NextGame)
        << "the level is over: no enemy fights on";
}

// Whenever the player leaves the complete panel, the whole prize is theirs, saved in the frame
// of the press and never paid twice.
TEST_F(LevelEndTest, NextLevelWorksAtOnceAndCreditsThePrizeStillOnItsWayInThatFrame) {
    struct Case {
        int level;
        double afterPanel;  // seconds between the panel showing and the press
    };
    // Prizes are ten per level, so these pay 10, 30 and 3000. The delay of 0.0 presses before the
    // count-up has begun, the longer ones after it has had time to start.
    for (const Case c :
         {Case{1, 0.0}, Case{1, 1.0}, Case{3, 1.2}, Case{1, 4.0}, Case{300, 0.0}, Case{300, 3.0}}) {
        // Clears the balance and the level of the previous case; otherwise the expected totals
        // would add up across cases.
        Store::DeleteAll();
        StartRun(c.level);
        Key(KeyCode::C);
        FramesUntil([&] { return IsShown("LevelCompletePanel"); });
        Seconds(c.afterPanel);
        Press("NextLevelButton");
        const std::string prize = std::to_string(c.level * 10);
        EXPECT_EQ(Coins(), c.level * 10) << c.level << " at " << c.afterPanel;
        EXPECT_EQ(Store::GetString("Currency_Coins"), prize) << c.level << " at " << c.afterPanel;
        EXPECT_EQ(SaveLoadManager::GetFakeLevel(), c.level + 1);
        Seconds(0.6);
        EXPECT_EQ(Build(), 3) << "the press is answered at once";
        Seconds(3.0);
        EXPECT_EQ(Coins(), c.level * 10) << "no coin of the prize is paid twice";
        EXPECT_EQ(Store::GetString("Currency_Coins"), prize);
    }
}

TEST_F(LevelEndTest, AnAbsurdSavedLevelPaysThePrizeOfTheHighestLevelAPlayerCanReach) {
    lines.clear();
    StartRun(2000000000);
    // Ten per level would give 20,000,000,000, more than a 32-bit int can hold. The expected
    // 1,000,000 is the prize of level 100,000.
    EXPECT_EQ(InGameUI::instance->levelEndPrizeMoney, 1000000);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.rfind("fakeLevel holds 2000000000", 0) == 0;
                            }),
              1);
    Key(KeyCode::C);
    FramesUntil([&] { return IsShown("LevelCompletePanel"); });
    Seconds(1.2);
    Press("NextLevelButton");
    EXPECT_EQ(Coins(), 1000000);
}

TEST_F(LevelEndTest, ThePrizeCountsUpOnTheScaledClock) {
    struct Case {
        float timeScale;
        int frames;
    };
    // Five prize units a second of game time: about six frames at 1, two at 3.
    for (const Case c : {Case{1.0f, 6}, Case{3.0f, 2}}) {
        StartRun(3);
        Key(KeyCode::C);
        FramesUntil([&] { return IsShown("LevelCompletePanel"); });
        // At 30 frames a second six frames are 0.2 s of game time for the whole count; at time
        // scale 3 a frame advances 0.1 s, so two are enough.
        platform::Time::SetTimeScaleAndFixedStep(c.timeScale);
        EXPECT_EQ(CountingFrames("+0", "+30"), c.frames) << c.timeScale;
    }
    StartRun(3);
    Key(KeyCode::C);
    FramesUntil([&] { return IsShown("LevelCompletePanel"); });
    // The text still reads "+0" 0.7 s after the panel shows and the count takes 0.2 s, so a pause
    // at 0.75 s comes before it can finish.
    Seconds(0.75);
    InGameUI::instance->PauseGame();
    Frames(1);  // the text shows the step taken before the pause
    const std::string paused = Label("PrizeMoneyText");
    Seconds(2.0);
    EXPECT_EQ(Label("PrizeMoneyText"), paused) << "the count-up stands still in pause";
}

TEST_F(LevelEndTest, FailureIsGameOverAtOnceReportsAtTwoAndShowsThePanelAtTwoPointTwo) {
    StartRun(4);
    Key(KeyCode::F);
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::GameOver);
    // 60 frames are 2 s and the six below bring the panel to 2.2 s; GameOver itself waits for
    // neither.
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
    // Nothing merges the two completions: two reports and 2 x 10 coins.
    EXPECT_EQ(events, (Strings{"level_completed 1", "level_completed 1"}));
    EXPECT_EQ(Coins(), 20);
}

TEST_F(LevelEndTest, SpaceAddsEightyAtOnceAndAThrowsTwentyCoinsThatCreditOnArrival) {
    StartRun(1);
    Key(KeyCode::Space);
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Store::GetString("Currency_Coins"), "80");
    // Space pays into the balance directly, A through twenty flying coins worth 100 together, so
    // the balance stays at 80 until they land.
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

TEST_F(LevelEndTest, NextLevelAlsoLandsTheRunsCoinsStillFlying) {
    StartRun(1);
    Key(KeyCode::C);
    FramesUntil([&] { return IsShown("LevelCompletePanel"); });
    Key(KeyCode::A);
    Press("NextLevelButton");
    EXPECT_EQ(Coins(), 110) << "the prize and the 100 thrown just before the press";
    EXPECT_EQ(Store::GetString("Currency_Coins"), "110");
    Seconds(3.0);
    EXPECT_EQ(Coins(), 110) << "no coin is paid twice";
}

TEST_F(LevelEndTest, CoinsInFlightWhenTheSceneChangesAreNeverCredited) {
    StartRun(1);
    Key(KeyCode::A);
    // RestartLevel() does not settle flying coins the way next level does: the balance stays 0 and
    // the key is not even written.
    InGameUI::instance->RestartLevel();
    Seconds(3.0);
    EXPECT_EQ(Build(), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Store::HasKey("Currency_Coins"));
}

}  // namespace
