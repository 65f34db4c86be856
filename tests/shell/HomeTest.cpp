/*
 * Drives the shell through its named buttons and checks where the start panel appears, what it
 * hides and where a trip to the armory or the arena comes back to. The tests share the fixture's
 * recorded events, sounds and pulses, so a check counts from the last clear, and some tests clear
 * them in mid-run to isolate one step. A scene change needs frames to take effect, so presses are
 * followed by Frames() or Seconds() before Build() is read. FailPanelTest adds a run that has
 * already been lost.
 */
#include <algorithm>

#include "ShellFixture.h"
#include "content/SceneNumbers.h"
#include "economy/SaveLoadManager.h"

using platform::KeyCode;
using platform::Store;
using platform::Time;
using Strings = std::vector<std::string>;

namespace {

class HomeTest : public ShellFixture {
  protected:
    // Returns a reference, so a test that compares before and after stores the result in a value
    // of its own; a reference kept across presses could end up compared with itself.
    const platform::StoreValues& Saved() { return engine.Module<platform::StoreModule>().Values(); }
    int LevelStarts() {
        // rfind() with start position 0 can match only at the front, so this is a prefix test:
        // "level_started 1" and "level_started 5" both count. The count covers the events since
        // the last events.clear().
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) {
            return e.rfind("level_started", 0) == 0;
        }));
    }
    // A press answered as the shell's buttons are: the click and the selection pulse.
    void ExpectFeedback(const std::string& button) {
        // Cleared first so that clicks and pulses from earlier presses do not count. Comparing the
        // whole list then demands exactly one click and no other sound.
        sounds.clear();
        pulses = 0;
        Press(button);
        EXPECT_EQ(sounds, Strings{"buttonClick"}) << button;
        EXPECT_EQ(pulses, 1) << button;
    }
    // Two frames are enough for the trips to and from the armory and the arena. Next level waits
    // half a second and restart a full one, so tests of those use Seconds().
    void PressAndSettle(const std::string& button) {
        Press(button);
        Frames(2);
    }
    platform::Vector3 PlayerAt() { return GameManager::instance->Player->Position(); }
};

// WithParamInterface rather than TestWithParam: the fixture already brings gtest's Test base, and
// TestWithParam would add a second one.
class HomeOnEveryKindOfLevel : public HomeTest, public ::testing::WithParamInterface<int> {};

TEST_P(HomeOnEveryKindOfLevel, ALaunchOpensOnTheStartPanelAndPlayIsTheLevelsFirstTap) {
    Launch(GetParam());
    EXPECT_TRUE(IsShown("HomePanel"));
    EXPECT_FALSE(IsShown("TapToStart"));
    for (const char* control : {"PlayButton", "ArmoryButton", "SettingsButton"})
        EXPECT_TRUE(IsShown(control)) << control;
    EXPECT_EQ(events, (Strings{"app_activated", "level_started 1"}));

    ExpectFeedback("PlayButton");
    EXPECT_FALSE(IsShown("HomePanel"));
    EXPECT_FALSE(IsShown("TapToStart"));
    EXPECT_TRUE(InGameUI::instance->levelStarted);
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::InGame);
    EXPECT_EQ(LevelStarts(), 1) << "the level was started once, when its scene opened";
}

INSTANTIATE_TEST_SUITE_P(RunAndForge, HomeOnEveryKindOfLevel, ::testing::Values(1, 2));

TEST_F(HomeTest, OnlyTheFirstLevelSceneALaunchStaysInOpensOnIt) {
    SaveLoadManager::SetLastPlayedLevel(4);
    // Scene 1 is opened with level 4 saved, so start-up has to move on. The first frame ends with
    // scene 1 replaced and the second lets scene 4 start.
    engine.LoadSceneNow(1);
    Frames(2);
    ASSERT_EQ(Build(), 4);
    EXPECT_TRUE(IsShown("HomePanel")) << "the saved level's scene, once it is open";
    Press("PlayButton");
    Key(KeyCode::C);
    Seconds(5.0);
    Press("NextLevelButton");
    Seconds(1.0);
    ASSERT_EQ(Build(), 5);
    EXPECT_FALSE(IsShown("HomePanel"));
    EXPECT_TRUE(IsShown("TapToStart"));
}

TEST_F(HomeTest, TheArmoryComesBackWhereItWasOpenedFromTheStartPanelOrTheForge) {
    Launch(2);
    ExpectFeedback("ArmoryButton");
    Frames(1);
    ASSERT_EQ(Build(), content::kArmoryBuildNumber);
    PressAndSettle("BackButton");
    ASSERT_EQ(Build(), 2);
    EXPECT_TRUE(IsShown("HomePanel")) << "opened from the start panel, BACK comes back to it";

    // PLAY takes the start panel away, so this trip starts from the level itself. BACK must now
    // lead to TapToStart: the return depends on where the armory was opened, not on the scene
    // alone.
    Press("PlayButton");
    ExpectFeedback("CardsButton");
    Frames(2);
    ASSERT_EQ(Build(), content::kArmoryBuildNumber);
    ExpectFeedback("BackButton");
    Frames(2);
    ASSERT_EQ(Build(), 2);
    EXPECT_FALSE(IsShown("HomePanel")) << "opened from the forge, BACK comes back to the forge";
    EXPECT_TRUE(IsShown("TapToStart"));
}

TEST_F(HomeTest, TheArenaThroughTheArmoryComesBackToTheStartPanelTooBackByBack) {
    Launch(1);
    PressAndSettle("ArmoryButton");
    ExpectFeedback("StatsTab");
    ExpectFeedback("ArenaButton");
    Frames(2);
    ASSERT_EQ(Build(), content::kArenaBuild);
    // Two returns are nested here: BACK in the arena leads to the armory, which must still know
    // that it was opened from the start panel.
    ExpectFeedback("BackButton");
    Frames(2);
    ASSERT_EQ(Build(), content::kArmoryBuildNumber);
    PressAndSettle("BackButton");
    ASSERT_EQ(Build(), 1);
    EXPECT_TRUE(IsShown("HomePanel"));
}

TEST_F(HomeTest, SettingsOpenThePauseCardsRowsWithDoneInPlaceOfThePausesButtons) {
    Launch(1);
    ExpectFeedback("SettingsButton");
    EXPECT_TRUE(IsShown("PausePanel"));
    EXPECT_TRUE(IsShown("SettingsButtons"));
    EXPECT_FALSE(IsShown("PauseButtons"));
    EXPECT_FALSE(IsShown("ResumeButton"));
    EXPECT_FALSE(IsShown("HomePanel")) << "the settings take the start panel's place";
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "nothing is paused: the level has not started";
    // Pressed twice so that both directions are checked and haptics end switched on, which the
    // pulse expected by ExpectFeedback() below depends on.
    Press("HapticToggle");
    EXPECT_FALSE(SaveLoadManager::GetHapticState());
    Press("HapticToggle");
    EXPECT_TRUE(SaveLoadManager::GetHapticState());

    ExpectFeedback("SettingsDoneButton");
    EXPECT_FALSE(IsShown("PausePanel"));
    EXPECT_TRUE(IsShown("HomePanel"));

    // Settings and pause share PausePanel and swap its button groups, so a pause after a visit to
    // the settings has to bring PauseButtons back.
    Press("PlayButton");
    Press("PauseButton");
    EXPECT_TRUE(IsShown("PauseButtons")) << "the pause panel is the pause's again";
    EXPECT_FALSE(IsShown("SettingsButtons"));
}

TEST_F(HomeTest, HomeShowsTheStartPanelOverThePausedRunAndPlayGoesOnWithNothingSavedChanged) {
    Launch(1);
    Press("PlayButton");
    // Space adds coins and saves them at once, so the store holds a balance that the comparisons
    // below could catch changing.
    Key(KeyCode::Space);
    Seconds(1.0);
    Press("PauseButton");
    const platform::StoreValues before = Saved();
    const platform::Vector3 stoodAt = PlayerAt();

    ExpectFeedback("HomeButton");
    EXPECT_TRUE(IsShown("HomePanel"));
    EXPECT_FALSE(IsShown("PausePanel"));
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the run stays paused under the start panel";
    Seconds(1.0);
    EXPECT_EQ(PlayerAt(), stoodAt);
    EXPECT_EQ(Saved(), before);

    ExpectFeedback("PlayButton");
    EXPECT_FALSE(IsShown("HomePanel"));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(LevelStarts(), 1) << "the same visit of the level goes on";
    Seconds(1.0);
    EXPECT_GT(PlayerAt().z, stoodAt.z);
    EXPECT_FALSE(IsShown("PausePanel"));
}

TEST_F(HomeTest, TheArmoryFromTheStartPanelOverAPausedRunLeavesItAndComesBackToTheStartPanel) {
    Launch(1);
    Press("PlayButton");
    Press("PauseButton");
    Press("HomeButton");
    // The trip starts at time scale 0, left by the pause, so leaving for the armory has to set it
    // back to 1.
    PressAndSettle("ArmoryButton");
    ASSERT_EQ(Build(), content::kArmoryBuildNumber);
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "the armory runs at the normal pace";
    PressAndSettle("BackButton");
    ASSERT_EQ(Build(), 1);
    EXPECT_TRUE(IsShown("HomePanel"));
    EXPECT_FALSE(InGameUI::instance->levelStarted) << "the level starts again";
    EXPECT_EQ(LevelStarts(), 1) << "the same visit of the level, left for the armory";
}

// A run lost at level 5: the fail panel is up.
class FailPanelTest : public HomeTest {
  protected:
    // Level number 5 in scene 3 keeps the two apart in later checks: events carry 5, Build() gives
    // 3. The fail panel shows 2.2 s after F, so 2.5 s is enough. ASSERT_TRUE needs the void return
    // type.
    void FailRun() {
        Store::SetInt("fakeLevel", 5);
        Launch(3);
        FirstTap();
        Key(KeyCode::F);
        Seconds(2.5);
        ASSERT_TRUE(IsShown("LevelFailPanel"));
    }
};

TEST_F(FailPanelTest, UpgradeOpensTheArmoryAndItsBackOpensTheFailedLevelAfreshNothingSaved) {
    FailRun();
    EXPECT_TRUE(IsShown("RestartButton"));
    EXPECT_TRUE(IsShown("UpgradeButton"));
    const platform::StoreValues before = Saved();
    // Drops the first try's start and its level_failed report, so the list checked after the
    // return holds just what the trip caused.
    events.clear();

    ExpectFeedback("UpgradeButton");
    Frames(1);
    ASSERT_EQ(Build(), content::kArmoryBuildNumber);
    PressAndSettle("StatsTab");
    PressAndSettle("ArenaButton");
    ASSERT_EQ(Build(), content::kArenaBuild);
    PressAndSettle("BackButton");
    ASSERT_EQ(Build(), content::kArmoryBuildNumber);
    ExpectFeedback("BackButton");
    Frames(2);

    ASSERT_EQ(Build(), 3);
    EXPECT_EQ(Saved(), before) << "the trip itself saves nothing";
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 5);
    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 3);
    EXPECT_TRUE(IsShown("TapToStart")) << "the level opens as TRY AGAIN opens it";
    EXPECT_FALSE(IsShown("HomePanel"));
    EXPECT_FALSE(IsShown("LevelFailPanel"));
    EXPECT_FALSE(InGameUI::instance->levelStarted);
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::Start);
    EXPECT_EQ(events, Strings{"level_started 5"}) << "the fail ended its visit: this try is new";

    Press("TapToStart");
    EXPECT_EQ(GameManager::instance->gamestate, GameManager::GameState::InGame);
    Press("PauseButton");
    Press("HomeButton");
    PressAndSettle("ArmoryButton");
    PressAndSettle("BackButton");
    ASSERT_EQ(Build(), 3);
    EXPECT_EQ(LevelStarts(), 1) << "a later trip of the same try is that try's";
}

// UPGRADE pressed while TRY AGAIN's transition covers the level is too late: the level is played
// again, and the trip it did not make leaves nothing for the next one to find.
TEST_F(FailPanelTest, UpgradeUnderTryAgainsTransitionIsIgnored) {
    FailRun();
    Press("RestartButton");
    sounds.clear();
    Press("UpgradeButton");
    EXPECT_EQ(sounds, Strings{}) << "no click for a press that does nothing";
    Seconds(2.0);
    ASSERT_EQ(Build(), 3);
    EXPECT_TRUE(IsShown("TapToStart"));
    // The new try's level_started is dropped here. A return by way of UPGRADE counts as a new try
    // and would report again, so an empty list at the end shows that the ignored press left no
    // such mark.
    events.clear();
    Press("TapToStart");
    Press("PauseButton");
    Press("HomeButton");
    PressAndSettle("ArmoryButton");
    ASSERT_EQ(Build(), content::kArmoryBuildNumber);
    PressAndSettle("BackButton");
    ASSERT_EQ(Build(), 3);
    EXPECT_EQ(events, Strings{}) << "the trip from the pause belongs to the try it left";
}

TEST_F(HomeTest, RestartOnThePausePanelPlaysTheLevelAgainAsTheFailPanelsRestartDoes) {
    Store::SetInt("fakeLevel", 5);
    Launch(3);
    Press("PlayButton");
    Seconds(1.0);
    Press("PauseButton");
    events.clear();
    ExpectFeedback("PauseRestartButton");
    // The reload waits one second of scaled time, so it can come only if the restart also lifts
    // the pause's time scale of 0.
    Seconds(1.5);
    ASSERT_EQ(Build(), 3);
    EXPECT_EQ(events, Strings{"level_started 5"});
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 5);
    EXPECT_EQ(SaveLoadManager::GetLastPlayedLevel(), 3);
    EXPECT_FALSE(IsShown("HomePanel")) << "the launch has left its start panel";
    EXPECT_TRUE(IsShown("TapToStart"));
}

TEST_F(HomeTest, ARestartFromThePauseLeavesTheLevelNothingOfItEndsOrPunchesUnderTheTransition) {
    Launch(1);
    Press("PlayButton");
    Seconds(1.0);
    Press("PauseButton");
    events.clear();
    Press("PauseRestartButton");
    EXPECT_NE(GameManager::instance->gamestate, GameManager::GameState::InGame)
        << "no enemy winds up while the transition covers the level";
    // A completion reports 0.8 s after C, inside the one second before the reload, so a C that
    // still counted would put level_completed into events.
    Key(KeyCode::C);
    Key(KeyCode::F);
    Seconds(1.5);
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(events, Strings{"level_started 1"}) << "neither a completion nor a defeat is told";
}

}  // namespace
