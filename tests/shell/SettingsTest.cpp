/*
 * Sets volume and haptics through the store, the slider and the switches, then checks what reaches
 * the saved values, the sprites and the running sounds. A volume goes two ways: a saved one is
 * read at launch and given to the slider, and a moved slider saves it and applies it to the
 * sounds. The pause tests cover the delayed close of PausePanel, which runs on scaled time.
 */
#include "ShellFixture.h"
#include "economy/SaveLoadManager.h"
#include "shell/AudioManager.h"

#include <algorithm>

using platform::Store;
using platform::Time;

namespace {

class SettingsTest : public ShellFixture {
  protected:
    void OpenPause() {
        FirstTap();
        Press("PauseButton");
    }
    platform::Image& Image(const std::string& name) {
        return *engine.ActiveScene().FindObject(name, true)->GetComponent<platform::Image>();
    }
    platform::SceneObject& Handle(const std::string& toggle) {
        // Looked up below the toggle, because both switches have a child named Handle. The toggle
        // must exist in the active scene: the result is used directly.
        return *engine.ActiveScene().FindObject(toggle, true)->Find("Handle");
    }
    float HandleX(const std::string& toggle) {
        return Handle(toggle).GetComponent<platform::RectTransform>()->AnchoredPosition().x;
    }
    platform::Slider& Volume() { return *InGameUI::instance->volumeSlider; }
};

TEST_F(SettingsTest, TheSoundIconTurnsOffBelowFivePercentAndTheVolumeIsSaved) {
    Launch(1);
    struct Case {
        float value;
        bool on;
    };
    // The limit itself counts as on: 0.05 shows the on sprite, 0.04 the off one. The order
    // alternates, so the sprite has to change from case to case.
    for (const Case c :
         {Case{0.04f, false}, Case{0.05f, true}, Case{0.0f, false}, Case{1.0f, true}}) {
        Volume().SetValue(c.value);
        EXPECT_FLOAT_EQ(SaveLoadManager::GetSoundVolume(), c.value);
        EXPECT_EQ(Image("SoundIcon").sprite,
                  c.on ? InGameUI::instance->soundOnSprite : InGameUI::instance->soundOffSprite)
            << c.value;
    }
}

TEST_F(SettingsTest, MovingTheVolumeReappliesItToEverySound) {
    Launch(1);
    Volume().SetValue(0.5f);
    AudioManager* audio = platform::FindObjectOfType<AudioManager>();
    // A sound keeps its own level and the slider scales it: one set to 0.8 plays at 0.4 here.
    for (const Sound& sound : audio->sounds)
        EXPECT_FLOAT_EQ(sound.source->Volume(), sound.volume * 0.5f) << sound.name;
}

TEST_F(SettingsTest, HapticsSavedOffStartOffWithoutAPulseAndOnePressTurnsThemOn) {
    SaveLoadManager::SetHapticState(0);
    // 0.3 differs from the slider's scene value of 1, so the volume handler runs at launch; with
    // haptics off that run must not be felt.
    Store::SetFloat("soundVolume", 0.3f);
    Launch(1);
    EXPECT_FALSE(platform::Haptics::IsEnabled());
    EXPECT_EQ(pulses, 0) << "the start-up volume pulse is not felt";
    EXPECT_EQ(HandleX("HapticToggle"), -45.0f);
    EXPECT_EQ(Image("HapticToggle").sprite, InGameUI::instance->fillToggleOffSprite);
    EXPECT_EQ(Handle("HapticToggle").GetComponent<platform::Image>()->sprite,
              InGameUI::instance->handleToggleOffSprite);

    OpenPause();
    EXPECT_EQ(pulses, 0);
    sounds.clear();
    Press("HapticToggle");
    EXPECT_TRUE(platform::Haptics::IsEnabled());
    EXPECT_EQ(Store::GetInt("hapticState", -1), 1);
    EXPECT_EQ(pulses, 1) << "felt, now that haptics are on";
    EXPECT_EQ(sounds, std::vector<std::string>{"buttonClick"});
    EXPECT_EQ(HandleX("HapticToggle"), 45.0f);

    Press("HapticToggle");
    EXPECT_FALSE(platform::Haptics::IsEnabled());
    EXPECT_EQ(Store::GetInt("hapticState", -1), 0);
    EXPECT_EQ(pulses, 1);
}

TEST_F(SettingsTest, TheNotificationSwitchMirrorsTheHapticsAndStoresNothing) {
    SaveLoadManager::SetHapticState(0);
    Launch(1);
    OpenPause();
    // auto makes a copy here, so the later comparison is against the values from before the press.
    const auto before = engine.GetModule<platform::StoreModule>()->Values();
    EXPECT_EQ(HandleX("NotificationToggle"), 45.0f) << "as drawn in the scene";
    Press("NotificationToggle");
    EXPECT_EQ(HandleX("NotificationToggle"), -45.0f);
    EXPECT_EQ(engine.GetModule<platform::StoreModule>()->Values(), before);
    EXPECT_FALSE(platform::Haptics::IsEnabled());
}

TEST_F(SettingsTest, ASavedVolumeOtherThanTheSlidersRunsTheHandlerOnceAtStart) {
    Store::SetFloat("soundVolume", 0.5f);
    Launch(1);
    EXPECT_EQ(pulses, 1);
    EXPECT_FLOAT_EQ(Volume().Value(), 0.5f);
    EXPECT_FLOAT_EQ(Store::GetFloat("soundVolume"), 0.5f);

    pulses = 0;
    Store::SetFloat("soundVolume", 1.0f);
    Launch(1);
    EXPECT_EQ(pulses, 0) << "the slider's scene value already matches";
}

TEST_F(SettingsTest, ASavedVolumeNoSliderCanSetIsRepairedSavedBackAndReportedOnce) {
    struct Case {
        const char* name;
        void (*save)();
        float kept;
    };
    // Captureless lambdas convert to the plain function pointer in Case. The 3 is stored as an
    // integer, so it differs in type from a saved volume and is out of range as well.
    const Case cases[] = {
        {"too loud", [] { Store::SetFloat("soundVolume", 5.0f); }, 1.0f},
        {"below zero", [] { Store::SetFloat("soundVolume", -0.5f); }, 0.0f},
        {"a text", [] { Store::SetString("soundVolume", "loud"); }, 1.0f},
        {"an integer", [] { Store::SetInt("soundVolume", 3); }, 1.0f},
    };
    std::vector<std::string> lines;
    platform::Log::AddObserver(
        [&lines](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    for (const Case& c : cases) {
        c.save();
        // Cleared once for two launches: the single report shows that the first launch saved the
        // repaired value and the second found nothing to mend.
        lines.clear();
        Launch(1);
        // The default of -1.0 tells an absent value from a repaired one.
        EXPECT_FLOAT_EQ(Store::GetFloat("soundVolume", -1.0f), c.kept) << c.name;
        EXPECT_FLOAT_EQ(Volume().Value(), c.kept) << c.name;
        AudioManager* audio = platform::FindObjectOfType<AudioManager>();
        for (const Sound& sound : audio->sounds)
            EXPECT_FLOAT_EQ(sound.source->Volume(), sound.volume * c.kept) << c.name;
        Launch(1);
        EXPECT_EQ(std::count_if(
                      lines.begin(), lines.end(),
                      [](const std::string& l) { return l.rfind("soundVolume holds", 0) == 0; }),
                  1)
            << c.name;
    }
}

TEST_F(SettingsTest, PauseStopsTimeAndResumeClosesThePanelAfterAFifthOfASecond) {
    Launch(1);
    OpenPause();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.0f);
    EXPECT_TRUE(IsShown("PausePanel"));

    Press("ResumeButton");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    // Five frames are 0.167 s; the sixth completes 0.2 s.
    Frames(5);
    EXPECT_TRUE(IsShown("PausePanel"));
    Frames(1);
    EXPECT_FALSE(IsShown("PausePanel"));
}

TEST_F(SettingsTest, APauseWithinTheFifthOfASecondHoldsThePendingCloseUntilTheNextResume) {
    Launch(1);
    OpenPause();
    Press("ResumeButton");
    InGameUI::instance->PauseGame();
    Seconds(2.0);
    EXPECT_TRUE(IsShown("PausePanel"));
    // Set directly instead of through ResumeButton, which would start a close of its own; the
    // panel can then go only by the close held since the first resume.
    Time::SetTimeScaleAndFixedStep(1.0f);
    Frames(6);
    EXPECT_FALSE(IsShown("PausePanel")) << "the held close ran once time moved again";
}

}  // namespace
