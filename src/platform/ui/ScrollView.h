#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// A vertical scroll list: the content moves inside the viewport (cut to it) when the player
// drags. Position 1 shows the top of the content, 0 its bottom.
class ScrollView : public Component, public PointerHandler {
  public:
    Ref<RectTransform> content;
    // The visible window; this object's own rect when left empty.
    Ref<RectTransform> viewport;

    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);

    // Both cut the viewport: Start also covers a viewport given after the component was added.
    void Awake() override;
    void Start() override;
    bool Handles(PointerEventType type) const override;
    void OnDrag(const PointerEventData& data) override;

  private:
    RectTransform* Viewport() const;
    void CutViewport();
    // Keeps the content inside the viewport's span (no overscroll).
    void ClampContent();
    // How far the content can move: its height beyond the viewport's (pixels).
    float Travel() const;
    // The viewport's top edge minus the content's (pixels): 0 at the top, -Travel() at the end.
    float Offset();
};

}  // namespace platform
