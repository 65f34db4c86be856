#include "platform/ui/SafeArea.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void SafeArea::Fit() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const ScreenInsets insets = Screen::SafeAreaInsets();
    // Insets wider than the screen leave a line in the middle, never a rect turned inside out.
    const Vector2 min = glm::clamp(
        Vector2(static_cast<float>(insets.left), static_cast<float>(insets.bottom)) / screen, 0.0f,
        0.5f);
    const Vector2 max = glm::clamp(
        Vector2(1.0f) -
            Vector2(static_cast<float>(insets.right), static_cast<float>(insets.top)) / screen,
        0.5f, 1.0f);
    rect->SetAnchors(min, max);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace platform
