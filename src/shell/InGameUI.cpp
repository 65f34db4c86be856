#include "shell/InGameUI.h"

#include <algorithm>
#include <string>

#include "economy/CurrenciesHandler.h"
#include "economy/SaveLoadManager.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Canvas.h"
#include "run/CameraController.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "stats/RunBonus.h"

using platform::KeyCode;
using platform::SceneManager;
using platform::Sequence;
using platform::Time;

namespace {

// More levels than anyone plays; it keeps the prize's coins within what the panel can fly.
constexpr int kMostLevels = 100000;
// The icons of the sixth level's prize of 60.
constexpr int kMostIconsMadeAhead = 120;

}  // namespace

void InGameUI::Start() {
    instance = this;
    Time::SetTargetFrameRate(30);
    audioManager = platform::FindObjectOfType<AudioManager>();
    Time::SetTimeScaleAndFixedStep(1.0f);
    const int saved = SaveLoadManager::GetLastPlayedLevel();
    const bool replaced =
        saved != SceneManager::ActiveSceneBuildIndex() && SceneManager::IsRegistered(saved);
    if (replaced) {
        SceneManager::LoadScene(saved);
    } else if (saved != SceneManager::ActiveSceneBuildIndex()) {
        platform::Log::Error("lastPlayedLevel holds " + std::to_string(saved) +
                             ", which no scene has: the open scene stays");
    }
    levelText->text = std::to_string(SaveLoadManager::GetFakeLevel());
    RescaleCanvas();
    platform::Ref<InGameUI> self(this);
    volumeSlider->onValueChanged += [self](float) {
        if (self) self->HandleVolume();
    };
    HandleSoundandHapticStates();
    // One report per visit of a level: none for a scene the saved one replaces at once, none
    // when the player comes back from the armory or the arena to the level left for them. A fail
    // ends its visit, so the try the fail panel's armory trip comes back to is a visit of its own.
    if (!replaced && (TakeRetryThroughArmory() || !BackFromOutsideTheLevels())) SendLevelEvents(0);
    // With Income the prize is raised as a payment of the run.
    levelEndPrizeMoney =
        static_cast<int>(Wexa::Stats::RunBonus::Credit(PrizeFor(SaveLoadManager::GetFakeLevel())));
    // The prize's icons, two a coin, are made up front, so that the level end builds none: as
    // many as the first six levels pay; a larger prize makes the rest as it flies.
    const int icons = std::min(2 * levelEndPrizeMoney, kMostIconsMadeAhead);
    CurrenciesHandler::GetInstance()->Prepare2DCurrency(icons);
    prizeSequences.reserve(2);  // the prize's count and its coins' flight
    ShowForgeTutorial();
    ShowHome();
}

bool InGameUI::BackFromOutsideTheLevels() const {
    const int from = SceneManager::PreviousSceneBuildIndex();
    return from > levelCountOfGame;
}

// Level number × 10; a saved level no player reached pays as the nearest one a player can.
int InGameUI::PrizeFor(int level) {
    // Level 7 pays 70, and 0 or a negative number pays 10 like level 1. The upper limit caps the
    // prize at 1,000,000, well within an int.
    const int counted = std::clamp(level, 1, kMostLevels);
    if (counted != level) {
        platform::Log::Warning("fakeLevel holds " + std::to_string(level) +
                               ", which no player reached: the prize counts level " +
                               std::to_string(counted));
    }
    return counted * 10;
}

void InGameUI::RescaleCanvas() {
    const float r = static_cast<float>(platform::Screen::Height()) /
                    static_cast<float>(platform::Screen::Width());
    // The narrower the portrait screen, the smaller the reference width: 4:3 (1.33) takes 4100,
    // 16:9 (1.78) takes 3000 and 20:9 (2.22) takes 2560.
    const float x = r < 1.6f ? 4100.0f : r < 1.95f ? 3000.0f : 2560.0f;
    GetComponent<platform::CanvasScaler>()->referenceResolution = {x, 1440.0f};
}

void InGameUI::Update() {
    StartForgeOnFirstTap();
    if (platform::Input::GetKeyDown(KeyCode::C)) {
        levelCompletePanel->SetActive(false);
        StartSequence(LevelComplete());
    }
    if (platform::Input::GetKeyDown(KeyCode::F)) {
        levelFailPanel->SetActive(false);
        StartSequence(LevelFail());
    }
    if (platform::Input::GetKeyDown(KeyCode::Space)) {
        CurrenciesHandler::GetInstance()->UpdateCurrency(80, CurrencyTypes::Coins, false, false);
    }
    if (platform::Input::GetKeyDown(KeyCode::A)) {
        CurrenciesHandler::GetInstance()->Spawn3DCurrency(
            100, CurrencyTypes::Coins, platform::Vector3(0.0f, 2.0f, 0.0f), false);
    }
}

void InGameUI::StartLevel() {
    levelStarted = true;
    tapToStartPanel->SetActive(false);
    // With Stage1 set, the progress slider isn't switched on and the camera doesn't start walking.
    if (!Stage1) progressSlider->Owner().SetActive(true);
    GameManager::instance->gamestate = GameManager::GameState::InGame;
    GameManager::instance->swordSpline->followSpeed = 10.0f;
    if (!Stage1) CameraController::instance->isWalk = true;
}

void InGameUI::LoadNextLevel() {
    if (isLoading) return;
    StartSequence(Load());
}

Sequence InGameUI::Load() {
    isLoading = true;
    // The prize and the run's coins still on their way are the player's: they land now, saved
    // with the level number.
    LandRewards();
    Time::SetTimeScaleAndFixedStep(1.0f);
    platform::Haptics::Selection();
    audioManager->Play("buttonClick");
    transitionCircleAnim->SetBool("on", true);
    SaveLoadManager::IncreaseFakeLevel();
    // Saved with the level number, so that a quit during the wait cannot skip a level.
    const int next = SaveNextScene();
    co_await platform::WaitRealSeconds(0.5f);
    SceneManager::LoadScene(next);
}

int InGameUI::SaveNextScene() {
    const int n = SceneManager::ActiveSceneBuildIndex();
    // After the last level the scenes start over at 1, leaving out index 0: with a count of 20,
    // scene 19 leads to 20 and scene 20 to 1.
    const int next = n == levelCountOfGame ? 1 : n + 1;
    SaveLoadManager::SetLastPlayedLevel(next);
    return next;
}

void InGameUI::RestartLevel() {
    if (isLoading) return;
    StartSequence(Restart());
}

Sequence InGameUI::Restart() {
    isLoading = true;
    // A restart from the pause leaves a level still in play: under the transition no enemy
    // winds up or punches any more.
    if (GameManager::instance->gamestate == GameManager::GameState::InGame)
        GameManager::instance->gamestate = GameManager::GameState::NextGame;
    Time::SetTimeScaleAndFixedStep(1.0f);
    platform::Haptics::Selection();
    audioManager->Play("buttonClick");
    transitionCircleAnim->SetBool("on", true);
    co_await platform::WaitSeconds(1.0f);
    SceneManager::LoadScene(SceneManager::ActiveSceneBuildIndex());
}

void InGameUI::IncreaseTimeScale() {
    ++timescalePressCount;
    // Each fifth press triples the speed and closes the pause panel; the counter then starts over,
    // so another five presses are needed.
    if (timescalePressCount == 5) {
        Time::SetTimeScaleAndFixedStep(3.0f);
        timescalePressCount = 0;
        pausePanel->SetActive(false);
    }
}

void InGameUI::SendLevelEvents(int id) {
    // Read at the moment of the call, so a completion has to be reported before Load raises the
    // number, or it would name the next level.
    const int level = SaveLoadManager::GetFakeLevel();
    switch (id) {
        case 0:
            platform::AnalyticsService::LevelStarted(level);
            break;
        case 1:
            platform::AnalyticsService::LevelCompleted(level);
            break;
        case 2:
            platform::AnalyticsService::LevelFailed(level);
            break;
        // An unknown id sends nothing.
        default:
            break;
    }
}

void InGameUI::SendCustomEvent(std::string_view eventName, int parameter) {
    platform::AnalyticsService::CustomEvent(eventName, parameter);
}

// Hides the controls of play together; StartLevel is where the progress slider is switched on.
void InGameUI::DisableUIObjs() {
    pauseButton->SetActive(false);
    levelIndicator->SetActive(false);
    progressSlider->Owner().SetActive(false);
}
