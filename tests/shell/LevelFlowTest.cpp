/*
 * Checks which scene opens, which level number it shows and what is saved as the player launches,
 * goes on, restarts, fast-forwards or leaves the forge. Two saved numbers run side by side:
 * lastPlayedLevel names the scene to open and wraps after the last one, while fakeLevel is the
 * number shown and reported, and grows. Launch() or LoadSceneNow() opens a scene, presses or
 * direct calls on InGameUI set off a change, and the tests step frames at 30 a second to find the
 * moment it happens. Next level waits half a second, a restart one second.
 */
#include "ShellFixture.h"
#include "content/SceneNumbers.h"
#include "economy/SaveLoadManager.h"

using platform::Store;
using platform::Time;
using Strings = std::vector<std::string>;

namespace {

class LevelFlowTest : public ShellFixture {};

TEST_F(LevelFlowTest, FirstLaunchStaysInSceneOneShowsLevelOneAndWaitsForPlay) {
    Launch(1);
    Frames(3);
    EXPECT_EQ(Build(), 1);
    EXPECT_EQ(Label("LevelText"), "1");
    EXPECT_EQ(InGameUI::instance->levelEndPrizeMoney, 10);
    EXPECT_EQ(events, (Strings{"app_activated", "level_started 1"}));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::Start);
    EXPECT_FALSE(InGameUI::instance->levelStarted);
    EXPECT_TRUE(IsShown("HomePanel")) << "a launch opens on the start panel";
    EXPECT_FALSE(IsShown("TapToStart")) << "PLAY is the first tap";

    FirstTap();
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::InGame);
    EXPECT_TRUE(InGameUI::instance->levelStarted);
    EXPECT_FALSE(IsShown("HomePanel"));
    EXPECT_FALSE(IsShown("TapToStart"));
    EXPECT_FLOAT_EQ(GameManager::instance->swordSpline->followSpeed, 10.0f);
    EXPECT_TRUE(IsShown("ProgressBar")) << "the first level is a run";
}

TEST_F(LevelFlowTest, ASavedLevelOtherThanTheOpenSceneOpensAndOnlyItReportsTheStart) {
    SaveLoadManager::SetLastPlayedLevel(4);
    Store::SetInt("fakeLevel", 7);
    engine.LoadSceneNow(1);
    // A Ref turns false once its object is gone, so it can tell that scene 1 was discarded; a
    // plain pointer could not.
    platform::Ref<InGameUI> sceneOne(engine.ActiveScene().FindObjectOfType<InGameUI>());
    engine.HeadlessFrame();
    EXPECT_FALSE(sceneOne) << "scene 1 is discarded at the end of its first frame";
    EXPECT_EQ(Build(), 4);
    EXPECT_EQ(events, (Strings{"app_activated"})) << "scene 1 was never played";
    Frames(1);
    EXPECT_EQ(events, (Strings{"app_activated", "level_started 7"}));
    EXPECT_EQ(Label("LevelText"), "7");
    EXPECT_EQ(InGameUI::instance->levelEndPrizeMoney, 70);
}

TEST_F(LevelFlowTest, ASavedLevelWithNoSceneIsReportedAndTheOpenSceneStays) {
    std::vector<std::string> errors;
    platform::Log::AddObserver([&](platform::LogLevel level, const std::string& text) {
        if (level == platform::LogLevel::Error) errors.push_back(text);
    });
    // Written straight to the store under its key: 42 has no scene, and ten times the level number
    // below would not fit a 32-bit int, so the prize has to come from the cap.
    Store::SetInt("lastPlayedLevel", 42);
    Store::SetInt("fakeLevel", 2147483000);
    engine.LoadSceneNow(1);
    Frames(3);
    EXPECT_EQ(Build(), 1);
    // ASSERT, because errors[0] below needs an entry; exactly one also means that the report is
    // not repeated on later frames.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("42"), std::string::npos);
    EXPECT_EQ(InGameUI::instance->levelEndPrizeMoney, 1000000)
        << "the prize of the highest level a player can reach";
}

TEST_F(LevelFlowTest, NextLevelFromTheLastSceneWrapsToSceneOneWhileTheLevelNumberGrows) {
    Store::SetInt("fakeLevel", 12);
    Launch(6);
    sounds.clear();  // the forge's music started with the scene
    // Scene 6 is the last, so lastPlayedLevel goes back to 1 while fakeLevel goes from 12 to 13 in
    // the frame of the call.
    InGameUI::instance->LoadNextLevel();
    EXPECT_EQ(sounds, Strings{"buttonClick"});
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 13) << "raised when the load begins";
    Seconds(0.5);
    EXPECT_EQ(Build(), 1);
    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 1);
    Frames(1);
    EXPECT_EQ(events.back(), "level_started 13");
    EXPECT_EQ(Label("LevelText"), "13");
}

TEST_F(LevelFlowTest, TheSceneChangeWaitsHalfASecondOfRealTimeWhateverTheTimeScale) {
    Launch(2);
    Time::SetTimeScaleAndFixedStep(0.0f);
    InGameUI::instance->LoadNextLevel();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // At 30 frames a second 14 frames are about 0.467 s, just short of the wait; the fifteenth
    // completes 0.5 s.
    Frames(14);
    EXPECT_EQ(Build(), 2);
    Frames(1);
    EXPECT_EQ(Build(), 3);
    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 3);
}

// A quit at any moment of the scene change relaunches into the level the player went on to.
TEST_F(LevelFlowTest, NextLevelSavesTheLevelNumberAndTheNextSceneInTheFrameOfThePress) {
    Store::SetInt("fakeLevel", 7);
    Launch(2);
    InGameUI::instance->LoadNextLevel();
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 8);
    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 3);
    EXPECT_EQ(Build(), 2) << "the scene itself changes after the wait";

    // Stands for a quit and relaunch before the half second is up: scene 1 opens afresh and has to
    // follow the numbers saved at the press.
    engine.LoadSceneNow(1);
    engine.HeadlessFrame();
    Frames(1);
    EXPECT_EQ(Build(), 3) << "a relaunch opens the next level's scene";
    EXPECT_EQ(Label("LevelText"), "8");
}

TEST_F(LevelFlowTest, RestartEndsFastForwardAtOnce) {
    Launch(2);
    FirstTap();
    Press("PauseButton");
    for (int i = 0; i < 5; ++i)
        Press("FastForwardButton");
    ASSERT_EQ(Time::TimeScale(), 3.0f);
    InGameUI::instance->RestartLevel();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    platform::Ref<InGameUI> first = InGameUI::instance;
    // At time scale 3 the second would be over after ten frames, so an object still alive after 29
    // shows that the scale was reset.
    Frames(29);
    EXPECT_TRUE(first) << "the second before the reload runs at normal speed";
    Frames(1);
    EXPECT_FALSE(first);
}

TEST_F(LevelFlowTest, RestartReloadsTheSceneAfterOneSecondAndKeepsEverySavedNumber) {
    Store::SetInt("fakeLevel", 5);
    Launch(2);
    platform::Ref<InGameUI> first = InGameUI::instance;
    first->RestartLevel();
    // Called while the restart is pending, so it must do nothing. Its half second would otherwise
    // end first, after 15 frames, and fakeLevel would become 6.
    first->LoadNextLevel();
    Frames(29);
    EXPECT_TRUE(first) << "one second of scaled time has not passed";
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(Build(), 2);
    Frames(1);
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 5) << "the next level lost to the restart";
    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 2);
    EXPECT_EQ(events.back(), "level_started 5");
}

TEST_F(LevelFlowTest, TwoQuickPressesOfNextLevelLoadOneSceneAndRaiseTheLevelOnce) {
    Launch(2);
    FirstTap();
    Key(platform::KeyCode::C);
    Seconds(5.0);
    ASSERT_TRUE(IsShown("NextLevelButton"));
    Press("NextLevelButton");
    // A second press that counted would take fakeLevel from 1 to 3 and skip a scene.
    Press("NextLevelButton");
    Seconds(1.0);
    EXPECT_EQ(Build(), 3);
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 2);
    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 3);
}

TEST_F(LevelFlowTest, EveryFifthFastForwardPressSetsTimeScaleThreeAndHidesThePausePanel) {
    Launch(2);
    FirstTap();
    Press("PauseButton");
    // Presses are counted across pauses: four do nothing, the fifth sets 3, and five more after
    // another pause set it again. The fixed step grows with the scale, 0.02 x 3 = 0.06.
    for (int i = 0; i < 4; ++i)
        Press("FastForwardButton");
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "four presses change nothing";
    EXPECT_TRUE(IsShown("PausePanel"));
    Press("FastForwardButton");
    EXPECT_EQ(Time::TimeScale(), 3.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.06f);
    EXPECT_FALSE(IsShown("PausePanel"));

    Press("PauseButton");
    for (int i = 0; i < 5; ++i)
        Press("FastForwardButton");
    EXPECT_EQ(Time::TimeScale(), 3.0f) << "the tenth press does it again";
    EXPECT_FALSE(IsShown("PausePanel"));
}

TEST_F(LevelFlowTest, ARunSceneShowsItsProgressBarAndMovesTheSwordOnceStarted) {
    Launch(3);
    platform::SceneObject& player = *GameManager::instance->Player;
    Seconds(1.0);
    EXPECT_EQ(player.Position().z, 0.0f) << "the sword waits for the tap";
    FirstTap();
    EXPECT_TRUE(IsShown("ProgressBar"));
    const float start = player.Position().z;
    // The sword follows its spline at 10 units a second. The tolerance of 0.5 is one and a half
    // frames of travel, which takes in the rounding at either end.
    Seconds(1.0);
    EXPECT_NEAR(player.Position().z - start, 10.0f, 0.5f);
}

TEST_F(LevelFlowTest, TheCanvasReferenceFollowsTheScreenShape) {
    struct Case {
        int width, height;
        float referenceWidth;
    };
    for (const Case c :
         {Case{1080, 2400, 2560.0f}, Case{1080, 1920, 3000.0f}, Case{1536, 2048, 4100.0f}}) {
        // Set before the launch, so the scene finds the shape when it starts. The reference widens
        // as the screen gets squatter: height over width of 2.22, 1.78 and 1.33 gives 2560, 3000
        // and 4100.
        input->SetScreenSize(c.width, c.height);
        Launch(1);
        const auto* scaler = InGameUI::instance->GetComponent<platform::CanvasScaler>();
        EXPECT_EQ(scaler->referenceResolution, platform::Vector2(c.referenceWidth, 1440.0f))
            << c.width << "x" << c.height;
        EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f) << "matches the width";
    }
}

TEST_F(LevelFlowTest, AFirstVisitToTheForgeShowsTheFirstHintAndALaterOneDoesNot) {
    Launch(2);
    EXPECT_TRUE(IsShown("TutorialText1"));
    EXPECT_TRUE(IsShown("ButtonHands"));

    // A stored Tutorial of 1 marks the first hint as done, also for another scene, here 4.
    Store::SetInt("Tutorial", 1);
    Launch(4);
    EXPECT_FALSE(IsShown("TutorialText1"));
    EXPECT_FALSE(IsShown("ButtonHands"));
}

TEST_F(LevelFlowTest, LeavingTheForgeAdvancesTheSceneButNotTheLevelNumber) {
    Store::SetInt("fakeLevel", 4);
    Launch(4);
    FirstTap();
    events.clear();
    sounds.clear();
    Press("LeaveForgeButton");
    // Pressed again during the half-second wait; a press that counted would add a second click.
    Press("LeaveForgeButton");
    EXPECT_EQ(sounds, Strings{"buttonClick"}) << "the second press is ignored";
    Seconds(0.6);
    EXPECT_EQ(Build(), 5);
    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 5);
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 4);
    EXPECT_EQ(events, Strings{"level_started 4"}) << "forge and run report the same level";
}

TEST_F(LevelFlowTest, TripsToTheArmoryAndTheArenaBelongToTheSameVisitOfTheForge) {
    Store::SetInt("fakeLevel", 2);
    Launch(2);
    FirstTap();
    ASSERT_EQ(events, (Strings{"app_activated", "level_started 2"}));
    // Three rounds, the last one through the arena as well. FirstTap() is needed after each return
    // because the scene comes back unstarted, yet the event list must not grow.
    for (int trip = 0; trip < 3; ++trip) {
        Press("CardsButton");
        Frames(2);
        ASSERT_EQ(Build(), content::kArmoryBuildNumber);
        if (trip == 2) {
            Press("StatsTab");
            Press("ArenaButton");
            Frames(2);
            ASSERT_EQ(Build(), content::kArenaBuild);
            Press("BackButton");
            Frames(2);
        }
        Press("BackButton");
        Frames(2);
        ASSERT_EQ(Build(), 2);
        FirstTap();
    }
    EXPECT_EQ(events, (Strings{"app_activated", "level_started 2"}));
    Press("LeaveForgeButton");
    Seconds(0.6);
    EXPECT_EQ(events, (Strings{"app_activated", "level_started 2", "level_started 2"}))
        << "the run after the forge is a visit of its own";
    InGameUI::instance->RestartLevel();
    Seconds(1.2);
    EXPECT_EQ(events.back(), "level_started 2") << "and so is a restart";
    // One app_activated and three starts: the forge, the run after it and the restarted run.
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(LevelFlowTest, CustomEventsCarryTheirNameAndNumber) {
    Launch(1);
    InGameUI::SendCustomEvent("shop_opened", 3);
    EXPECT_EQ(events.back(), "custom shop_opened 3");
}

}  // namespace
