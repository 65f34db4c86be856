#pragma once

#include <string>
#include <string_view>

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"

class AudioManager;

// How the scene answers the player in sound and touch: each action of the forge, the run, the
// finish and the shell plays its named sound through the scene's audio manager, and the light
// ones are also felt.
// Without a feedback object in the scene (tests of a single class) every answer is silent.
class Feedback : public platform::Component {
  public:
    static inline platform::Ref<Feedback> instance;

    static constexpr std::string_view forgeMusic = "forgeMusic";
    static constexpr std::string_view runMusic = "runMusic";
    static constexpr std::string_view armoryMusic = "armoryMusic";
    static constexpr std::string_view arenaMusic = "arenaMusic";
    static constexpr std::string_view levelStart = "levelStart";
    static constexpr std::string_view oreBought = "oreBought";
    static constexpr std::string_view merge = "merge";
    static constexpr std::string_view slotSet = "slotSet";
    static constexpr std::string_view coinTick = "coinTick";
    static constexpr std::string_view refused = "no";
    static constexpr std::string_view cut = "cut";
    static constexpr std::string_view sever = "sever";
    static constexpr std::string_view punch = "punch";
    static constexpr std::string_view blockCut = "blockCut";
    static constexpr std::string_view blockBreak = "blockBreak";
    static constexpr std::string_view statBought = "statBought";
    static constexpr std::string_view cardEquipped = "cardEquipped";
    static constexpr std::string_view cardUnequipped = "cardUnequipped";
    static constexpr std::string_view cardEnhanced = "cardEnhanced";
    static constexpr std::string_view arenaHit = "arenaHit";
    static constexpr std::string_view arenaKill = "arenaKill";
    // The quietest gap between two coin ticks, in real seconds: a shower of coins is a patter.
    static constexpr double kCoinTickGap = 0.08;

    // The background music the scene starts with; empty for none.
    std::string music;

    // The first tap of a level.
    static void LevelStarted();
    static void OreBought();
    static void PiecePicked();
    // "merge" + the grade reached: the higher the grade, the higher the sound.
    static void PiecesMerged(int grade);
    static void SlotSet();
    // A piece dropped on a slot holding another grade, on its way back to the board.
    static void SlotRefused();
    static void SwordGrewUp();
    static void CoinLanded();
    static void LevelCompleted();
    static void LevelFailed();
    // A counted blade hit on a body part.
    static void BladeHit();
    // A body part cut off, which kills its enemy.
    static void EnemySevered();
    static void PlayerPunched();
    static void BlockCut();
    static void BlockBroken();
    static void StatBought();
    static void CardEquipped();
    static void CardUnequipped();
    static void CardEnhanced();
    // A tap that struck an arena enemy, and one that knocked it out.
    static void ArenaHit();
    static void ArenaKill();
    // A button that moves between pages, scenes or panels: the shell's click and pulse.
    static void ButtonPressed();
    // A control that cannot be used now was tapped: it shakes and answers "no".
    static void Refused(platform::SceneObject& control);
    // A press that counts toward something but changes nothing yet.
    static void Counted(platform::SceneObject& control);

    void Start() override;

  private:
    platform::Ref<AudioManager> audio;
    double lastCoinTick = -kCoinTickGap;
    platform::TweenHandle nudge;

    static void Play(std::string_view name);
    static void EndMusic();
};
