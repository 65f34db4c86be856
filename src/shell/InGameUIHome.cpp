#include "platform/core/Session.h"
#include "platform/services/Haptics.h"
#include "shell/AudioManager.h"
#include "shell/InGameUI.h"

using platform::Session;

namespace {

// Set while the launch has left its start panel: PLAY leaves it, the pause panel's HOME goes
// back to it. A scene the launch opens meanwhile (a level again after the armory's BACK) shows it.
constexpr std::string_view kLeftHome = "leftHome";

}  // namespace

// Shown in place of the tap to start: PLAY is the level's first tap.
void InGameUI::ShowHome() {
    if (Session::GetInt(kLeftHome, 0) != 0) return;
    tapToStartPanel->SetActive(false);
    homePanel->SetActive(true);
}

void InGameUI::ButtonFeedback() {
    platform::Haptics::Selection();
    audioManager->Play("buttonClick");
}

// Starts the level, or goes on with the one the pause panel's HOME left paused.
void InGameUI::PlayFromHome() {
    Session::SetInt(kLeftHome, 1);
    homePanel->SetActive(false);
    if (levelStarted) {
        ResumeGame();
        return;
    }
    ButtonFeedback();
    StartLevel();
}

// The armory's BACK comes back to the start panel, since the launch has not left it.
void InGameUI::OpenArmory() {
    if (isLoading) return;
    isLoading = true;
    ButtonFeedback();
    platform::SceneManager::LoadScene(armoryBuildNumber);
}

// The pause card without the pause's buttons, in place of the start panel: the settings it
// holds, and DONE, which goes back to the start panel.
void InGameUI::OpenSettings() {
    homePanel->SetActive(false);
    pauseButtons->SetActive(false);
    settingsButtons->SetActive(true);
    pausePanel->SetActive(true);
    ButtonFeedback();
}

void InGameUI::CloseSettings() {
    pausePanel->SetActive(false);
    homePanel->SetActive(true);
    ButtonFeedback();
}

// The start panel over the level, which stays paused under it; nothing is saved.
void InGameUI::GoHome() {
    Session::SetInt(kLeftHome, 0);
    pausePanel->SetActive(false);
    homePanel->SetActive(true);
    ButtonFeedback();
}
