/*
 * Launches the registered scenes through the shell fixture and checks what each must carry: the
 * shell's named objects, the singletons and their links, the sounds and the wallet. Two further
 * tests look at behaviour over time, one that the follower in a forge stays put after a tap, the
 * other that six level changes lead back to the first scene while the level number goes on rising.
 */
#include <set>

#include "economy/SaveLoadManager.h"
#include "platform/render/Camera.h"
#include "shell/Analytics.h"
#include "shell/AudioManager.h"
#include "shell/ShellFixture.h"

using platform::SceneObject;

namespace {

class ScenesTest : public ShellFixture {
  protected:
    // Adds up the matches under every root. A count, where a find would stop at the first match,
    // lets a test notice a duplicate as well as a missing object.
    int Count(const std::string& name) {
        int n = 0;
        for (const auto& root : engine.ActiveScene().RootObjects())
            n += CountIn(*root, name);
        return n;
    }
    static int CountIn(const SceneObject& object, const std::string& name) {
        // A match does not end the descent, so an object nested under another of the same name is
        // counted too.
        int n = object.Name() == name ? 1 : 0;
        for (const auto& child : object.Children())
            n += CountIn(*child, name);
        return n;
    }
};

TEST_F(ScenesTest, EveryLevelSceneCarriesTheWholeShell) {
    const char* const kNames[] = {
        "TapToStart",     "NextLevelButton",    "RestartButton",      "PauseButton",
        "ResumeButton",   "FastForwardButton",  "PauseRestartButton", "HomeButton",
        "HapticToggle",   "NotificationToggle", "VolumeSlider",       "LevelText",
        "PrizeMoneyText", "CoinCounter",        "HomePanel",          "PlayButton",
        "ArmoryButton",   "SettingsButton",     "SettingsDoneButton", "UpgradeButton"};
    for (int build = 1; build <= 6; ++build) {
        // Checked first, so an unregistered build fails here by number and is never launched.
        ASSERT_TRUE(engine.IsSceneRegistered(build)) << build;
        Launch(build);
        ASSERT_EQ(Build(), build);
        for (const char* name : kNames)
            EXPECT_EQ(Count(name), 1) << name << " in " << build;

        InGameUI* ui = InGameUI::instance.Get();
        ASSERT_NE(ui, nullptr);
        // The even builds 2, 4 and 6 are the forges, and they are the ones with Stage1 set.
        EXPECT_EQ(ui->Stage1, build % 2 == 0) << build;
        EXPECT_EQ(ui->levelCountOfGame, 6);
        ASSERT_NE(platform::Camera::Main(), nullptr);
        // Compares addresses: the manager must hold the very object that owns the main camera, not
        // one like it.
        EXPECT_EQ(GameManager::instance->mainCamera.Get(), &platform::Camera::Main()->Owner());
        EXPECT_TRUE(GameManager::instance->swordSpline) << "every level carries the follower";
        EXPECT_TRUE(GameManager::instance->sword);
        EXPECT_NE(platform::FindObjectOfType<Analytics>(), nullptr);
        CurrenciesHandler* wallet = CurrenciesHandler::GetInstance();
        ASSERT_NE(wallet, nullptr);
        EXPECT_EQ(wallet->GetCurrencyName(CurrencyTypes::Coins), "Coins");
        EXPECT_EQ(Label("CoinCounter"), "0");
    }
}

TEST_F(ScenesTest, TheSoundListHoldsEveryNameTheGamePlaysEachClipNamedAfterItsSound) {
    Launch(1);
    std::set<std::string> names;
    for (const Sound& sound : platform::FindObjectOfType<AudioManager>()->sounds) {
        names.insert(sound.name);
        // Has to stop the test, as the next lines reach through the clip.
        ASSERT_TRUE(sound.clip) << sound.name;
        EXPECT_EQ(sound.clip->Name(), sound.name);
        EXPECT_GT(sound.clip->Length(), 0.0f);
    }
    // A set's count is 0 or 1, so this asks whether each name is present; the list may hold other
    // sounds as well.
    for (const char* name : {"buttonClick", "backgroundMusic", "backgroundMusic1",
                             "backgroundMusic2", "growUp", "levelComplete", "pickup", "wrongDoor"})
        EXPECT_EQ(names.count(name), 1u) << name;
}

TEST_F(ScenesTest, TheForgesFollowerStaysIdleAfterTheTap) {
    Launch(2);
    FirstTap();
    // Taken after the tap, so that only movement during the following second would show.
    const platform::Vector3 before = GameManager::instance->Player->Position();
    Seconds(1.0);
    EXPECT_EQ(GameManager::instance->Player->Position(), before);
}

TEST_F(ScenesTest, AFullCycleRunsThroughAllSixScenesAndBackWhileTheLevelKeepsCounting) {
    Launch(1);
    std::vector<int> builds{Build()};
    // Six steps from build 1 give seven entries, the last being the return to the start.
    for (int step = 0; step < 6; ++step) {
        InGameUI::instance->LoadNextLevel();
        // The next scene is not expected at once; half a second and one more frame pass before the
        // build number is read.
        Seconds(0.5);
        Frames(1);
        builds.push_back(Build());
    }
    EXPECT_EQ(builds, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
    // The scene wraps round but the level does not: 1 + 6 = 7, although build 1 is loaded again.
    // The label and the last event must show that number, not the build's.
    EXPECT_EQ(SaveLoadManager::GetFakeLevel(), 7);
    EXPECT_EQ(Label("LevelText"), "7");
    EXPECT_EQ(events.back(), "level_started 7");
}

}  // namespace
