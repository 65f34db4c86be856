/*
 * Answers game events with a named sound and, for many of them, a haptic pulse. The event methods
 * are static and reach the scene's audio manager through the instance that Start sets, so callers
 * hold no feedback object. Sounds go through Play, which does nothing until both the instance and
 * its audio manager exist; the pulse is called separately and does not depend on them.
 */
#include "shell/Feedback.h"

#include <string>

#include "platform/services/Haptics.h"
#include "platform/tween/Tween.h"
#include "shell/AudioManager.h"
#include "shell/AudioNames.h"

using platform::Haptics;
using platform::Time;
using platform::Tween;

void Feedback::Start() {
    instance = this;
    audio = platform::FindObjectOfType<AudioManager>();
    if (audio && !music.empty()) audio->setBackgroundSound(false, music);
}

void Feedback::Play(std::string_view name) {
    if (instance && instance->audio) instance->audio->Play(name);
}

void Feedback::EndMusic() {
    if (instance && instance->audio && !instance->audio->currentBackground.empty())
        instance->audio->FadeOut(instance->audio->currentBackground);
}

void Feedback::ButtonPressed() {
    Play("buttonClick");
    Haptics::Selection();
}

void Feedback::LevelStarted() {
    Play(levelStart);
    Haptics::Selection();
}

void Feedback::OreBought() {
    Play(oreBought);
    Haptics::Selection();
}

void Feedback::PiecePicked() {
    Play(AudioNames::pickup);
}

void Feedback::PiecesMerged(int grade) {
    // The grade is appended to the prefix, so grade 3 plays "merge3"; each grade that can be
    // reached needs a sound of that name.
    Play(std::string(merge) + std::to_string(grade));
    Haptics::Selection();
}

void Feedback::SlotSet() {
    Play(slotSet);
    Haptics::Selection();
}

void Feedback::SlotRefused() {
    Play(refused);
    Haptics::Selection();
}

void Feedback::SwordGrewUp() {
    Play(AudioNames::growUp);
    Haptics::Selection();
}

void Feedback::CoinLanded() {
    if (!instance) return;
    const double now = Time::RealClock();
    // A dropped tick leaves lastCoinTick alone, so the gap runs from the last tick played: of
    // coins at 0.00, 0.05 and 0.09 s, the first and third sound.
    if (now - instance->lastCoinTick < kCoinTickGap) return;
    instance->lastCoinTick = now;
    Play(coinTick);
}

void Feedback::LevelCompleted() {
    EndMusic();
    Play(AudioNames::levelComplete);
    Haptics::Selection();
}

void Feedback::LevelFailed() {
    EndMusic();
    Play(AudioNames::wrongDoor);
}

void Feedback::BladeHit() {
    Play(cut);
}

void Feedback::EnemySevered() {
    Play(sever);
    Haptics::Selection();
}

void Feedback::PlayerPunched() {
    Play(punch);
    Haptics::Selection();
}

void Feedback::BlockCut() {
    Play(blockCut);
}

void Feedback::BlockBroken() {
    Play(blockBreak);
}

void Feedback::StatBought() {
    Play(statBought);
    Haptics::Selection();
}

void Feedback::CardEquipped() {
    Play(cardEquipped);
    Haptics::Selection();
}

void Feedback::CardUnequipped() {
    Play(cardUnequipped);
    Haptics::Selection();
}

void Feedback::CardEnhanced() {
    Play(cardEnhanced);
    Haptics::Selection();
}

void Feedback::ArenaHit() {
    Play(arenaHit);
    Haptics::Selection();
}

void Feedback::ArenaKill() {
    Play(arenaKill);
    Haptics::Selection();
}

void Feedback::Refused(platform::SceneObject& control) {
    Play(refused);
    if (!instance) return;
    // A tap during the last nudge ends it at its rest first, so the control never drifts.
    instance->nudge.Kill(true);
    instance->nudge = Tween::ShakePosition(&control, 0.3f, 18.0f, 14, 0.0f).SetUpdate(true);
}

void Feedback::Counted(platform::SceneObject& control) {
    Play("buttonClick");
    if (!instance) return;
    // Refused and Counted share this one handle, so a new nudge also finishes one still running on
    // another control.
    instance->nudge.Kill(true);
    instance->nudge =
        Tween::PunchScale(&control, platform::Vector3(0.12f), 0.2f, 4, 1.0f).SetUpdate(true);
}
