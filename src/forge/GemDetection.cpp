#include "forge/GemDetection.h"

#include "forge/Gem.h"

using platform::Collider;
using platform::SceneObject;

Gem* GemDetection::Piece() const {
    SceneObject* model = Owner().Parent();
    SceneObject* root = model ? model->Parent() : nullptr;
    return root ? root->GetComponent<Gem>() : nullptr;
}

void GemDetection::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.Owner();
    if (!object.CompareTag("Gems") || &object == Owner().Parent()) return;
    Gem* piece = Piece();
    piece->isMerge = true;
    piece->MergeSceneObject = &object;
}

void GemDetection::OnTriggerStay(Collider& other) {
    SceneObject& object = other.Owner();
    if (!object.CompareTag("Upgrade")) return;
    Gem* piece = Piece();
    piece->isUpgrade = true;
    piece->upgradeSceneObject = &object;
}

void GemDetection::OnTriggerExit(Collider& other) {
    SceneObject& object = other.Owner();
    if (object.CompareTag("Gems")) {
        Gem* piece = Piece();
        piece->isMerge = false;
        piece->MergeSceneObject = nullptr;
    }
    if (object.CompareTag("Upgrade")) {
        Gem* piece = Piece();
        piece->isUpgrade = false;
        piece->upgradeSceneObject = nullptr;
    }
}
