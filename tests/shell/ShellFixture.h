#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Scenes.h"
#include "economy/CurrenciesHandler.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/SocialSdk.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "shell/GameManager.h"
#include "shell/InGameUI.h"

// A headless engine with the game's level scenes, recording what the player would notice:
// analytics events ("level_started 1", "custom name 3", "app_activated"), sounds and pulses.
class ShellFixture : public ::testing::Test {
  protected:
    ShellFixture() {
        input = &engine.Module<platform::InputModule>();
        engine.Module<platform::StoreModule>();
        content::RegisterScenes(engine);
        platform::AnalyticsModule::Get().OnEvent += [this](const platform::AnalyticsEvent& e) {
            events.push_back(e.kind == platform::AnalyticsEvent::Kind::Custom
                                 ? "custom " + e.name + " " + std::to_string(e.parameter)
                                 : std::string(e.KindName()) + " " + std::to_string(e.level));
        };
        platform::SocialModule::Get().OnAppActivated +=
            [this] { events.push_back("app_activated"); };
        platform::AudioModule::Get().OnPlay +=
            [this](const std::string& name) { sounds.push_back(name); };
        platform::HapticsModule::Get().OnPulse += [this] { ++pulses; };
    }

    // A launch of a player whose saved level is `build`: the scene opens and runs its first
    // frame (the shell's start).
    void Launch(int build = 1) {
        platform::Store::SetInt("lastPlayedLevel", build);
        engine.LoadSceneNow(build);
        engine.HeadlessFrame();
    }
    void Frames(int count) { engine.RunFrames(count); }
    void Seconds(double seconds) { engine.RunSeconds(seconds); }
    int Build() { return platform::SceneManager::ActiveSceneBuildIndex(); }

    platform::SceneObject* Find(const std::string& name) {
        return engine.ActiveScene().FindObject(name);
    }
    bool IsShown(const std::string& name) {
        platform::SceneObject* object = engine.ActiveScene().FindObject(name, true);
        return object && object->ActiveInHierarchy();
    }

    // A tap on the centre of an interface element, as a player's finger: down, then up.
    void Press(const std::string& name) {
        platform::SceneObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        const platform::Vector2 centre =
            input->DevicePoint(object->GetComponent<platform::RectTransform>()->ScreenCenter());
        input->PointerDown(centre.x, centre.y);
        engine.HeadlessFrame();
        input->PointerUp(centre.x, centre.y);
        engine.HeadlessFrame();
    }
    // The level's first tap: PLAY on the start panel a launch opens with, else the tap to start,
    // which in a forge may land anywhere (here on the level number, under which nothing takes it).
    void FirstTap() {
        if (IsShown("HomePanel")) {
            Press("PlayButton");
        } else {
            Press(InGameUI::instance->Stage1 ? "LevelIndicator" : "TapToStart");
        }
    }
    // The key goes down for one frame.
    void Key(platform::KeyCode key) {
        input->KeyDown(key);
        engine.HeadlessFrame();
        input->KeyUp(key);
    }

    std::string Label(const std::string& name) {
        return engine.ActiveScene().FindObject(name, true)->GetComponent<platform::Text>()->text;
    }
    int64_t Coins() { return CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Coins); }

    std::vector<std::string> events;
    std::vector<std::string> sounds;
    int pulses = 0;
    platform::Engine engine{platform::EngineSetup({.seed = 7, .echoLog = false})};
    platform::InputModule* input = nullptr;
};
