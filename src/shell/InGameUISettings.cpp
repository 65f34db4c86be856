/*
 * Ties the settings controls to their saved values and runs the pause card. The saved state is
 * loaded into the slider and switch at scene start, and each change of volume or haptics is saved
 * as it is made. Pausing stops game time and resuming restarts it.
 */
#include "economy/SaveLoadManager.h"
#include "platform/services/Haptics.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManager.h"
#include "shell/InGameUI.h"

using platform::Haptics;
using platform::Time;

void InGameUI::HandleSoundandHapticStates() {
    hapticIsOn = SaveLoadManager::GetHapticState();
    // Set before the slider, whose listener pulses: a saved "off" is never felt at start.
    Haptics::SetEnabled(hapticIsOn);
    volumeSlider->SetValue(SaveLoadManager::GetSoundVolume());
    SetSoundIcon();
    DrawSwitch(*hapticFillImage, *hapticHandleImage, hapticIsOn);
}

void InGameUI::HandleVolume() {
    SaveLoadManager::SetSoundVolume(volumeSlider->Value());
    SetSoundIcon();
    Haptics::Selection();
    audioManager->ChangeVolume();
}

void InGameUI::SetSoundIcon() {
    // Only the icon has this threshold: at 0.04 it shows off while the volume is still saved as
    // 0.04.
    soundIcon->sprite = volumeSlider->Value() < 0.05f ? soundOffSprite : soundOnSprite;
}

void InGameUI::DrawSwitch(platform::Image& fill, platform::Image& handle, bool on) {
    fill.sprite = on ? fillToggleOnSprite : fillToggleOffSprite;
    handle.sprite = on ? handleToggleOnSprite : handleToggleOffSprite;
    handle.Rect()->SetAnchoredPosition({on ? 45.0f : -45.0f, -5.4f});
}

void InGameUI::ToggleHaptic() {
    const bool newState = !SaveLoadManager::GetHapticState();
    hapticIsOn = newState;
    SaveLoadManager::SetHapticState(newState ? 1 : 0);
    // Comes before the pulse below, so switching haptics on is felt and switching them off is not.
    Haptics::SetEnabled(newState);
    DrawSwitch(*hapticFillImage, *hapticHandleImage, newState);
    Haptics::Selection();
    audioManager->Play("buttonClick");
}

void InGameUI::ToggleNotification() {
    DrawSwitch(*notificationFillImage, *notificationHandleImage, hapticIsOn);
    Haptics::Selection();
    audioManager->Play("buttonClick");
}

void InGameUI::PauseGame() {
    // OpenSettings swaps the button sets on this same panel, so each pause chooses its own again.
    pauseButtons->SetActive(true);
    settingsButtons->SetActive(false);
    pausePanel->SetActive(true);
    Haptics::Selection();
    audioManager->Play("buttonClick");
    Time::SetTimeScaleAndFixedStep(0.0f);
}

void InGameUI::ResumeGame() {
    // Game time runs again before the closing wait, which is counted in game time and would not
    // pass at scale zero.
    Time::SetTimeScaleAndFixedStep(1.0f);
    StartSequence(ClosePausePanelAfter(0.2f));
    Haptics::Selection();
    audioManager->Play("buttonClick");
}

platform::Sequence InGameUI::ClosePausePanelAfter(float seconds) {
    co_await platform::WaitSeconds(seconds);
    ClosePausePanel();
}

void InGameUI::ClosePausePanel() {
    pausePanel->SetActive(false);
}
