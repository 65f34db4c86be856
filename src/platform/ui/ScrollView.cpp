/*
 * Turns drags into vertical moves of the content and converts between its place and a 0..1
 * fraction. Distances are measured in screen pixels from the bounds of the two rects, with no
 * scroll state stored here, while moves are written to the content's anchored position in its
 * parent's units. A drag first moves the content freely, then ClampContent pulls it back within
 * the limits.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace platform {

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollView::CutViewport() {
    if (RectTransform* v = Viewport()) v->clipChildren = true;
}

void ScrollView::Awake() {
    CutViewport();
}

void ScrollView::Start() {
    CutViewport();
}

float ScrollView::Travel() const {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return 0.0f;
    return std::max(0.0f, c->ScreenRect().height - v->ScreenRect().height);
}

float ScrollView::Offset() {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return 0.0f;
    return v->ScreenRect().Max().y - c->ScreenRect().Max().y;
}

float ScrollView::VerticalNormalizedPosition() {
    const float travel = Travel();
    if (travel <= 0.0f) return 1.0f;
    return std::clamp(1.0f + Offset() / travel, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const float wanted = -(1.0f - std::clamp(position, 0.0f, 1.0f)) * Travel();
    // Moving the content up lowers Offset() by as many pixels. With 400 pixels of travel, position
    // 0.25 wants -300, so from -100 the move is 200 up.
    const float pixels = Offset() - wanted;
    const SceneObject* parent = c->Owner().Parent();
    const float scale = parent ? parent->LossyScale().y : 1.0f;
    if (scale == 0.0f) return;
    c->SetAnchoredPosition(c->AnchoredPosition() + Vector2(0.0f, pixels / scale));
}

void ScrollView::ClampContent() {
    // The getter clamps to 0..1, so writing its result back undoes overscroll; content shorter
    // than the viewport reads as 1 and is aligned to its top.
    SetVerticalNormalizedPosition(VerticalNormalizedPosition());
}

bool ScrollView::Handles(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag;
}

void ScrollView::OnDrag(const PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!c) return;
    const SceneObject* parent = c->Owner().Parent();
    const float scale = parent ? parent->LossyScale().y : 1.0f;
    if (scale == 0.0f) return;
    c->SetAnchoredPosition(c->AnchoredPosition() + Vector2(0.0f, data.delta.y / scale));
    ClampContent();
}

}  // namespace platform
