#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class AudioManager;

// Runs a level scene: its start, the first tap, the next level and the restart, fast-forward,
// the level-end sequences with the prize, settings and pause.
class InGameUI : public platform::Component {
  public:
    static inline platform::Ref<InGameUI> instance;

    int levelCountOfGame = 6;
    int levelEndPrizeMoney = 0;
    platform::Ref<platform::SceneObject> levelIndicator;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::SceneObject> openPackPanel;
    platform::Ref<platform::SceneObject> pausePanel;
    platform::Ref<platform::SceneObject> tapToStartPanel;
    platform::Ref<platform::SceneObject> receivedRewardsPanel;
    platform::Ref<platform::SceneObject> rewardsHolder;
    platform::Ref<platform::SceneObject> pauseButton;
    platform::Ref<platform::SceneObject> coinCounter;
    platform::Ref<platform::SceneObject> winCam;
    platform::Ref<platform::SceneObject> levelCompletePanel;
    platform::Ref<platform::SceneObject> confettiRain;
    platform::Template moneyTemplate;
    platform::Ref<platform::SceneObject> happyEmojisHolder;
    platform::Ref<platform::Text> prizeMoneyText;
    platform::Ref<platform::Text> completedPercentageText;
    platform::Ref<platform::SceneObject> levelFailPanel;
    platform::Ref<platform::SceneObject> sadEmojisHolder;
    platform::Ref<platform::Image> soundIcon;
    platform::SpritePtr soundOnSprite;
    platform::SpritePtr soundOffSprite;
    platform::Ref<platform::Slider> volumeSlider;
    platform::Ref<platform::Image> hapticHandleImage;
    platform::Ref<platform::Image> hapticFillImage;
    platform::Ref<platform::Image> notificationHandleImage;
    platform::Ref<platform::Image> notificationFillImage;
    platform::SpritePtr fillToggleOnSprite;
    platform::SpritePtr fillToggleOffSprite;
    platform::SpritePtr handleToggleOnSprite;
    platform::SpritePtr handleToggleOffSprite;
    platform::Ref<platform::Animator> transitionCircleAnim;
    platform::Ref<platform::Animator> chestAnim;
    platform::Ref<platform::Slider> progressSlider;
    platform::Ref<platform::Slider> enemyProgressSlider;
    platform::Ref<platform::Text> progressPercentageText;

  private:
    bool soundIsOn = true;
    bool hapticIsOn = true;

  public:
    bool levelFinished = false;
    bool levelStarted = false;

  private:
    int maxLevelPrizeIconCount = 0;
    platform::Ref<AudioManager> audioManager;

  public:
    std::vector<platform::Ref<platform::ParticleEffect>> finishConfetties;
    bool Stage1 = false;

    // The start panel (PLAY, the armory, settings): over the first level scene of a launch, and
    // over the paused level from the pause panel's HOME, until PLAY.
    platform::Ref<platform::SceneObject> homePanel;
    // The pause card's two sets of buttons: the pause's own, and the one that closes it when it
    // was opened as the settings of the start panel.
    platform::Ref<platform::SceneObject> pauseButtons;
    platform::Ref<platform::SceneObject> settingsButtons;
    int armoryBuildNumber = 0;

    // Handlers bound to the scene's controls.
    void StartLevel();
    void LoadNextLevel();
    void LoadNextLevelpreparation();
    void RestartLevel();
    void IncreaseTimeScale();
    void PauseGame();
    void ResumeGame();
    void ToggleHaptic();
    void ToggleNotification();
    void PlayFromHome();
    void OpenArmory();
    // The fail panel's way to get stronger: the armory, whose BACK opens the failed level afresh.
    void UpgradeAfterFail();
    void OpenSettings();
    void CloseSettings();
    void GoHome();

    // Level-end sequences; the caller runs them on its own component.
    platform::Sequence LevelComplete();
    platform::Sequence LevelFail();

    static void SendCustomEvent(std::string_view eventName, int parameter);

    void Start() override;
    void Update() override;

  private:
    bool isLoading = false;
    int timescalePressCount = 0;
    // The prize coins still to leave the panel, credited at once on leaving for the next level.
    int prizeNotFlown = 0;
    std::vector<platform::SequenceHandle> prizeSequences;

    void SendLevelEvents(int id);
    // The scene before this one was none of the levels (the armory, the arena).
    bool BackFromOutsideTheLevels() const;
    // This scene is the try after a fail that went through the armory; it reads that once.
    static bool TakeRetryThroughArmory();
    void DisableUIObjs();
    void RescaleCanvas();
    static int PrizeFor(int level);
    void ShowForgeTutorial();
    // In a forge the first tap starts the level and goes on to whatever it lands on.
    void StartForgeOnFirstTap();
    void ShowHome();
    void ButtonFeedback();
    // The scene advance: the scene after this one, saved now, opened after the wait.
    int SaveNextScene();
    void LandRewards();
    platform::Sequence Load();
    platform::Sequence Loadpreparation();
    platform::Sequence Restart();
    platform::Sequence GeneratePrizeMoney();
    platform::Sequence CreateMoney();
    platform::Sequence ClosePausePanelAfter(float seconds);
    static void ShowOneChild(platform::SceneObject& holder);

    // Settings and pause.
    void HandleSoundandHapticStates();
    void HandleVolume();
    void SetSoundIcon();
    void DrawSwitch(platform::Image& fill, platform::Image& handle, bool on);
    void ClosePausePanel();
};
