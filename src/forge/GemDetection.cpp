/*
 * Turns the trigger contacts of a piece's model into the flags and references that decide its
 * drop: isMerge with MergeSceneObject for another piece, isUpgrade with upgradeSceneObject for a
 * slot. Pieces are handled on enter and exit, slots on stay and exit. MergeController reads the
 * result on release and while it highlights the target slot.
 */
#include "forge/GemDetection.h"

#include "forge/Gem.h"
#include "platform/core/Math.h"

using platform::Collider;
using platform::SceneObject;

Gem* GemDetection::Piece() const {
    SceneObject* model = Owner().Parent();
    SceneObject* root = model ? model->Parent() : nullptr;
    return root ? root->GetComponent<Gem>() : nullptr;
}

void GemDetection::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.Owner();
    // The second test keeps a piece from becoming its own merge target.
    if (!object.CompareTag("Gems") || &object == Owner().Parent()) return;
    Gem* piece = Piece();
    piece->isMerge = true;
    piece->MergeSceneObject = &object;
}

void GemDetection::OnTriggerStay(Collider& other) {
    SceneObject& object = other.Owner();
    if (!object.CompareTag("Upgrade")) return;
    Gem* piece = Piece();
    // Neighbouring slots can both touch the piece: the one under its centre wins.
    const SceneObject* current = piece->upgradeSceneObject.Get();
    // A tie keeps the current slot, so two equally distant slots do not take turns on each call.
    if (current && current != &object &&
        AcrossDistance(*piece, *current) <= AcrossDistance(*piece, object))
        return;
    piece->isUpgrade = true;
    piece->upgradeSceneObject = &object;
}

// Height is left out because a held piece hovers above the board.
float GemDetection::AcrossDistance(const Gem& piece, const SceneObject& slot) {
    const platform::Vector3 p = piece.Model()->Position();
    const platform::Vector3 s = slot.Position();
    return glm::distance(platform::Vector2(p.x, p.z), platform::Vector2(s.x, s.z));
}

void GemDetection::OnTriggerExit(Collider& other) {
    SceneObject& object = other.Owner();
    if (object.CompareTag("Gems")) {
        Gem* piece = Piece();
        piece->isMerge = false;
        piece->MergeSceneObject = nullptr;
    }
    // Leaving a neighbour of the slot it is over keeps that slot.
    if (object.CompareTag("Upgrade") &&
        (!Piece()->upgradeSceneObject || Piece()->upgradeSceneObject.Get() == &object)) {
        Gem* piece = Piece();
        piece->isUpgrade = false;
        piece->upgradeSceneObject = nullptr;
    }
}
