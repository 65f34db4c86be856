#pragma once

#include <vector>

#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"

class Upgrade;

// One ore piece of the forge: a grade from 1 to 10 shown by one of its ten child models, lying
// on the board, held, merged into another piece or set into an upgrade slot of the sword.
class Gem : public platform::Component {
  public:
    static constexpr int kMaxGrade = 10;

    int gemIndex = 1;
    platform::Ref<platform::ParticleEffect> smokeParticle;
    bool isUpgrade = false;
    platform::Ref<platform::SceneObject> upgradeSceneObject;
    bool isMerge = false;
    platform::Ref<platform::SceneObject> MergeSceneObject;
    platform::Ref<platform::SceneObject> tMin;
    bool isUpgradeGem = false;

    // Dropped outside the board: into a slot, or back to the nearest spawn point.
    void MoveField();
    // Dropped on the board while touching another piece.
    void MoveMerge();
    // One grade up after a merge on the board.
    void GemUpgrade();
    // One grade up after a merge in a slot.
    void GemUpgradeField();
    platform::SceneObject* GetClosestEnemy(
        const std::vector<platform::Ref<platform::SceneObject>>& list);

    // The model of the current grade, where the piece is.
    platform::SceneObject* Model() const;
    // The rest scale of a grade's model once it has scaled in.
    static platform::Vector3 RestScale(int grade);
    // Slides back to the nearest spawn point and falls there.
    void MoveBack();
    // The board picks the piece up: the tweens on its model and its pending steps stop, and it
    // keeps its rest scale.
    void Pick();
    // Inside the short move of a merge, when it cannot be picked.
    bool IsMerging() const { return isMerging; }
    // The touched piece is at the top grade, so nothing can merge onto it.
    bool MergeTargetIsTop() const;

    void Start() override;

  private:
    bool isMerging = false;

    platform::Sequence SetStartScale();
    platform::Sequence Move();
    platform::Sequence SetUpgradeMove(platform::Ref<Upgrade> u);
    platform::Sequence MergeMoveSequence();
    // Shows the model of gemIndex where `from` was, with its effect and a punch.
    platform::SceneObject* GradeUp();
    void RemoveFromBoardList();
    void SetKinematic(platform::SceneObject& model, bool kinematic);
    static platform::SceneObject* AnchorOf(const Upgrade& u);
    static Gem* PieceOf(const platform::SceneObject* model);
};
