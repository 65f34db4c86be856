#include "run/SwipeHint.h"

#include "economy/SaveLoadManager.h"
#include "platform/input/Input.h"
#include "shell/InGameUI.h"

using platform::Input;

namespace {
// A finger that travels this far (pixels) while held has swiped.
constexpr float kSwipePixels = 40.0f;
}  // namespace

void SwipeHint::Start() {
    swiped = SaveLoadManager::GetFakeLevel() != 1;
    hint->SetActive(false);
}

void SwipeHint::Update() {
    if (swiped) return;
    if (Input::GetMouseButtonDown(0)) pressedAt = Input::MousePosition();
    if (Input::GetMouseButton(0) &&
        glm::length(Input::MousePosition() - pressedAt) >= kSwipePixels &&
        InGameUI::instance->levelStarted) {
        swiped = true;
        hint->SetActive(false);
        return;
    }
    hint->SetActive(InGameUI::instance->levelStarted && !InGameUI::instance->levelFinished);
}
