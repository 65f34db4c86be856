#pragma once

#include <array>
#include <string>
#include <vector>

#include "forge/Gem.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class Upgrade;

// The controller of a forge scene: restores the board of ore pieces, turns the pointer into
// picking, dragging and dropping pieces, sells ore for coins at a rising price, walks a new
// player through the tutorial, evolves the sword from its slots and saves board and slots when
// the forge is left.
class MergeController : public platform::Component {
  public:
    // The most pieces the board holds: the buy button stops there, and a save of more restores
    // this many, the highest grades first, keeping the others saved for a later visit. They all
    // start to fall in one step, piled on the spawn points: at 120 that frame takes under 16 ms
    // on one desktop core, at 200 it took 31 ms.
    static constexpr int kMostPiecesOnTheBoard = 120;

    static inline platform::Ref<MergeController> instance;

    platform::Ref<platform::Button> buyButton;
    std::vector<platform::Ref<platform::SceneObject>> spawnPositions;
    platform::Template gemTemplate;

  private:
    platform::Ref<platform::SceneObject> selectObject;
    int layerMask = 1 << 6;
    int layerMask1 = 1 << 7;
    bool isMove = false;

  public:
    std::vector<platform::Ref<Upgrade>> upgrades;
    std::vector<platform::Ref<platform::SceneObject>> gemList;
    int swordIndex = 0;
    std::vector<platform::Ref<platform::SceneObject>> swords;
    std::vector<platform::Ref<platform::ParticleEffect>> confetties1;
    std::vector<platform::Ref<platform::ParticleEffect>> confetties2;
    platform::Ref<platform::Slider> evolveSlider;
    platform::Ref<platform::SceneObject> levelUpText;

  private:
    // Ore built when the forge opens, so that the frame of a purchase builds none.
    static constexpr int kSpareOre = 12;
    std::vector<platform::Ref<platform::SceneObject>> spareOre;
    int count = 0;
    // Saved pieces of each grade the board had no room for at this visit; saved with the board.
    std::array<int, Gem::kMaxGrade + 1> waiting{};

  public:
    platform::Ref<platform::SceneObject> shard1;
    platform::Ref<platform::SceneObject> shard2;
    platform::Ref<platform::SceneObject> handTutorial;
    platform::Ref<platform::SceneObject> upgradeField;
    platform::Ref<platform::SceneObject> text1;
    platform::Ref<platform::SceneObject> text2;
    platform::Ref<platform::SceneObject> text3;
    platform::Ref<platform::SceneObject> ButtonHands;
    platform::Ref<platform::Text> buyText;
    // The coin before the price, hidden while the button reads FULL.
    platform::Ref<platform::SceneObject> buyCoin;

    // The buy button's handler.
    void AddOre();
    // Refreshes the price and whether the buy button can be used: not while the board is full.
    void UpdateButton();
    // Pieces on the board, those in the slots not counted.
    int PiecesOnTheBoard() const;
    bool BoardIsFull() const;
    // Writes the board and the slots to the saved state; the forge is being left.
    void SaveGems();
    // Writes the board and the slots to the saved state; called whenever either changes.
    void SaveBoard();
    // Recomputes the power figure after a piece entered a slot or grew in it; may level up.
    void SwordIndex();
    // Recomputes and shows the band's model at once, without animation.
    void SwordIndexStart();
    // The level-up animation to band a.
    platform::Sequence SetUpgradeSword(int a);

    // The price of the next ore: 5 × "ShardCount" + 10.
    static int Price();
    // Ores ever bought, as saved; a count no player could reach is reported and held in range.
    static int ShardCount();
    // Whether this grade model is the one held by the pointer.
    bool IsHeld(const platform::SceneObject* model) const;
    // "Gem" + n.
    static std::string GemKey(int grade);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool isLeaving = false;
    std::vector<platform::SequenceHandle> levelUps;

    void Press();
    void Hold();
    void Release();
    // The slot a held piece would drop into shows its highlight.
    void ShowTargetSlot();
    void EndTutorial();
    bool IsFree(const platform::SceneObject& spawn) const;
    // A random spawn point no piece lies on, or r when every one is taken.
    int FreeSpawnOr(int r) const;
    // The figure, the slider of its band; returns the band.
    int SetPower();
    void StopLevelUp();
    void TutorialStep2();
    void TutorialStep3();
    void PointHand(const platform::Vector3& from, const platform::Vector3& to);
    // A copy of the ore template at a spawn point, listed on the board, not yet active.
    platform::SceneObject* CopyGem(int spawnIndex);
    platform::SceneObject* SwordHolder() const;
    platform::Sequence SetDown();
    platform::Sequence SetConfetties();
};
