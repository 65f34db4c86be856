/*
 * Carries one forge piece through scaling in, falling, filling a slot, merging and sliding back to
 * a spawn point. Tweens and physics act on the child model of the current grade, not on the piece,
 * so positions are read from Model(). Timed steps are sequences that wait as long as their tween
 * lasts, then check again what may have changed meanwhile. In a merge the target rises a grade and
 * this piece leaves the controller's list before the board is saved.
 */
#include "forge/Gem.h"

#include <algorithm>

#include "forge/MergeController.h"
#include "forge/Upgrade.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "shell/Feedback.h"

using platform::Ref;
using platform::SceneObject;
using platform::Sequence;
using platform::Tween;
using platform::Vector3;
using platform::WaitSeconds;

// Grades count from 1 and children from 0: grade 1 is child 0, grade 10 child 9. The first ten
// children must be the models in grade order.
SceneObject* Gem::Model() const {
    return Owner().GetChild(gemIndex - 1);
}

Vector3 Gem::RestScale(int grade) {
    return Vector3(grade == 1 ? 2.0f : 1.0f);
}

void Gem::Start() {
    SceneObject* model = Model();
    model->SetLocalScale(Vector3(0.0f));
    model->SetActive(true);
    smokeParticle->Play();
    StartSequence(SetStartScale());
    std::vector<Ref<SceneObject>>& gemList = MergeController::instance->gemList;
    // The board lists the pieces it makes when it makes them.
    if (std::none_of(gemList.begin(), gemList.end(),
                     [this](const Ref<SceneObject>& piece) { return piece.Get() == &Owner(); }))
        gemList.push_back(&Owner());
}

// Grows the model, then punches it and lets it fall; a piece with isUpgradeGem set stays as it is.
// The Ref taken before the wait tells whether the model still exists after it.
Sequence Gem::SetStartScale() {
    Ref<SceneObject> model = Model();
    Tween::Scale(model, RestScale(gemIndex), 0.3f);
    co_await WaitSeconds(0.3f);
    if (!model) co_return;
    Tween::PunchScale(model, Vector3(1.0f), 0.35f, 3, 1.0f);
    if (!isUpgradeGem) SetKinematic(*model, false);
}

void Gem::MoveField() {
    if (isUpgrade && upgradeSceneObject) {
        Upgrade* u = upgradeSceneObject->GetComponent<Upgrade>();
        if (u->isEmpty) {
            // The slot is filled before SaveBoard runs, which reads isEmpty and Grade() to tell
            // this piece from those on the board.
            u->isEmpty = false;
            u->Gem = &Owner();
            Tween::Move(Model(), AnchorOf(*u)->Position(), 0.4f);
            MergeController::instance->SwordIndex();
            u->TakeSword();
            Feedback::SlotSet();
            MergeController::instance->SaveBoard();
            return;
        }
        // Nothing merges onto the top grade: such a drop goes back to the board.
        if (u->Grade() == gemIndex && gemIndex < kMaxGrade) {
            StartSequence(SetUpgradeMove(u));
            u->TakeSword();
            return;
        }
        Feedback::SlotRefused();
    }
    MoveBack();
}

// GetClosestEnemy leaves its result in tMin, so at least one spawn point must exist here. Move()
// waits the same 0.5 s as the tween before the fall.
void Gem::MoveBack() {
    GetClosestEnemy(MergeController::instance->spawnPositions);
    Tween::Move(Model(), tMin->Position(), 0.5f);
    StartSequence(Move());
}

Sequence Gem::Move() {
    Ref<SceneObject> model = Model();
    co_await WaitSeconds(0.5f);
    if (model) SetKinematic(*model, false);
}

Sequence Gem::SetUpgradeMove(Ref<Upgrade> u) {
    Ref<SceneObject> target = u->Gem;
    // While this is set, the controller's Press ignores the piece, so it cannot be picked up
    // during the move.
    isMerging = true;
    Tween::Move(Model(), AnchorOf(*u)->Position(), 0.15f);
    co_await WaitSeconds(0.15f);
    isMerging = false;
    // The slot's piece was taken out (or changed) meanwhile: this piece goes back to the board.
    if (!u || !target || u->Gem.Get() != target.Get() || u->Grade() != gemIndex) {
        MoveBack();
        co_return;
    }
    RemoveFromBoardList();
    platform::Destroy(&Owner());
    target->GetComponent<Gem>()->GemUpgradeField();
    MergeController::instance->SaveBoard();
}

void Gem::MoveMerge() {
    StartSequence(MergeMoveSequence());
}

Sequence Gem::MergeMoveSequence() {
    Ref<SceneObject> m = MergeSceneObject;
    Ref<SceneObject> model = Model();
    if (!m) {
        SetKinematic(*model, false);
        co_return;
    }
    isMerging = true;
    Tween::Move(model, m->Position(), 0.15f);
    co_await WaitSeconds(0.15f);
    isMerging = false;
    Gem* target = m ? PieceOf(m) : nullptr;
    // The touched piece is gone or was picked up meanwhile: this one falls where it is.
    if (!target || MergeController::instance->IsHeld(target->Model())) {
        if (model) SetKinematic(*model, false);
        co_return;
    }
    // Release turns away a top-grade target, but this one may have reached grade 10 during the
    // 0.15 s move.
    if (target->gemIndex >= kMaxGrade) {
        MoveBack();
        co_return;
    }
    target->GemUpgrade();
    // Off the list before SaveBoard counts it: two pieces of grade 3 must be saved as one of grade
    // 4, with no 3 left over.
    RemoveFromBoardList();
    platform::Destroy(&Owner());
    MergeController::instance->SaveBoard();
}

SceneObject* Gem::GradeUp() {
    SceneObject* previous = Model();
    const Vector3 position = previous->Position();
    previous->SetActive(false);
    // The switched-off model's detector hears no more exits: what it touched is forgotten here,
    // and the new model's detector reports afresh.
    isMerge = false;
    MergeSceneObject = nullptr;
    isUpgrade = false;
    upgradeSceneObject = nullptr;
    // Model() follows gemIndex, so the old model is hidden before this step and the new one shown
    // after it: from grade 3, child 2 goes off and child 3 comes on. Callers keep the grade below
    // kMaxGrade.
    ++gemIndex;
    SceneObject* model = Model();
    model->SetPosition(position);
    model->SetActive(true);
    model->GetChild(2)->GetComponent<platform::ParticleEffect>()->Play();
    Tween::PunchScale(model, Vector3(1.0f), 0.3f, 3, 1.0f);
    return model;
}

void Gem::GemUpgrade() {
    SetKinematic(*GradeUp(), false);
    Feedback::PiecesMerged(gemIndex);
}

void Gem::GemUpgradeField() {
    GradeUp();
    Feedback::PiecesMerged(gemIndex);
    MergeController::instance->SwordIndex();
}

// Skips entries that are gone, keeps the earlier of two equally near ones, and gives null when
// none is left.
SceneObject* Gem::GetClosestEnemy(const std::vector<Ref<SceneObject>>& list) {
    tMin = nullptr;
    float best = 0.0f;
    const Vector3 from = Model()->Position();
    for (const Ref<SceneObject>& candidate : list) {
        if (!candidate) continue;
        const float distance = glm::distance(candidate->Position(), from);
        if (!tMin || distance < best) {
            tMin = candidate;
            best = distance;
        }
    }
    return tMin;
}

void Gem::Pick() {
    SceneObject* model = Model();
    Tween::Kill(model);
    // A fall still pending from the scale-in or a slide back would drop it wherever it goes next.
    StopAllSequences();
    // Killing a scale-in or a punch can leave the model at an odd size, so the rest scale is set
    // outright.
    model->SetLocalScale(RestScale(gemIndex));
}

bool Gem::MergeTargetIsTop() const {
    const Gem* target = MergeSceneObject ? PieceOf(MergeSceneObject) : nullptr;
    return target && target->gemIndex >= kMaxGrade;
}

void Gem::SetKinematic(SceneObject& model, bool kinematic) {
    // A held piece stays in the pointer's hand whatever step comes due.
    if (!kinematic && MergeController::instance && MergeController::instance->IsHeld(&model))
        return;
    model.GetComponent<platform::Rigidbody>()->SetIsKinematic(kinematic);
}

void Gem::RemoveFromBoardList() {
    std::erase_if(MergeController::instance->gemList,
                  [this](const Ref<SceneObject>& piece) { return piece.Get() == &Owner(); });
}

SceneObject* Gem::AnchorOf(const Upgrade& u) {
    return u.Owner().GetChild(0);
}

Gem* Gem::PieceOf(const SceneObject* model) {
    SceneObject* root = model->Parent();
    return root ? root->GetComponent<Gem>() : nullptr;
}
